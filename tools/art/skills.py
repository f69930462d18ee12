"""The 20 skill icons, the 20 research icons and the shop offers."""

import math

import glyphs
from glyphs import grp
from small_icons import arrow, target, burst, speed
from svgkit import Doc, INK, icon_sprite, fit, circle_d, ellipse_d, star_d, poly_d, blob_d, rrect_d, shade, tint, fmt

SIZE = 110


def snowflake(d, s=1.0, col="#e6fbff"):
    arms = "".join(f'<path d="M0 0L0-30M0-18L-8-25M0-18L8-25" transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<g transform="scale({s})" fill="none" stroke-linecap="round"><g stroke="{INK}" stroke-width="13">{arms}</g>'
            f'<g stroke="{col}" stroke-width="6">{arms}</g></g>')


def skill_pictures():
    G = lambda b: f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{b}</g>'
    return [
        # 1 magic missiles: three glowing bolts
        lambda d: G("".join(f'<g transform="translate({x} {y}) rotate(-30)"><path d="M-30 0Q-10-10 14 0Q-10 10-30 0Z" fill="#b67bff" stroke-width="5"/><circle cx="16" r="10" fill="#f3e2ff"/></g>'
                            for x, y in ((-6, -22), (8, 4), (-10, 28)))),
        # 2 coin toss
        lambda d: f'<g transform="translate(-16 10)">{glyphs.coin(d, 0.7)}</g><g transform="translate(18 -16)">{glyphs.coin(d, 0.55)}</g>'
                  + d.line("M-40-30Q-20-40 0-30", "#fff", 4, 0.8),
        # 3 falling boulder
        lambda d: d.line("M30-44L10-20M44-30L24-8", "#fff", 5, 0.7) + d.shaded(blob_d(-6, 8, 32, 30, 7, 0.1), "#9a92b4", "#6e6688", off=(-5, -5), hl="M-22-6Q-18-16-6-18"),
        # 4 rage: the attack-speed flame aura
        lambda d: glyphs.flame(d, 1.05) + d.line("M-44 20H-30M-48 34H-34M30 20H44M34 34H48", INK, 5),
        # 5 falling swords
        lambda d: "".join(f'<g transform="translate({x} {y}) rotate(180) scale(0.55)">{glyphs.sword(d)}</g>' for x, y in ((-22, -6), (0, 10), (22, -6))).replace("rotate(45)", "rotate(0)"),
        # 6 chain lightning
        lambda d: G('<path d="M-40-30L-10-6-22 2 20 34 4 4 16-4-14-40Z" fill="#ffe066"/>' + '<circle cx="-36" cy="-30" r="8" fill="#8ad4ff"/><circle cx="22" cy="34" r="8" fill="#8ad4ff"/>'),
        # 7 earthquake
        lambda d: G('<path d="M-46 20H46V34H-46Z" fill="#c0703a"/><path d="M-10 20L-2 4-10-8 4-20 0-34" fill="none" stroke-width="6"/>'
                    '<path d="M-46 6L-30-2-16 8M16 6L30-4 46 4" fill="none" stroke="#ffe066" stroke-width="5"/>'),
        # 8 meteor shower
        lambda d: "".join(f'<g transform="translate({x} {y}) scale({s})">' + d.line("M30-30L0 0", "#ffe680", 12) + d.flat(circle_d(-4, 4, 14), "#ff7a3a") + '</g>'
                          for x, y, s in ((-14, 10, 1.0), (18, -14, 0.7), (20, 24, 0.55))),
        # 9 holy spear
        lambda d: G('<g transform="rotate(40)"><path d="M-4-50H4V50H-4Z" fill="#ffe066"/><path d="M-12-40L0-64 12-40Z" fill="#fff6c0"/>'
                    '<path d="M-16 30H16" stroke="#ffa928" stroke-width="8"/></g>') + f'<circle r="46" fill="{d.radial("#fff6c0", "#ffe066", 0.5, 0)}"/>',
        # 10 ice shard rain
        lambda d: "".join(f'<g transform="translate({x} {y}) rotate(200) scale(0.5)">{glyphs.shard(d)}</g>' for x, y in ((-22, -4), (4, 14), (24, -10))),
        # 11 poison flasks
        lambda d: f'<g transform="translate(-2 4)">{glyphs.potion(d, 0.85, "#9a4ae0")}</g>' + G('<circle cx="26" cy="-30" r="8" fill="#b67bff"/><circle cx="36" cy="-12" r="5" fill="#b67bff"/>'),
        # 12 bomb barrage
        lambda d: f'<g transform="translate(-14 8)">{glyphs.bomb(d, 0.75)}</g><g transform="translate(22 -16)">{glyphs.bomb(d, 0.5)}</g>',
        # 13 fire ring
        lambda d: G('<circle r="36" fill="none" stroke-width="18"/><circle r="36" fill="none" stroke="#ff7a24" stroke-width="9"/>')
                  + "".join(f'<g transform="rotate({a}) translate(0 -40) scale(0.3)">{glyphs.flame(d)}</g>' for a in range(0, 360, 60)),
        # 14 tornado
        lambda d: G("".join(f'<path d="M{-40 + i * 6} {-34 + i * 16}H{40 - i * 8}" stroke-width="14"/>' for i in range(5)))
                  + "".join(d.line(f"M{-40 + i * 6} {-34 + i * 16}H{40 - i * 8}", "#cfe6ff", 6) for i in range(5)),
        # 15 thunderstorm
        lambda d: G(f'<path d="{blob_d(0, -18, 40, 20, 7, 0.18)}" fill="#857c9b"/>') + f'<g transform="translate(4 22) scale(0.6)">{glyphs.bolt(d)}</g>',
        # 16 blizzard
        lambda d: f'<g transform="translate(-12 -6)">{snowflake(d, 1.0)}</g><g transform="translate(24 24)">{snowflake(d, 0.55)}</g><g transform="translate(26 -26)">{snowflake(d, 0.45)}</g>',
        # 17 thorn vines
        lambda d: G('<path d="M-40 40Q-30-10 0-10Q30-10 20-40" fill="none" stroke-width="14"/>') + d.line("M-40 40Q-30-10 0-10Q30-10 20-40", "#4fb838", 7)
                  + G('<path d="M-30 6L-40-2-28-4ZM4-10L0-24 12-14ZM24-30L36-32 28-22Z" fill="#ffe066" stroke-width="4"/>')
                  + d.shaded("M20-40Q34-54 44-40Q32-34 20-40Z", "#7fd85a", off=(-2, -2)),
        # 18 shadow claws
        lambda d: G("".join(f'<path d="M{x - 10} -40Q{x + 14} -6 {x - 6} 40Q{x + 2} 0 {x - 16} -36Z" fill="#8b45d8"/>' for x in (-20, 0, 20))),
        # 19 sun beam
        lambda d: G('<path d="M-14-48H14L30 48H-30Z" fill="#fff6c0" opacity="0.9"/>') + f'<g transform="translate(0 -36) scale(0.5)">{glyphs.blessing(d)}</g>',
        # 20 void orb
        lambda d: f'<circle r="46" fill="{d.radial("#d9a0ff", "#5a2596", 0.7, 0)}"/>' + G('<circle r="24" fill="#2b1738"/><path d="M-34 0Q0-22 34 0Q0 22-34 0Z" fill="none" stroke="#d9a0ff" stroke-width="5"/>')
                  + '<circle cx="-8" cy="-8" r="5" fill="#fff" opacity="0.7"/>',
    ]


def skills():
    for i, fn in enumerate(skill_pictures(), start=1):
        doc = Doc(f"sk{i}")
        icon_sprite("UI", f"Skill_{i:03d}", doc, fit(fn(doc), SIZE, 8, 1.2), SIZE)


def research():
    """Research nodes: the attribute each raises, on an open book of study, with a flask badge."""
    pictures = [glyphs.sword, glyphs.heart, glyphs.potion, target, burst, speed, glyphs.coin, glyphs.pick,
                glyphs.hoe, glyphs.drill, glyphs.bomb, glyphs.ore, glyphs.crystal, glyphs.gem, glyphs.chest,
                glyphs.hourglass, glyphs.spellbook, glyphs.flame, glyphs.bat, glyphs.crown]
    for i, fn in enumerate(pictures, start=1):
        doc = Doc(f"st{i}")
        base = f'<g transform="translate(0 40)">' + doc.flat("M-46-8Q-24-18 0-8Q24-18 46-8V8Q24-2 0 8Q-24-2-46 8Z", "#fff6e2", stroke=5) + '</g>'
        pic = f'<g transform="translate(0 -6) scale(0.72)">{fn(doc)}</g>'
        badge = f'<g transform="translate(32 -30) scale(0.34)">{glyphs.flask(doc)}</g>'
        icon_sprite("UI", f"Study_{i:03d}", doc, fit(base + pic + badge, SIZE, 6, 1.0), SIZE)


def shop():
    def gem_pile(n):
        def draw(d):
            pts = [(-24, 16), (14, 18), (-4, -6), (30, -8), (-32, -14), (4, -30)][:n]
            return "".join(f'<g transform="translate({x} {y})">{glyphs.gem(d, 0.55)}</g>' for x, y in pts)
        return draw

    def gold_pile(n):
        def draw(d):
            pts = [(-20, 18), (16, 18), (-2, -2), (28, -6), (-28, -10), (6, -24)][:n]
            return "".join(f'<g transform="translate({x} {y})">{glyphs.coin(d, 0.55)}</g>' for x, y in pts)
        return draw

    def no_ads(d):
        return glyphs.play_ad(d, 1.0) + d.line("M-40-40L40 40", "#ee4654", 10).replace('stroke="#ee4654"', 'stroke="#ee4654"')

    def tools(d):
        return f'<g transform="translate(-16 6) scale(0.7)">{glyphs.hoe(d)}</g><g transform="translate(18 -6) scale(0.55)">{glyphs.drill(d)}</g><g transform="translate(20 28) scale(0.5)">{glyphs.bomb(d)}</g>'

    table = {"Shop_Gem1": gem_pile(1), "Shop_Gem2": gem_pile(3), "Shop_Gem3": gem_pile(6),
             "Shop_Gold1": gold_pile(2), "Shop_Gold2": gold_pile(6), "Shop_NoAds": no_ads, "Shop_Tools": tools,
             "Shop_Hero": lambda d: glyphs.devil_face(d, 1.0), "Shop_Free": glyphs.gift, "Shop_Keys":
             lambda d: f'<g transform="translate(-10 -8)">{glyphs.key(d, 0.8)}</g><g transform="translate(12 14)">{glyphs.key(d, 0.8, ("#a6ec7a", "#43a84a"), "#ffc83a")}</g>'}
    for name, fn in table.items():
        doc = Doc(name)
        icon_sprite("UI", name, doc, fit(fn(doc), 140, 8, 1.4), 140)


def build():
    skills()
    research()
    shop()


if __name__ == "__main__":
    build()
