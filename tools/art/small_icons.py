"""Currencies, upgrade rows, dig rewards, keys, ores and the attribute-key icons."""

import math

import glyphs
from glyphs import grp
from svgkit import Doc, icon_sprite, INK, FILLS, circle_d, star_d, poly_d, blob_d, shade, tint, fmt, mix

ICON = 96       # currency and reward icons
ROW = 110       # icons drawn inside a quality frame


def hero_point(doc, scale=1.0):
    """Hero points: a purple devil sigil, horns over a star."""
    b = (f'<path d="M-28-2Q-46-24-34-46Q-28-26-12-18ZM28-2Q46-24 34-46Q28-26 12-18Z" fill="#fff0cf"/>'
         f'<path d="{star_d(0, 6, 36, 17)}" fill="{doc.lin("#d9a0ff", "#7a3fd0")}"/>'
         '<path d="M-12-4L-6-12" stroke="#fff" stroke-width="4" opacity="0.8"/>')
    return grp(b, scale)


def currencies():
    table = {"Cost_Gold": glyphs.coin, "Cost_Gem": glyphs.gem, "Cost_HeroSp": hero_point,
             "Cost_Ore": lambda d, s=1.0: glyphs.ore(d, s * 0.95), "Cost_Hoe": glyphs.hoe,
             "Cost_ExpCrystal": glyphs.crystal}
    for name, fn in table.items():
        doc = Doc()
        icon_sprite("UI", name, doc, f'<g transform="scale(0.86)">{fn(doc)}</g>', ICON)


def arrow(doc, y, length=70, fletch="#ff5a64", head=None):
    head = head or doc.fill("steel")
    x0, x1 = -length / 2, length / 2
    return (f'<path d="M{fmt(x0)} {fmt(y)}H{fmt(x1 - 6)}" stroke-width="5"/>'
            f'<path d="M{fmt(x0 - 8)} {fmt(y - 9)}H{fmt(x0 + 4)}L{fmt(x0 + 12)} {fmt(y)} {fmt(x0 + 4)} {fmt(y + 9)}H{fmt(x0 - 8)}L{fmt(x0 - 2)} {fmt(y)}Z" fill="{fletch}" stroke-width="4"/>'
            f'<path d="M{fmt(x1 - 10)} {fmt(y - 10)}L{fmt(x1 + 10)} {fmt(y)} {fmt(x1 - 10)} {fmt(y + 10)}Z" fill="{head}" stroke-width="4"/>')


def target(doc, scale=1.0):
    b = (f'<circle r="38" fill="#fff6e2"/><circle r="26" fill="#ff5a64" stroke-width="4"/><circle r="13" fill="#fff6e2" stroke-width="4"/>'
         f'<path d="M-46 0H-30M30 0H46M0-46V-30M0 30V46" stroke-width="5"/>'
         f'<path d="{star_d(22, -22, 14, 6)}" fill="{doc.fill("gold")}" stroke-width="4"/>')
    return grp(b, scale)


def burst(doc, scale=1.0):
    b = (f'<path d="{star_d(0, 0, 44, 22, 8, -90)}" fill="{doc.lin("#fff3a0", "#ff6a2a")}"/>'
         f'<path d="{star_d(0, 0, 22, 12, 8, -68)}" fill="#fff6e2" stroke-width="4"/>'
         '<path d="M-6-8L8 6M8-8L-6 6" stroke="#ee4654" stroke-width="6"/>')
    return grp(b, scale)


def speed(doc, scale=1.0):
    b = (f'<path d="M-10-36H20Q28-36 28-28V6Q44 10 44 26V34H-16Q-22 34-22 26V-28Q-22-36-10-36Z" fill="{doc.fill("blue")}"/>'
         '<path d="M-22 22H44" stroke-width="5"/><path d="M-8-20H14" stroke="#fff" stroke-width="4" opacity="0.6"/>'
         '<path d="M-48-16H-30M-52 0H-32M-46 16H-30" stroke-width="5"/>')
    return grp(b, scale)


def multi_shot(n):
    def draw(doc, scale=1.0):
        ys = {2: (-14, 14), 3: (-24, 0, 24)}[n]
        b = "".join(arrow(doc, y, 74 - abs(y) * 0.3) for y in ys)
        return grp(b, scale, rot=-30)
    return draw


def upgrades():
    rows = [glyphs.sword, glyphs.heart, glyphs.potion, target, burst, speed, multi_shot(2), multi_shot(3)]
    for i, fn in enumerate(rows, start=1):
        doc = Doc()
        icon_sprite("UI", f"Upgrade_{i}", doc, fn(doc), ROW)


def mine_rewards_and_keys():
    rewards = [glyphs.hoe, glyphs.drill, glyphs.bomb, glyphs.ore, glyphs.gem, glyphs.crystal]
    for i, fn in enumerate(rewards):
        doc = Doc()
        icon_sprite("UI", f"MineReward_{i}", doc, f'<g transform="scale(0.86)">{fn(doc)}</g>', ICON)
    keys = [(("#e6e9f2", "#8f9bb8"), "#ee4654", 3), (("#ffe066", "#ffa928"), "#5fe0d4", 2),
            (("#a6ec7a", "#43a84a"), "#ffc83a", 1)]
    for i, (metal, jewel, teeth) in enumerate(keys):
        doc = Doc()
        body = glyphs.key(doc, 1.05, metal, jewel, teeth)
        icon_sprite("UI", f"Key_{i}", doc, body, ICON)


ORES = [("#9a7a6a", "#e8894a"), ("#7e86a0", "#dfe6f2"), ("#8a7a9c", "#ffc83a"),
        ("#6e6488", "#b67bff"), ("#5e6e7c", "#5fe0d4"), ("#6a4a5a", "#ff4a6a")]


def ores():
    for i, (rock, nugget) in enumerate(ORES, start=1):
        doc = Doc()
        icon_sprite("UI", f"Ore_{i}", doc, glyphs.ore(doc, 1.0, rock, nugget), ICON)


def attribute_icons():
    """One icon per attribute key (talents, hero bonuses, blessings); each says its attribute with
    a base picture and a small badge."""

    def badge(doc, inner, colour):
        return (f'<g transform="translate(26 26)"><circle r="17" fill="{colour}" stroke="{INK}" stroke-width="5"/>'
                f'{inner}</g>')

    up = '<path d="M0-10L9 1H3V10H-3V1H-9Z" fill="#fff" stroke="none"/>'
    plus = '<path d="M-3-10H3V-3H10V3H3V10H-3V3H-10V-3H-3Z" fill="#fff" stroke="none"/>'
    table = {
        "AttackProp": lambda d: glyphs.sword(d, 0.9) + badge(d, up, "#ee4654"),
        "BaseAttackProp": lambda d: glyphs.sword(d, 0.9, blade="#d9a566") + badge(d, plus, "#c96f14"),
        "AttackSpeedProp": lambda d: speed(d, 0.9) + badge(d, up, "#3d94f0"),
        "CoinAdditionProp": lambda d: glyphs.coin(d, 1.0) + badge(d, plus, "#4fb838"),
        "CritDmgProp": lambda d: burst(d, 0.95) + badge(d, up, "#ee4654"),
        "CritProp": lambda d: target(d, 0.9),
        "DoubleShotsProp": lambda d: multi_shot(2)(d, 0.95),
        "TripleShotsProp": lambda d: multi_shot(3)(d, 0.95),
        "ExpendRewardProp": lambda d: glyphs.chest(d, 0.85) + badge(d, plus, "#4fb838"),
        "FightTimeProp": lambda d: glyphs.hourglass(d, 0.9) + badge(d, plus, "#3d94f0"),
        "HpProp": lambda d: glyphs.heart(d, 1.0) + badge(d, up, "#4fb838"),
        "MissProp": lambda d: grp('<path d="M-30 30Q-40-10 0-40Q10-8 40-20Q20 20-30 30Z" fill="#e6fbff"/>'
                                  '<path d="M-50 0H-20M-46 16H-18M-40 32H-16" stroke-width="5"/>', 0.95),
        "PartnerAtkSpeedProp": lambda d: glyphs.bat(d, 0.75) + badge(d, up, "#3d94f0"),
        "RecoverProp": lambda d: glyphs.potion(d, 0.95),
        "SkillCDProp": lambda d: glyphs.spellbook(d, 0.85) + badge(d, '<path d="M0-9V0L6 5" fill="none" stroke="#fff" stroke-width="4"/>', "#8b45d8"),
        "SkillDmgProp": lambda d: glyphs.flame(d, 0.95) + badge(d, up, "#8b45d8"),
        "SlimeExpAdditionProp": lambda d: glyphs.crystal(d, 0.9) + badge(d, plus, "#4fb838"),
    }
    for name, fn in table.items():
        doc = Doc()
        icon_sprite("UI", name, doc, f'<g transform="scale(0.92)">{fn(doc)}</g>', ROW)


def misc():
    # The cracked rock mark of the dig grid.
    doc = Doc()
    body = grp('<path d="M-40-30L-12-6-22 10 0 40M-12-6L18-16 40-40M18-16L24 14 44 26M-22 10L-44 22" fill="none" stroke-width="7"/>'
               '<path d="M-40-30L-12-6-22 10 0 40M-12-6L18-16 40-40M18-16L24 14 44 26M-22 10L-44 22" fill="none" stroke="#fff" stroke-width="2" opacity="0.4"/>')
    icon_sprite("UI", "res_000", doc, body, 120)


def main():
    currencies()
    upgrades()
    mine_rewards_and_keys()
    ores()
    attribute_icons()
    misc()


if __name__ == "__main__":
    main()
