"""The 62 equipment icons: 31 weapons (Equip_001 .. Equip_031) and 31 armours (Equip_032 ..
Equip_062). Six weapon shapes and six armour shapes, each made in six materials; an item's material
rises with its index, so a later, rarer item is finer: bronze, iron with a red stone, steel with a
blue stone, gold with amethyst, frost crystal with filigree, and ember with a glow and wings."""

from svgkit import Doc, INK, icon_sprite, fit, circle_d, ellipse_d, star_d, poly_d, rrect_d, shade, tint, mix, fmt

SIZE = 110

# name, metal (light, dark), wood, trim, gem, glow
MATERIALS = [
    ("bronze", ("#f0c890", "#c08a50"), "#a0703a", "#8a5a48", None, None),
    ("iron", ("#dfe4ee", "#8f9bb8"), "#8a5a48", "#6b7594", "#ff5a64", None),
    ("steel", ("#ffffff", "#9fb2d0"), "#6a4a3a", "#ffc83a", "#3d94f0", None),
    ("gold", ("#fff3a0", "#ffa928"), "#5a3a8a", "#8b45d8", "#d9a0ff", "#ffe066"),
    ("frost", ("#e6fbff", "#58b8f5"), "#2a5a9a", "#e6fbff", "#9cfff0", "#8ad4ff"),
    ("ember", ("#fff3a0", "#ff5a24"), "#3a1f3a", "#ffc83a", "#ff4a6a", "#ff7a24"),
]


def glow(d, colour, r=52):
    return f'<circle r="{r}" fill="{d.radial(colour, colour, 0.55, 0)}"/>' if colour else ""


def gem(d, x, y, colour, r=7):
    if not colour:
        return ""
    return d.flat(circle_d(x, y, r), colour, stroke=4) + f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.3}" r="{r * 0.3}" fill="#fff" opacity="0.8"/>'


def wings(d, tier, y=0, colour="#fff"):
    if tier < 5:
        return ""
    return (d.flat(f"M-14 {y}Q-40 {y - 18} -46 {y - 4}Q-34 {y - 2} -36 {y + 8}Q-24 {y + 2} -14 {y + 8}Z", colour, stroke=4)
            + d.flat(f"M14 {y}Q40 {y - 18} 46 {y - 4}Q34 {y - 2} 36 {y + 8}Q24 {y + 2} 14 {y + 8}Z", colour, stroke=4))


def filigree(d, tier, path, colour):
    return d.line(path, colour, 3) if tier >= 4 else ""


# -- weapons (drawn upright, then turned) ----------------------------------------------------------

def w_sword(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    blade = d.lin(*metal, x2=1, y2=0)
    out = d.shaded("M-12 16V-38L0-58 12-38V16Z", blade, shade(metal[1], 0.15), off=(-3, -3)) if False else \
        d.flat("M-12 16V-38L0-58 12-38V16Z", blade)
    out += d.line("M0-42V10", INK, 3, 0.25)
    guard = f"M-{22 + t * 2} 14Q0 22 {22 + t * 2} 14L{18 + t * 2} 26H-{18 + t * 2}Z"
    out += d.flat(guard, tint(trim, 0.1))
    out += d.flat("M-5 26H5V46H-5Z", wood) + d.flat(circle_d(0, 50, 7), trim)
    out += gem(d, 0, 20, gemc, 5)
    out += filigree(d, t, "M-6-30L0-40 6-30", tint(metal[0], 0.2))
    out += wings(d, t, 20, "#ffe066")
    return out


def w_axe(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-5-50H5V56H-5Z", wood)
    head = "M5-36Q26-36 36-54Q60-20 36 12Q26-8 5-8Z"
    out += d.flat(head, d.lin(*metal, x2=1, y2=0))
    if t >= 2:
        out += d.flat("M-5-34L-32-24-5-10Z", d.lin(*metal, x2=1, y2=0))
    out += d.line("M37-38Q44-22 37-6", "#fff", 4, 0.7)
    out += d.flat("M-8-44H8V-30H-8Z", trim, stroke=4)
    out += gem(d, 0, -37, gemc, 4)
    out += filigree(d, t, "M14-28Q24-24 28-14", tint(metal[0], 0.2))
    return out


def w_bow(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    limb = d.lin(*metal)
    out = d.line("M-14-50L-30 0-14 50", "#fff", 3)
    out += d.flat("M-18-54Q72 0-18 54Q34 0-18-54Z", limb)
    out += d.line("M-36 0H40")
    out += d.flat("M-48-10H-34L-24 0-34 10H-48L-40 0Z", "#ff5a64" if t < 4 else trim, stroke=4)
    out += d.flat("M36-10L56 0 36 10Z", d.fill("steel"), stroke=5)
    out += gem(d, 26, 0, gemc, 6)
    out += wings(d, t, -40, "#ffe066") if t >= 5 else ""
    return f'<g transform="rotate(45)">{out}</g>'


def w_staff(d, t, m):
    _, metal, wood, trim, gemc, glowc = m
    orb = gemc or "#8ad4ff"
    out = d.flat("M-5-14H5V58H-5Z", wood)
    out += glow(d, glowc, 30).replace("<circle ", '<circle cy="-34" ', 1) if glowc else ""
    out += d.flat(circle_d(0, -34, 18 + t), orb)
    out += d.flat("M-28-38Q-26-6 0-6Q26-6 28-38Q16-18 0-18Q-16-18-28-38Z", d.lin(*metal), stroke=5)
    out += '<path d="M-10-40Q-8-46-1-47" fill="none" stroke="#fff" stroke-width="4" opacity="0.9"/>'
    if t >= 4:
        out += d.flat(star_d(0, -60 - t, 8, 4), "#fff6c0", stroke=3)
    return out


def w_spear(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-4-30H4V60H-4Z", wood)
    out += d.flat(f"M-12-30L0-{62 + t * 2} 12-30Q0-24-12-30Z", d.lin(*metal, x2=1, y2=0))
    out += d.flat("M-10-32H10V-24H-10Z", trim, stroke=4)
    if t >= 1:
        out += d.flat("M4-22Q20-16 14 4Q10-10 4-10Z", "#ff5a64" if t < 3 else tint(gemc or "#fff", 0.2), stroke=4)
    out += gem(d, 0, -28, gemc, 4)
    return out


def w_hammer(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-5-30H5V58H-5Z", wood)
    out += d.flat(rrect_d(-32, -54, 64, 32, 8), d.lin(*metal))
    out += d.flat("M-36-50H-30V-26H-36ZM30-50H36V-26H30Z", trim, stroke=4)
    out += d.line("M-24-48H20", "#fff", 4, 0.6)
    out += gem(d, 0, -38, gemc, 6)
    out += filigree(d, t, "M-20-30Q0-24 20-30", tint(metal[0], 0.2))
    return out


# -- armours ---------------------------------------------------------------------------------------

def a_helmet(d, t, m):
    _, metal, _, trim, gemc, _ = m
    out = ""
    if t >= 2:
        out += d.flat("M-6-40Q-4-66 22-66Q12-50 16-38Z", "#ff5a64" if t < 4 else gemc)
    out += d.flat("M-40 22V-4Q-40-44 0-44Q40-44 40-4V22Q0 30-40 22Z", d.lin(*metal))
    out += d.flat("M-40 0H40V12H-40Z", trim, stroke=4)
    out += d.flat("M-8 12H8V30H-8Z", INK, stroke=0)
    out += d.line("M-26-16Q-20-32-4-34", "#fff", 5, 0.6)
    out += gem(d, 0, 6, gemc, 5)
    out += wings(d, t, -8, "#fff")
    return out


def a_chest(d, t, m):
    _, metal, _, trim, gemc, _ = m
    out = d.flat("M-30-40L-48-28-40 4-28 0V40H28V0L40 4 48-28 30-40Q0-28-30-40Z", d.lin(*metal))
    out += d.line("M0-34V36", shade(metal[1], 0.2), 3)
    out += d.flat("M-28 24H28V34H-28Z", trim, stroke=4)
    out += d.line("M-20-24Q-12-14-16 0", "#fff", 4, 0.6)
    out += gem(d, 0, -10, gemc, 7)
    out += filigree(d, t, "M-22 10Q0 0 22 10", tint(trim, 0.3))
    return out


def a_shield(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-36-40H36V0Q34 30 0 46Q-34 30-36 0Z", d.lin(*metal))
    out += d.flat("M-26-30H26V-2Q24 22 0 34Q-24 22-26-2Z", "none", stroke=4) if t >= 2 else ""
    out += d.line("M0-36V38M-32-8H32", trim, 6)
    out += gem(d, 0, -8, gemc, 8)
    out += d.line("M-26-30Q-28-10-20 8", "#fff", 4, 0.5)
    out += wings(d, t, -24, "#ffe066")
    return out


def a_boots(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-30-36H4V10Q24 10 34 22V34H-30Z", d.lin(*metal))
    out += d.flat("M-32-42H6V-30H-32Z", trim, stroke=4)
    out += d.flat("M-30 28H34V38H-30Z", shade(trim, 0.2), stroke=4)
    out += d.line("M-22-24V2", "#fff", 4, 0.5)
    out += gem(d, -13, -36, gemc, 4)
    out += wings(d, t, -12, "#fff").replace("M14", "M6", 1) if t >= 5 else ""
    return out


def a_glove(d, t, m):
    _, metal, wood, trim, gemc, _ = m
    out = d.flat("M-24 40V-2L-34-20Q-36-30-26-28L-18-16V-40Q-18-48-10-48Q-4-48-4-40V-20V-46Q-4-54 4-54Q12-54 12-46V-22V-40Q12-48 20-48Q28-48 26-38V4Q26 28 14 40Z", d.lin(*metal))
    out += d.flat("M-26 30H18V42H-26Z", trim, stroke=4)
    out += gem(d, 0, 4, gemc, 6)
    out += d.line("M-12-34V-10", "#fff", 4, 0.5)
    return out


def a_amulet(d, t, m):
    _, metal, _, trim, gemc, glowc = m
    out = d.line("M-30-44Q0 6 30-44", INK, 10) + d.line("M-30-44Q0 6 30-44", tint(metal[1], 0.2), 4)
    out += glow(d, glowc, 34).replace("<circle ", '<circle cy="14" ', 1) if glowc else ""
    out += d.flat(star_d(0, 16, 26 + t, 16 + t * 0.5, 6 + min(t, 2)), d.lin(*metal))
    out += d.flat(circle_d(0, 16, 10), gemc or "#c98a4a", stroke=4)
    out += '<circle cx="-3" cy="12" r="3" fill="#fff" opacity="0.8"/>'
    return out


# The shape and material words are the ones the item names are made of (the shape and material
# lists under "items" in content/zipconfig/curves.json): each icon records its pair, and a test
# holds every name to the icon it goes with.
WEAPONS = [("sword", w_sword), ("axe", w_axe), ("bow", w_bow), ("staff", w_staff), ("spear", w_spear),
           ("hammer", w_hammer)]
ARMOURS = [("helmet", a_helmet), ("breastplate", a_chest), ("shield", a_shield), ("boots", a_boots),
           ("gauntlets", a_glove), ("amulet", a_amulet)]
ITEMS_PER_MATERIAL = 6


def build():
    for i in range(62):
        weapon = i < 31
        j = i if weapon else i - 31
        shapes = WEAPONS if weapon else ARMOURS
        shape, fn = shapes[j % len(shapes)]
        tier = min(len(MATERIALS) - 1, j // ITEMS_PER_MATERIAL)
        m = MATERIALS[tier]
        doc = Doc(f"eq{i}")
        drawing = (f'<g data-shape="{shape}" data-material="{m[0]}" stroke="{INK}" stroke-width="6" '
                   f'stroke-linejoin="round" stroke-linecap="round">{fn(doc, tier, m)}</g>')
        turned = f'<g transform="rotate({35 if weapon and fn is not w_bow else 0})">{drawing}</g>'
        body = glow(doc, m[5], 50) + fit(turned, SIZE, 8, 1.0)
        icon_sprite("UI", f"Equip_{i + 1:03d}", doc, body, SIZE)


if __name__ == "__main__":
    build()
