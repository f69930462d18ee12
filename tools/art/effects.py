"""Particle sprites, projectiles and skill objects (atlas Effects), and the particle effects in
content/Effects/. Particle sprites are drawn white or pale so an emitter's colour tints them."""

import json
import os

import glyphs
from svgkit import ROOT, Doc, INK, icon_sprite, point_sprite, fit, circle_d, ellipse_d, star_d, poly_d, blob_d, shade, tint, fmt

ATLAS = "Effects"
OUT = os.path.join(ROOT, "content", "Effects")


def particle_sprites():
    def radial(d, r):
        return f'<circle r="{r}" fill="{d.radial("#fff", "#fff", 1, 0)}"/>'

    table = {
        "fx_glow": (64, lambda d: radial(d, 32)),
        "fx_spark": (48, lambda d: f'<path d="{star_d(0, 0, 22, 5, 4)}" fill="#fff"/>' + f'<circle r="8" fill="{d.radial("#fff", "#fff", 1, 0)}"/>'),
        "fx_star": (48, lambda d: f'<path d="{star_d(0, 0, 20, 9)}" fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'),
        "fx_dot": (24, lambda d: '<circle r="10" fill="#fff"/>'),
        "fx_smoke": (72, lambda d: f'<path d="{blob_d(0, 0, 30, 26, 7, 0.12)}" fill="#fff" opacity="0.8"/>'),
        "fx_ring": (96, lambda d: '<circle r="40" fill="none" stroke="#fff" stroke-width="8"/>'),
        "fx_flame": (56, lambda d: '<path d="M0 24Q-20 22-18 2Q-16-8-8-14Q-8-6-4-4Q-6-20 6-26Q6-14 14-6Q28 22 0 24Z" fill="#fff"/>'),
        "fx_shard": (48, lambda d: '<path d="M0-20L8-4 4 18H-4L-8-4Z" fill="#fff" stroke="#8ad4ff" stroke-width="3" stroke-linejoin="round"/>'),
        "fx_snow": (40, lambda d: "".join(f'<path d="M0 0V-16" transform="rotate({a})" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' for a in range(0, 360, 60))),
        "fx_leaf": (40, lambda d: '<path d="M-14 8Q-10-14 14-10Q10 12-14 8Z" fill="#fff" stroke="#4fb838" stroke-width="3"/>'),
        "fx_bolt": (56, lambda d: '<path d="M6-24L-14 4H-2L-6 24 14-6H2Z" fill="#fff" stroke="#ffa928" stroke-width="3" stroke-linejoin="round"/>'),
        "fx_rock": (40, lambda d: f'<path d="M-12 8L-10-8 4-12 14-2 8 10Z" fill="#fff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'),
        "fx_bubble": (40, lambda d: '<circle r="14" fill="#fff" fill-opacity="0.3" stroke="#fff" stroke-width="3"/><circle cx="-5" cy="-5" r="3" fill="#fff"/>'),
        "fx_slash": (120, lambda d: '<path d="M-50 20Q0-40 50-20Q0-24-50 20Z" fill="#fff"/>'),
        "fx_heart": (40, lambda d: '<path d="M0 14Q-18 2-15-7Q-11-17 0-8Q11-17 15-7Q18 2 0 14Z" fill="#fff"/>'),
        "fx_coin": (48, lambda d: glyphs.coin(d, 0.55)),
        "fx_gem": (48, lambda d: glyphs.gem(d, 0.5)),
        "fx_plus": (40, lambda d: '<path d="M-4-14H4V-4H14V4H4V14H-4V4H-14V-4H-4Z" fill="#fff"/>'),
        "fx_burst": (120, lambda d: f'<path d="{star_d(0, 0, 54, 26, 8)}" fill="#fff"/>'),
        "fx_beam": (64, lambda d: f'<path d="M-14-30H14V30H-14Z" fill="{d.lin("#fff", "#fff")}" opacity="0.9"/>'),
    }
    for name, (size, fn) in table.items():
        doc = Doc(name)
        icon_sprite(ATLAS, name, doc, fn(doc), size)


def projectiles():
    """Shots point along +x (right), pivot at the centre."""
    G = lambda b: f'<g stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">{b}</g>'
    table = {
        "Proj_Arrow": lambda d: G('<path d="M-34 0H18"/><path d="M-42-8H-30L-22 0-30 8H-42L-36 0Z" fill="#ff5a64" stroke-width="4"/>'
                                  f'<path d="M14-9L32 0 14 9Z" fill="{d.fill("steel")}" stroke-width="4"/>'),
        "Proj_Fireball": lambda d: f'<circle r="26" fill="{d.radial("#ffd070", "#ff7a24", 0.7, 0)}"/>' + G('<path d="M18 0Q4-18-22-12Q-12-4-26 0Q-12 4-22 12Q4 18 18 0Z" fill="#ff9a3c"/><circle cx="6" r="9" fill="#fff3a0" stroke="none"/>'),
        "Proj_IceOrb": lambda d: f'<circle r="28" fill="{d.radial("#e6fbff", "#58b8f5", 0.7, 0)}"/>' + G(f'<path d="M16 0L2-14-12 0 2 14Z" fill="{d.fill("ice")}"/>') + '<path d="M0-6L-4 0" stroke="#fff" stroke-width="3"/>',
        "Proj_Bolt": lambda d: G(f'<path d="M-30 0H16"/><path d="M-34-6H-24V6H-34Z" fill="#c0303e" stroke-width="4"/><path d="M12-8L30 0 12 8Z" fill="{d.fill("steel")}" stroke-width="4"/>'),
        "Proj_Sun": lambda d: f'<circle r="26" fill="{d.radial("#fff6c0", "#ffe066", 0.8, 0)}"/>' + G(f'<path d="{star_d(0, 0, 16, 8, 6)}" fill="{d.fill("gold")}" stroke-width="4"/>'),
        "Proj_PetOrb": lambda d: f'<circle r="20" fill="{d.radial("#c9fff8", "#5fe0d4", 0.8, 0)}"/>' + G('<circle r="8" fill="#e6fffb" stroke-width="4"/>'),
        "Proj_EnemyArrow": lambda d: G('<path d="M-28 0H14"/><path d="M-34-6H-24L-18 0-24 6H-34L-30 0Z" fill="#5a6a3a" stroke-width="3"/><path d="M10-7L24 0 10 7Z" fill="#9fb2d0" stroke-width="3"/>'),
        "Proj_EnemyMagic": lambda d: f'<circle r="22" fill="{d.radial("#c9ff9a", "#7cff6a", 0.8, 0)}"/>' + G('<circle r="9" fill="#7cff6a" stroke-width="4"/>'),
        "Proj_EnemyIce": lambda d: G(f'<path d="M18 0L-6-9-16 0-6 9Z" fill="{d.fill("ice")}" stroke-width="4"/>'),
        "Proj_Feather": lambda d: G('<path d="M18 0Q0-12-22-4Q-8 0-22 4Q0 12 18 0Z" fill="#c89a6a" stroke-width="4"/><path d="M18 0H-24" stroke-width="3"/>'),
        "Proj_GhostOrb": lambda d: f'<circle r="20" fill="{d.radial("#dff0ff", "#5f9aff", 0.8, 0)}"/>' + G('<circle r="8" fill="#dff0ff" stroke-width="4"/>'),
        "Proj_BossOrb": lambda d: f'<circle r="30" fill="{d.radial("#f0c8ff", "#8b45d8", 0.8, 0)}"/>' + G('<circle r="12" fill="#d9a0ff" stroke-width="5"/>'),
    }
    for name, fn in table.items():
        doc = Doc(name)
        point_sprite(ATLAS, name, doc, fn(doc))


def skill_objects():
    """The objects some skills throw or drop (their templates move them)."""
    table = {
        "SkillObj_Missile": lambda d: f'<circle r="22" fill="{d.radial("#f3e2ff", "#b67bff", 0.8, 0)}"/>' + f'<path d="M-24 0Q-8-10 12 0Q-8 10-24 0Z" fill="#b67bff" stroke="{INK}" stroke-width="5"/><circle cx="12" r="9" fill="#f3e2ff" stroke="{INK}" stroke-width="4"/>',
        "SkillObj_Boulder": lambda d: d.shaded(blob_d(0, 0, 44, 40, 7, 0.1), "#9a92b4", "#6e6688", off=(-6, -6), hl="M-24-16Q-18-28-4-30"),
        "SkillObj_Sword": lambda d: f'<g transform="rotate(180)">{glyphs.sword(d, 1.0)}</g>'.replace("rotate(45)", "rotate(0)"),
        "SkillObj_Shard": lambda d: f'<g transform="rotate(180)">{glyphs.shard(d, 0.8)}</g>',
        "SkillObj_Meteor": lambda d: d.line("M40-40L0 0", "#ffe680", 22) + d.shaded(circle_d(0, 0, 26), "#ff7a3a", "#c0303e", off=(-4, -4)),
        "SkillObj_Flask": lambda d: glyphs.potion(d, 0.8, "#9a4ae0"),
        "SkillObj_Bomb": lambda d: glyphs.bomb(d, 0.8),
        "SkillObj_Spear": lambda d: f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round"><path d="M-4-60H4V60H-4Z" fill="#ffe066"/><path d="M-12 50L0 80 12 50Z" fill="#fff6c0"/></g>',
        "SkillObj_Lightning": lambda d: f'<path d="M10-90L-14-30H4L-16 30H2L-20 90" fill="none" stroke="{INK}" stroke-width="16" stroke-linejoin="round"/><path d="M10-90L-14-30H4L-16 30H2L-20 90" fill="none" stroke="#fff6a0" stroke-width="7" stroke-linejoin="round"/>',
        "SkillObj_Tornado": lambda d: "".join(f'<path d="M{-40 + i * 6} {-50 + i * 22}H{40 - i * 8}" stroke="{INK}" stroke-width="16" stroke-linecap="round"/><path d="M{-40 + i * 6} {-50 + i * 22}H{40 - i * 8}" stroke="#e6f2ff" stroke-width="8" stroke-linecap="round"/>' for i in range(5)),
    }
    for name, fn in table.items():
        doc = Doc(name)
        point_sprite(ATLAS, name, doc, fn(doc))


def em(sprite, **kw):
    e = {"sprite": sprite, "duration": 0.3, "loop": False, "burst": 10, "rate": 0, "life": [0.3, 0.6],
         "speed": [120, 300], "angle": [0, 360], "gravity": 0, "scale": [1.0, 0.2], "rotation": [0, 360],
         "spin": [-180, 180], "color": ["#ffffff", "#ffffff00"], "blend": "alpha"}
    e.update(kw)
    if "circle" in e:
        e["shape"] = {"circle": e.pop("circle")}
    return e


def impact(col, col2, sprite="fx_spark", n=12, speed=(180, 380), size=1.0):
    return [em("fx_glow", burst=1, life=[0.25, 0.25], speed=[0, 0], scale=[1.6 * size, 3.0 * size],
               color=[col, col2 + "00"], blend="add", spin=[0, 0]),
            em(sprite, burst=n, speed=list(speed), scale=[0.9 * size, 0.1], color=[col, col2 + "00"], blend="add")]


def trail(col, col2, sprite="fx_dot", rate=60):
    return [em(sprite, duration=1.0, loop=True, burst=0, rate=rate, life=[0.15, 0.3], speed=[0, 30],
               scale=[0.8, 0.1], color=[col, col2 + "00"], blend="add", spin=[0, 0])]


def effects():
    E = {}
    # Shots of the heroes, the pets and the enemies: trail while flying, impact on arrival.
    E["Trail_Hero1"] = trail("#fff3b0", "#ffa928")
    E["Hit_Hero1"] = impact("#fff6c0", "#ffa928")
    E["Trail_Hero2"] = trail("#ffd070", "#ff5a24", "fx_flame", 80)
    E["Hit_Hero2"] = impact("#ffd070", "#ff5a24", "fx_flame", 14) + [em("fx_smoke", burst=4, life=[0.4, 0.7], speed=[20, 60], color=["#8a6a6a99", "#4a3a3a00"], scale=[0.6, 1.2])]
    E["Trail_Hero3"] = trail("#e6fbff", "#58b8f5", "fx_snow", 50)
    E["Hit_Hero3"] = impact("#e6fbff", "#58b8f5", "fx_shard", 14) + [em("fx_snow", burst=10, speed=[60, 160], gravity=-200, life=[0.5, 0.9], color=["#ffffff", "#8ad4ff00"])]
    E["Trail_Hero4"] = trail("#fff6c0", "#ff7a3a")
    E["Hit_Hero4"] = impact("#ffe066", "#ff7a3a", "fx_spark", 16, size=1.2)
    E["Trail_Pet"] = trail("#c9fff8", "#5fe0d4", rate=40)
    E["Hit_Pet"] = impact("#c9fff8", "#5fe0d4", "fx_dot", 8, (100, 220), 0.8)
    E["Trail_Enemy"] = trail("#ffb0b0", "#ee4654", rate=40)
    E["Hit_Enemy"] = impact("#ffb0b0", "#ee4654", "fx_dot", 8, (100, 220), 0.8)
    E["Hit_EnemyMagic"] = impact("#c9ff9a", "#3fa83a", "fx_bubble", 8, (80, 200))
    E["Hit_Melee"] = [em("fx_slash", burst=1, life=[0.2, 0.2], speed=[0, 0], rotation=[-20, 20], spin=[0, 0], scale=[0.6, 1.3], color=["#ffffff", "#ff8a8a00"], blend="add")] + impact("#fff", "#ff5a64", "fx_spark", 6, (120, 240), 0.8)
    E["Death"] = [em("fx_smoke", burst=10, life=[0.4, 0.8], speed=[60, 180], gravity=120, scale=[0.6, 1.4], color=["#ffffffcc", "#d8c8e800"]),
                  em("fx_star", burst=6, life=[0.4, 0.7], speed=[120, 260], gravity=-300, scale=[0.7, 0.2], color=["#ffe066", "#ffa92800"])]
    E["Fire"] = [em("fx_flame", duration=1.0, loop=True, burst=0, rate=40, life=[0.4, 0.7], speed=[60, 140], angle=[70, 110], scale=[1.0, 0.2], spin=[0, 0], rotation=[-10, 10], color=["#ffd070", "#ff3a2400"], blend="add", circle=40)]
    E["Dust"] = [em("fx_smoke", burst=12, life=[0.4, 0.8], speed=[80, 220], gravity=-200, scale=[0.5, 1.2], color=["#c8a070dd", "#8a6a4a00"]),
                 em("fx_rock", burst=8, life=[0.4, 0.7], speed=[160, 320], angle=[30, 150], gravity=-900, scale=[0.8, 0.6], color=["#a07848", "#6a4a3a00"])]
    # Rewards and feedback.
    E["CoinPop"] = [em("fx_coin", burst=8, life=[0.5, 0.8], speed=[200, 380], angle=[50, 130], gravity=-1200, scale=[1.0, 0.8], spin=[-90, 90], rotation=[0, 0], color=["#ffffff", "#ffffff00"]),
                    em("fx_spark", burst=8, life=[0.3, 0.5], color=["#fff3b0", "#ffa92800"], blend="add")]
    E["GemPop"] = [em("fx_gem", burst=8, life=[0.5, 0.8], speed=[200, 380], angle=[50, 130], gravity=-1200, scale=[1.0, 0.8], spin=[-90, 90], rotation=[0, 0], color=["#ffffff", "#ffffff00"]),
                   em("fx_spark", burst=8, life=[0.3, 0.5], color=["#ffc2e4", "#ff5fb000"], blend="add")]
    E["LevelUp"] = [em("fx_glow", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[2.0, 6.0], color=["#fff6c0", "#ffe06600"], blend="add", spin=[0, 0]),
                    em("fx_ring", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[0.4, 3.0], color=["#ffe066", "#ffa92800"], blend="add", spin=[0, 0]),
                    em("fx_star", burst=14, life=[0.6, 1.0], speed=[160, 340], angle=[40, 140], gravity=-400, scale=[1.0, 0.3], color=["#ffe066", "#ffffff00"]),
                    em("fx_plus", duration=0.6, burst=0, rate=20, life=[0.6, 0.9], speed=[80, 160], angle=[80, 100], scale=[1.0, 0.6], spin=[0, 0], rotation=[0, 0], color=["#a6ec5a", "#4fb83800"], circle=50)]
    E["PurchaseSparkle"] = [em("fx_spark", burst=16, life=[0.4, 0.8], speed=[60, 240], scale=[1.2, 0.1], color=["#ffffff", "#ffe06600"], blend="add", circle=40),
                            em("fx_glow", burst=1, life=[0.3, 0.3], speed=[0, 0], scale=[1.0, 3.0], color=["#ffffffcc", "#ffffff00"], blend="add", spin=[0, 0])]
    E["Heal"] = [em("fx_heart", duration=0.5, burst=0, rate=16, life=[0.6, 0.9], speed=[60, 120], angle=[80, 100], scale=[1.0, 0.5], spin=[0, 0], rotation=[0, 0], color=["#a6ec5a", "#4fb83800"], circle=40)]
    E["BossAppear"] = [em("fx_burst", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[0.5, 4.0], color=["#ff8a7acc", "#ee465400"], blend="add", spin=[40, 40]),
                       em("fx_smoke", burst=16, life=[0.6, 1.0], speed=[120, 300], angle=[0, 180], gravity=-200, scale=[0.8, 1.6], color=["#5a3a6acc", "#2b173800"])]
    # The twenty skills, each its own colour and shape.
    S = {
        1: impact("#f3e2ff", "#b67bff", "fx_star", 10) + trail("#f3e2ff", "#b67bff", "fx_dot", 50),
        2: [em("fx_coin", burst=6, life=[0.4, 0.6], speed=[150, 300], angle=[40, 140], gravity=-900, color=["#ffffff", "#ffffff00"], spin=[-200, 200], rotation=[0, 0])] + impact("#fff3b0", "#ffa928", "fx_spark", 8),
        3: [em("fx_rock", burst=14, life=[0.5, 0.8], speed=[200, 420], angle=[20, 160], gravity=-1100, scale=[1.2, 0.6], color=["#b8b0d0", "#6e668800"])] + [em("fx_smoke", burst=10, life=[0.5, 0.9], speed=[60, 200], angle=[0, 180], scale=[0.8, 1.8], color=["#d8d0e8cc", "#9a92b400"])],
        4: [em("fx_flame", duration=0.5, burst=0, rate=60, life=[0.4, 0.7], speed=[80, 160], angle=[70, 110], spin=[0, 0], rotation=[-10, 10], color=["#fff3a0", "#ff3a2400"], blend="add", circle=50),
            em("fx_ring", burst=1, life=[0.4, 0.4], speed=[0, 0], scale=[0.5, 2.5], color=["#ffb040", "#ff5a2400"], blend="add", spin=[0, 0])],
        5: impact("#ffffff", "#9fb2d0", "fx_slash", 3, (40, 80), 0.9) + impact("#e6ecf8", "#6b7594", "fx_spark", 8),
        6: [em("fx_bolt", burst=8, life=[0.15, 0.3], speed=[60, 200], scale=[1.4, 0.6], color=["#fff6a0", "#8ad4ff00"], blend="add")] + impact("#e6fbff", "#3d94f0", "fx_spark", 8),
        7: [em("fx_rock", burst=20, life=[0.6, 1.0], speed=[150, 360], angle=[40, 140], gravity=-1000, color=["#c0703a", "#8a5a3a00"], circle=120),
            em("fx_smoke", burst=14, life=[0.6, 1.0], speed=[40, 120], angle=[0, 180], scale=[1.0, 2.0], color=["#c8a070cc", "#8a6a4a00"], circle=140)],
        8: impact("#ffd070", "#ff3a24", "fx_flame", 18, (200, 420), 1.4) + [em("fx_smoke", burst=8, life=[0.6, 1.0], speed=[40, 100], gravity=150, scale=[0.8, 1.8], color=["#6a4a4aaa", "#2b173800"])],
        9: [em("fx_beam", burst=1, life=[0.35, 0.35], speed=[0, 0], scale=[1.0, 2.2], rotation=[0, 0], spin=[0, 0], color=["#fff6c0", "#ffe06600"], blend="add")] + impact("#fff6c0", "#ffe066", "fx_star", 12),
        10: impact("#e6fbff", "#58b8f5", "fx_shard", 16, (180, 380), 1.1) + [em("fx_snow", burst=8, life=[0.6, 1.0], speed=[40, 120], gravity=-150, color=["#ffffff", "#8ad4ff00"])],
        11: [em("fx_bubble", burst=14, life=[0.6, 1.0], speed=[40, 160], angle=[40, 140], gravity=200, scale=[0.6, 1.4], color=["#d9a0ff", "#7a3fd000"]),
             em("fx_smoke", burst=8, life=[0.8, 1.2], speed=[20, 80], scale=[0.8, 2.0], color=["#9a4ae099", "#5a259600"])],
        12: impact("#fff3a0", "#ff5a24", "fx_spark", 20, (240, 480), 1.6) + [em("fx_smoke", burst=12, life=[0.6, 1.0], speed=[80, 220], scale=[1.0, 2.0], color=["#4a3f6ecc", "#2b173800"])],
        13: [em("fx_ring", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[0.5, 4.0], color=["#ffb040", "#ff3a2400"], blend="add", spin=[0, 0]),
             em("fx_flame", burst=24, life=[0.4, 0.7], speed=[260, 420], scale=[1.2, 0.3], rotation=[0, 0], spin=[0, 0], color=["#ffd070", "#ff3a2400"], blend="add")],
        14: [em("fx_smoke", duration=0.6, burst=0, rate=50, life=[0.5, 0.8], speed=[100, 200], angle=[60, 120], spin=[300, 600], scale=[0.6, 1.4], color=["#e6f2ffcc", "#a8c4e800"], circle=40),
             em("fx_leaf", burst=10, life=[0.6, 1.0], speed=[120, 260], angle=[60, 120], spin=[-400, 400], color=["#cfe6ff", "#ffffff00"])],
        15: [em("fx_bolt", burst=6, life=[0.2, 0.35], speed=[0, 60], scale=[2.4, 1.6], rotation=[-15, 15], spin=[0, 0], color=["#fff6a0", "#ffe06600"], blend="add", circle=160),
             em("fx_glow", burst=3, life=[0.2, 0.2], speed=[0, 0], scale=[3.0, 5.0], color=["#e6f4ffaa", "#8ad4ff00"], blend="add", spin=[0, 0], circle=120)],
        16: [em("fx_snow", duration=0.6, burst=20, rate=40, life=[0.8, 1.2], speed=[120, 220], angle=[230, 260], gravity=-200, color=["#ffffff", "#bff0ff00"], circle=200),
             em("fx_shard", burst=10, life=[0.5, 0.8], speed=[200, 320], angle=[240, 260], color=["#e6fbff", "#58b8f500"], circle=160)],
        17: [em("fx_leaf", burst=18, life=[0.6, 1.0], speed=[120, 280], angle=[30, 150], gravity=-300, color=["#a6ec5a", "#2f823000"], circle=100),
             em("fx_spark", burst=10, life=[0.3, 0.6], color=["#ffe066", "#4fb83800"], blend="add", circle=100)],
        18: [em("fx_slash", burst=3, life=[0.25, 0.35], speed=[20, 60], rotation=[-60, -20], spin=[0, 0], scale=[0.8, 1.6], color=["#d9a0ff", "#5a259600"], blend="add", circle=60),
             em("fx_smoke", burst=12, life=[0.6, 1.0], speed=[40, 140], scale=[0.8, 1.6], color=["#3a1f63cc", "#2b173800"], circle=80)],
        19: [em("fx_beam", burst=1, life=[0.6, 0.6], speed=[0, 0], scale=[3.0, 4.0], rotation=[0, 0], spin=[0, 0], color=["#fff6c0", "#ffe06600"], blend="add"),
             em("fx_spark", duration=0.6, burst=0, rate=40, life=[0.4, 0.7], speed=[60, 140], angle=[80, 100], color=["#ffffff", "#ffe06600"], blend="add", circle=60)],
        20: [em("fx_glow", burst=1, life=[0.6, 0.6], speed=[0, 0], scale=[3.0, 0.5], color=["#2b1738", "#8b45d800"], spin=[0, 0]),
             em("fx_dot", burst=24, life=[0.5, 0.5], speed=[-320, -200], scale=[0.6, 1.2], color=["#d9a0ff00", "#8b45d8"], blend="add", circle=160),
             em("fx_ring", burst=1, life=[0.6, 0.6], speed=[0, 0], scale=[3.0, 0.3], color=["#d9a0ff", "#5a2596"], blend="add", spin=[0, 0])],
    }
    for i, emitters in S.items():
        E[f"SkillFx_{i:03d}"] = emitters
    # The heroes' own skills.
    E["HeroSkillFx_1"] = [em("fx_flame", duration=0.8, burst=0, rate=40, life=[0.4, 0.6], speed=[300, 420], angle=[240, 260], spin=[0, 0], rotation=[-70, -70], color=["#ffd070", "#ff3a2400"], blend="add", circle=120)] + impact("#fff3b0", "#ff5a24", "fx_spark", 14, (200, 360), 1.2)
    E["HeroSkillFx_2"] = impact("#ffd070", "#c0303e", "fx_flame", 30, (260, 520), 2.0) + [em("fx_ring", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[0.5, 5.0], color=["#ff9a3c", "#c0303e00"], blend="add", spin=[0, 0]),
                                                                                            em("fx_smoke", burst=16, life=[0.8, 1.2], speed=[80, 220], gravity=120, scale=[1.0, 2.2], color=["#5a3a3acc", "#2b173800"])]
    E["HeroSkillFx_3"] = [em("fx_snow", duration=1.0, burst=30, rate=60, life=[0.8, 1.4], speed=[140, 260], angle=[220, 250], gravity=-150, color=["#ffffff", "#bff0ff00"], circle=260),
                          em("fx_glow", burst=2, life=[0.6, 0.6], speed=[0, 0], scale=[4.0, 6.0], color=["#e6fbff88", "#8ad4ff00"], blend="add", spin=[0, 0], circle=100)]
    E["HeroSkillFx_4"] = [em("fx_burst", burst=1, life=[0.5, 0.5], speed=[0, 0], scale=[0.5, 3.5], color=["#fff6c0", "#ffa92800"], blend="add", spin=[90, 90]),
                          em("fx_spark", burst=24, life=[0.5, 0.8], speed=[300, 520], color=["#ffe066", "#ff7a2400"], blend="add"),
                          em("fx_star", burst=10, life=[0.6, 1.0], speed=[100, 240], gravity=-300, color=["#ffffff", "#ffe06600"])]
    os.makedirs(OUT, exist_ok=True)
    for name, emitters in E.items():
        with open(os.path.join(OUT, name + ".json"), "w") as fh:
            json.dump({"emitters": emitters}, fh, indent=1)
            fh.write("\n")
    return E


def build():
    particle_sprites()
    projectiles()
    skill_objects()
    effects()


if __name__ == "__main__":
    build()
