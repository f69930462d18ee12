"""The enemies of the levels, drawn facing left (they walk toward the hero), lit from the upper left.

Bodies by type: biped (knights, goblins, the undead), biped_big (the knight, the yeti), blob
(acorn, mushroom, frostling), floater (ghost), quad (hedgehog, scorpion) and bird (owl)."""

import rig as R
from faces import eyes, dot_eyes, mouth, blush, shadow
from svgkit import Doc, INK, point_sprite, circle_d, ellipse_d, poly_d, star_d, blob_d, shade, tint, mix, fmt

ATLAS = "Enemies"
L = -1  # enemies face left


# -- shared pieces -----------------------------------------------------------------------------

def leg(doc, colour, boot=None):
    out = doc.shaded("M-7-8V20Q-16 21-17 27Q-16 31-6 31H8V-8Z", colour, off=(-3, -3))
    if boot:
        out += doc.flat("M-7 14H8V31H-6Q-16 31-17 27Q-16 21-7 20Z", boot)
    return out


def arm(doc, colour, hand=(-20, 16), fist=None, width=10):
    x, y = hand
    out = doc.inked_line(f"M0 0L{x} {y}", colour, width)
    out += doc.shaded(circle_d(x, y, 8), fist or tint(colour, 0.1), off=(-2, -2))
    return out


def torso(doc, colour, dark=None, d="M-30-46Q-40 8-22 10H22Q40 8 30-46Z"):
    return doc.shaded(d, colour, dark, off=(-6, -5), hl="M-22-36Q-26-20-24-4")


def sword(doc, blade="#e6ecf8", guard="#ffc83a", length=62, angle_up=True):
    out = doc.shaded(f"M-6-8V-{length}L0-{length + 12} 6-{length}V-8Z", blade, "#9fb2d0", off=(-2, -2))
    out += doc.flat("M-16-8H16V0H-16Z", guard, stroke=doc.sw(5))
    out += doc.flat("M-4 0H4V14H-4Z", "#8a5a48", stroke=doc.sw(4))
    return f'<g transform="rotate(-18)">{out}</g>'


def spear(doc):
    out = doc.inked_line("M0 60V-92", "#b9793e", 6)
    out += doc.shaded("M-10-88L0-124 10-88Z", "#e6ecf8", "#9fb2d0", off=(-2, -2))
    out += doc.flat("M-8-90H8V-84H-8Z", "#ff5a64", stroke=doc.sw(4))
    return out


def staff(doc, orb, glow):
    out = doc.inked_line("M6 50L-4-64", "#7a4a2a", 7)
    out += doc.flat("M-18-62Q-4-92 10-62Q-4-70-18-62Z", "#c9a86a", stroke=doc.sw(5))
    out += doc.shaded(circle_d(-4, -78, 14), orb, off=(-3, -3), hl="M-10-84Q-8-88-2-89")
    out += f'<circle cx="-4" cy="-78" r="28" fill="{doc.radial(glow, glow, 0.5, 0)}"/>'
    return out


def club(doc, wood="#9a6a4a"):
    out = doc.shaded("M-6 10L-12-40Q-16-70 0-74Q16-70 12-40L6 10Z", wood, off=(-3, -3), hl="M-6-50Q-6-62 0-66")
    for x, y in ((-10, -52), (8, -44), (-2, -62)):
        out += doc.flat(poly_d([(x, y), (x - 8 if x < 0 else x + 8, y - 4), (x, y + 6)]), "#e6dccc", stroke=doc.sw(3))
    return f'<g transform="rotate(-12)">{out}</g>'


def crossbow(doc, wood="#8a5a48", limb="#5a3a2a"):
    out = doc.shaded("M-40-6H20V6H-40Z", wood, off=(-2, -2))
    out += doc.inked_line("M-30-38Q-44 0-30 38", limb, 6)
    out += doc.line("M-30-36L-14 0-30 36", "#fff", doc.sw(3))
    out += doc.flat("M-14-5H-52L-62 0-52 5H-14Z", "#e6ecf8", stroke=doc.sw(4))
    return out


# -- bipeds --------------------------------------------------------------------------------------

def squire():
    p = {}
    d = Doc("sq")
    p["shadow"] = (d, shadow(44))
    for s in ("legB", "legF"):
        d = Doc("sq" + s)
        p[s] = (d, leg(d, "#6b7594", "#3d3f5c"))
    d = Doc("sqbody")
    b = torso(d, "#3d7fe0", "#2a5cb0")
    b += d.flat("M-30-4H30V6H-30Z", "#8a5a48")
    # The shield on his chest side.
    b += d.shaded("M-2-40H36V-14Q34 6 17 14Q0 6-2-14Z", "#ffc83a", "#e0962a", off=(-3, -3))
    b += d.line("M17-34V6M5-20H29", "#d9532e", d.sw(5))
    p["body"] = (d, b)
    d = Doc("sqhead")
    h = d.shaded("M14-48Q20-82 56-70Q38-64 36-42Z", "#ff5a64", off=(-3, -3))
    h += d.shaded("M-36 2V-36Q-36-72 2-72Q40-72 40-36V2Q2 12-36 2Z", d.fill("steel"), "#9fb2d0", off=(-5, -5),
                  hl="M-26-44Q-22-60-6-64")
    h += d.flat("M-36-44H20V-22H-36Z", INK, stroke=0)
    h += dot_eyes(d, (-24, -4), -33, 4, glow="#ffe066")
    p["head"] = (d, h)
    d = Doc("sqarmF")
    p["armF"] = (d, arm(d, "#cfdaec", fist="#e6ecf8"))
    d = Doc("sqarmB")
    p["armB"] = (d, arm(d, "#9fb2d0", hand=(10, 22)))
    d = Doc("sqweapon")
    p["weapon"] = (d, spear(d))
    return p


def crossbowman():
    p = {}
    d = Doc("cb")
    p["shadow"] = (d, shadow(44))
    for s in ("legB", "legF"):
        d = Doc("cb" + s)
        p[s] = (d, leg(d, "#5a6a3a", "#4a2c20"))
    d = Doc("cbback")
    q = d.shaded("M-8-30L12-34 22 24 2 28Z", "#8a5a48", off=(-2, -2))
    q += d.line("M0-30L-4-48M6-32L6-50M12-32L16-48", "#b9793e", d.sw(4))
    q += d.flat("M-10-54L-2-46 4-54ZM0-56L6-48 12-56ZM10-54L16-46 22-52Z", "#ff5a64", stroke=d.sw(3))
    p["back"] = (d, q)
    d = Doc("cbbody")
    b = torso(d, "#7aa04a", "#55782e")
    b += d.flat("M-30-2H30V8H-30Z", "#5a3a2a")
    b += d.line("M-26-40L24-4", "#5a3a2a", d.sw(6))
    p["body"] = (d, b)
    d = Doc("cbhead")
    h = d.shaded("M-34 0Q-42-50-10-76Q2-82 26-64Q44-46 38 0Q2 10-34 0Z", "#6a9a3a", "#4a7a2a", off=(-4, -4),
                 hl="M-24-40Q-20-58-6-66")
    h += d.shaded("M-28-4Q-30-42 0-46Q26-44 26-4Q0 4-28-4Z", "#ffd2b0", "#f0b890", off=(-3, -3))
    h += eyes(d, (-16, 6), -24, 5, 7, angry=True)
    h += mouth(d, -6, -10, 10, "frown")
    p["head"] = (d, h)
    d = Doc("cbarmF")
    p["armF"] = (d, arm(d, "#7aa04a", hand=(-24, 8), fist="#ffd2b0"))
    d = Doc("cbarmB")
    p["armB"] = (d, arm(d, "#55782e", hand=(-6, 20), fist="#f0b890"))
    d = Doc("cbweapon")
    p["weapon"] = (d, crossbow(d))
    return p


def knight():
    p = {}
    d = Doc("kn", ow=6 / 1.3)
    p["shadow"] = (d, shadow(46))
    for s in ("legB", "legF"):
        d = Doc("kn" + s, ow=6 / 1.3)
        p[s] = (d, leg(d, "#9fb2d0", "#6b7594"))
    d = Doc("knback", ow=6 / 1.3)
    p["back"] = (d, d.shaded("M-6-18Q30-20 38 30Q40 54 24 56Q10 40-4 44Z", "#c0303e", off=(-4, -3)))
    d = Doc("knbody", ow=6 / 1.3)
    b = torso(d, "#dfe6f2", "#9fb2d0", "M-32-48Q-42 6-24 10H24Q42 6 32-48Z")
    b += d.flat("M-32-10H32V2H-32Z", "#ffc83a", stroke=d.sw(5))
    b += d.line("M0-44V-14", "#9fb2d0", d.sw(4))
    p["body"] = (d, b)
    d = Doc("knhead", ow=6 / 1.3)
    h = d.shaded("M-6-70Q-4-96 18-100Q10-84 14-70Z", "#ffc83a", off=(-2, -2))
    h += d.shaded("M-34 2V-40Q-34-74 2-74Q38-74 38-40V2Z", d.fill("steel"), "#8f9bb8", off=(-5, -5),
                  hl="M-24-48Q-20-62-4-66")
    h += d.flat("M-34-40H24V-30H-34Z", INK, stroke=0)
    h += d.flat("M-26-18H-18V-6H-26ZM-12-18H-4V-6H-12Z", INK, stroke=0)
    h += dot_eyes(d, (-22, -2), -35, 3.5, glow="#ffe066")
    p["head"] = (d, h)
    d = Doc("knarmF", ow=6 / 1.3)
    p["armF"] = (d, arm(d, "#cfdaec", fist="#e6ecf8", width=12))
    d = Doc("knarmB", ow=6 / 1.3)
    sh = arm(d, "#9fb2d0", hand=(8, 22), width=12)
    sh += d.shaded("M-6 0H30V30Q28 50 12 58Q-4 50-6 30Z", "#3d7fe0", "#2a5cb0", off=(-3, -3))
    sh += d.flat(star_d(12, 26, 11, 5), "#ffc83a", stroke=d.sw(4))
    p["armB"] = (d, sh)
    d = Doc("knweapon", ow=6 / 1.3)
    p["weapon"] = (d, sword(d, length=78))
    return p


def goblin(shaman=False):
    tag = "gs" if shaman else "gb"
    skin, dark = ("#7fc46a", "#4f9a4a") if not shaman else ("#6ab89a", "#3f8a72")
    p = {}
    d = Doc(tag)
    p["shadow"] = (d, shadow(40))
    for s in ("legB", "legF"):
        d = Doc(tag + s)
        p[s] = (d, leg(d, dark))
    if shaman:
        d = Doc(tag + "back")
        p["back"] = (d, d.shaded("M-10-20Q20-24 30 20Q34 50 16 52Q6 40-6 44Z", "#7a3fd0", off=(-4, -3)))
    d = Doc(tag + "body")
    tunic = "#a0703a" if not shaman else "#5a3a8a"
    b = torso(d, tunic, shade(tunic, 0.25), "M-28-40Q-36 8-20 10H20Q36 8 28-40Z")
    b += d.flat("M-24 0L-14 14-4 2 6 14 16 2 24 12V-4H-24Z", shade(tunic, 0.15), stroke=d.sw(4))
    if shaman:
        b += d.flat("M-20-38Q0-26 20-38", "none")
        for i, x in enumerate((-14, 0, 14)):
            b += d.flat(circle_d(x, -30 + (4 if i == 1 else 0), 5), "#f4ecdc", stroke=d.sw(3))
    p["body"] = (d, b)
    d = Doc(tag + "head")
    h = d.shaded("M-24-40L-70-56-36-20ZM22-40L62-60 34-18Z", skin, dark, off=(-3, -3))
    h += d.shaded("M-36-24Q-36-66 0-66Q36-66 36-24Q36 4 0 4Q-36 4-36-24Z", skin, dark, off=(-5, -5),
                  hl="M-24-44Q-18-56-4-58")
    h += eyes(d, (-16, 8), -30, 6, 7, iris="#c0303e", angry=True)
    h += d.flat("M-10-16Q-16-6-8-4", "none", stroke=d.sw(4))
    h += mouth(d, -4, -12, 18, "grin")
    if shaman:
        h += d.shaded("M-30-52Q0-84 30-52Q0-62-30-52Z", "#f4ecdc", "#d8ccb4", off=(-2, -2))
        h += d.flat("M-6-76L0-100 6-76ZM10-72L26-92 18-68ZM-22-70L-30-92-14-72Z", "#ff5a64", stroke=d.sw(4))
    p["head"] = (d, h)
    d = Doc(tag + "armF")
    p["armF"] = (d, arm(d, skin, fist=tint(skin, 0.1)))
    d = Doc(tag + "armB")
    p["armB"] = (d, arm(d, dark, hand=(10, 22)))
    d = Doc(tag + "weapon")
    p["weapon"] = (d, staff(d, "#7cff6a", "#7cff6a") if shaman else club(d))
    return p


def skeleton():
    bone, dark = "#f4ecdc", "#cfc2a8"
    p = {}
    d = Doc("sk")
    p["shadow"] = (d, shadow(40))
    for s in ("legB", "legF"):
        d = Doc("sk" + s)
        lg = d.inked_line("M0-6V22", bone, 7) + d.shaded("M-16 24Q-16 31-4 31H6V22H-8Z", bone, dark, off=(-2, -2))
        p[s] = (d, lg)
    d = Doc("skbody")
    b = d.inked_line("M0 6V-44", bone, 8)
    for y, w in ((-38, 24), (-28, 26), (-18, 22)):
        b += d.inked_line(f"M-{w} {y}Q0 {y + 8} {w} {y}", bone, 5)
    b += d.shaded("M-20 0Q0-8 20 0L16 10H-16Z", bone, dark, off=(-2, -2))
    p["body"] = (d, b)
    d = Doc("skhead")
    h = d.shaded("M-34-20Q-40-72 2-72Q40-72 34-20L26-12V2H-24V-12Z", bone, dark, off=(-5, -5),
                 hl="M-22-52Q-16-62-2-64")
    h += f'<ellipse cx="-16" cy="-36" rx="10" ry="11" fill="{INK}"/><ellipse cx="10" cy="-36" rx="9" ry="11" fill="{INK}"/>'
    h += f'<circle cx="-16" cy="-35" r="3.5" fill="#ff5a64"/><circle cx="10" cy="-35" r="3.5" fill="#ff5a64"/>'
    h += d.flat("M-6-22L-2-14-10-14Z", INK, stroke=0)
    h += d.line("M-16-6V2M-6-6V2M4-6V2M14-6V2", INK, d.sw(3))
    p["head"] = (d, h)
    d = Doc("skarmF")
    p["armF"] = (d, d.inked_line("M0 0L-20 16", bone, 6) + d.flat(circle_d(-20, 16, 6), bone, stroke=d.sw(5)))
    d = Doc("skarmB")
    p["armB"] = (d, d.inked_line("M0 0L10 22", dark, 6))
    d = Doc("skweapon")
    p["weapon"] = (d, sword(d, blade="#c9b8a0", guard="#8a6a4a", length=58))
    return p


def mummy():
    wrap, dark = "#e8dcc0", "#c0ae88"
    p = {}
    d = Doc("mu")
    p["shadow"] = (d, shadow(42))
    for s in ("legB", "legF"):
        d = Doc("mu" + s)
        lg = leg(d, wrap)
        lg += d.line("M-7 0L8 4M-7 10L8 14", dark, d.sw(3))
        p[s] = (d, lg)
    d = Doc("mubody")
    b = torso(d, wrap, dark)
    for y in (-36, -24, -12, 0):
        b += d.line(f"M-32 {y}Q0 {y + 8} 32 {y - 4}", dark, d.sw(3))
    b += d.flat("M20-8Q40 10 30 26Q26 14 16 4Z", wrap, stroke=d.sw(4))
    p["body"] = (d, b)
    d = Doc("muhead")
    h = d.shaded("M-34 0Q-40-70 2-70Q40-70 34 0Q0 8-34 0Z", wrap, dark, off=(-5, -5), hl="M-24-44Q-18-58-4-60")
    for y in (-54, -42, -16, -6):
        h += d.line(f"M-34 {y}Q0 {y + 6} 34 {y - 2}", dark, d.sw(3))
    h += d.flat("M-32-36H30V-22H-32Z", "#3a2a3a", stroke=0)
    h += dot_eyes(d, (-16,), -29, 4, glow="#7cff6a")
    h += d.line("M0-32L14-26", dark, d.sw(4))
    p["head"] = (d, h)
    d = Doc("muarmF")
    p["armF"] = (d, d.inked_line("M0 0L-30 -2", wrap, 10) + d.line("M-8-2L-10 4M-18-2L-20 4", dark, d.sw(3)))
    d = Doc("muarmB")
    p["armB"] = (d, d.inked_line("M0 0L-20 2", dark, 10))
    return p


def yeti():
    fur, dark, face = "#f4fbff", "#bcd8ee", "#7ab8e8"
    k = 1.3
    ow = 6 / k
    p = {}
    d = Doc("ye", ow=ow)
    p["shadow"] = (d, shadow(50))
    for s in ("legB", "legF"):
        d = Doc("ye" + s, ow=ow)
        p[s] = (d, d.shaded("M-10-10V22Q-20 24-20 29Q-18 32-6 32H10V-10Z", fur, dark, off=(-3, -3)))
    d = Doc("yebody", ow=ow)
    b = d.shaded(blob_d(0, -22, 38, 36, 9, 0.08), fur, dark, off=(-6, -6), hl="M-26-40Q-24-52-12-56")
    b += d.shaded(ellipse_d(-4, -18, 20, 22), face, shade(face, 0.2), off=(-3, -3))
    p["body"] = (d, b)
    d = Doc("yehead", ow=ow)
    h = d.shaded(blob_d(0, -26, 36, 32, 8, 0.1), fur, dark, off=(-5, -5), hl="M-22-42Q-16-54-4-56")
    h += d.shaded("M-28-24Q-28-44-4-44Q18-44 18-24Q18-6-4-6Q-28-6-28-24Z", face, shade(face, 0.2), off=(-3, -3))
    h += eyes(d, (-16, 4), -28, 4, 6, iris="#1c2a5a", angry=True)
    h += mouth(d, -6, -16, 14, "teeth")
    h += d.flat("M-30-48L-40-70-20-54ZM20-52L28-72 34-46Z", "#cfe6ff", stroke=d.sw(5))
    p["head"] = (d, h)
    d = Doc("yearmF", ow=ow)
    p["armF"] = (d, d.inked_line("M0 0L-22 22", fur, 16) + d.shaded(circle_d(-24, 24, 12), face, off=(-2, -2)))
    d = Doc("yearmB", ow=ow)
    p["armB"] = (d, d.inked_line("M0 0L12 24", dark, 16) + d.shaded(circle_d(12, 26, 11), shade(face, 0.15), off=(-2, -2)))
    return p


# -- blobs ----------------------------------------------------------------------------------------

def mushroom():
    p = {}
    d = Doc("mr")
    p["shadow"] = (d, shadow(46))
    for s in ("footB", "footF"):
        d = Doc("mr" + s)
        p[s] = (d, d.shaded(ellipse_d(-3, -6, 11, 7), "#f0d8b4", off=(-2, -2)))
    d = Doc("mrbody")
    b = d.shaded("M-30-56Q-40-6-26-4Q0 2 28-4Q40-10 30-56Z", "#fff0d4", "#e8d0a8", off=(-5, -4))
    b += f'<ellipse cx="-19" cy="-30" rx="4.5" ry="7" fill="{INK}"/><ellipse cx="5" cy="-30" rx="4.5" ry="7" fill="{INK}"/>'
    b += d.line("M-27-42L-13-37M13-42L-1-37", INK, d.sw(4))
    b += d.line("M-13-15Q-7-20-1-15", INK, d.sw(4))
    b += blush(d, -24, -20, r=6)
    p["body"] = (d, b)
    d = Doc("mrtop")
    c = d.shaded("M-62-6Q-58-72 0-72Q58-72 62-6Q0 14-62-6Z", d.lin("#b67bff", "#7a3fd0"), "#6a2fc0", off=(-6, -6),
                 hl="M-40-36Q-34-56-14-62")
    c += "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#f3e2ff"/>' for x, y, rx, ry in
                 ((-26, -36, 14, 11), (18, -50, 10, 8), (36, -20, 11, 9)))
    p["top"] = (d, c)
    return p


def acorn():
    p = {}
    d = Doc("ac")
    p["shadow"] = (d, shadow(40))
    for s in ("footB", "footF"):
        d = Doc("ac" + s)
        p[s] = (d, d.shaded(ellipse_d(-3, -6, 10, 7), "#7a4a2a", off=(-2, -2)))
    d = Doc("acbody")
    b = d.shaded("M-36-44Q-40 0 0 8Q40 0 36-44Z", "#d98a42", "#b0622a", off=(-6, -5), hl="M-28-30Q-28-12-18-2")
    b += eyes(d, (-18, 6), -24, 5, 7, look=-1)
    b += mouth(d, -6, -8, 12, "smile")
    b += blush(d, -26, -10, r=6)
    p["body"] = (d, b)
    d = Doc("actop")
    c = d.shaded("M-44 6Q-46-36 0-36Q46-36 44 6Q0 14-44 6Z", "#8a5a3a", "#6a4028", off=(-5, -5))
    c += d.line("M-34-8L-20-2M-18-20L-4-12M2-26L14-18M20-14L32-6M-10 0L4 6", "#6a4028", d.sw(3))
    c += d.inked_line("M2-34Q4-48 16-52", "#6a4028", 5)
    p["top"] = (d, c)
    d = Doc("acweapon")
    p["weapon"] = (d, d.inked_line("M0 20L-8-34", "#8a6a3a", 5) + d.shaded(ellipse_d(-10, -40, 9, 6), "#7fc46a", off=(-2, -2)))
    return p


def frostling():
    p = {}
    d = Doc("fr")
    p["shadow"] = (d, shadow(40))
    for s in ("footB", "footF"):
        d = Doc("fr" + s)
        p[s] = (d, d.shaded("M-12-2L-4-14 8-10 10 0Z", "#8ad4ff", off=(-2, -2)))
    d = Doc("frbody")
    b = d.shaded("M0-62L34-34 30 0 0 8-30 0-34-34Z", d.lin("#e6fbff", "#58b8f5"), "#3a8ad8", off=(-6, -5),
                 hl="M-24-34L-4-52")
    b += eyes(d, (-16, 6), -28, 5, 7, iris="#1c4a8a")
    b += mouth(d, -6, -12, 10, "o")
    p["body"] = (d, b)
    d = Doc("frtop")
    p["top"] = (d, d.shaded("M-22 4L-26-18-12-8-4-32 6-8 20-22 18 4Z", "#bff0ff", "#8ad4ff", off=(-3, -3)))
    d = Doc("frweapon")
    w = d.inked_line("M2 16L-6-30", "#dff6ff", 5)
    w += d.shaded("M-8-56L2-36-6-26-16-36Z", "#8ad4ff", off=(-2, -2))
    w += f'<circle cx="-7" cy="-40" r="20" fill="{d.radial("#e6fbff", "#8ad4ff", 0.6, 0)}"/>'
    p["weapon"] = (d, w)
    return p


def ghost():
    p = {}
    d = Doc("gh")
    p["shadow"] = (d, shadow(34))
    d = Doc("ghback")
    p["back"] = (d, d.shaded("M-10-20Q20-10 40 20Q54 40 40 44Q34 30 18 32Q20 14-4 4Z", "#d8e6ff", "#a8bce8", off=(-3, -3)))
    d = Doc("ghbody")
    b = d.shaded("M-34 10Q-40-30-26-48H28Q38-30 34 10Q24 2 16 12Q6 2-2 12Q-12 2-20 12Q-28 2-34 10Z",
                 "#f4f8ff", "#bccbf0", off=(-5, -5))
    p["body"] = (d, b)
    d = Doc("ghhead")
    h = d.shaded("M-36 0Q-40-52 0-52Q38-52 36 0Z", "#f4f8ff", "#bccbf0", off=(-5, -5), hl="M-24-30Q-18-42-4-44")
    h += dot_eyes(d, (-18, 4), -24, 6)
    h += mouth(d, -8, -10, 12, "o")
    h += blush(d, -26, -12, "#9ac8ff", 6)
    p["head"] = (d, h)
    d = Doc("gharmF")
    p["armF"] = (d, d.shaded("M0-6Q-26-6-30 12Q-16 8-2 12Z", "#f4f8ff", "#bccbf0", off=(-2, -2)))
    d = Doc("gharmB")
    p["armB"] = (d, d.shaded("M0-6Q22-4 26 12Q14 8 0 10Z", "#dfe8ff", "#bccbf0", off=(-2, -2)))
    d = Doc("ghweapon")
    p["weapon"] = (d, f'<circle cx="0" cy="0" r="18" fill="{d.radial("#bfe4ff", "#5f9aff", 0.8, 0)}"/>'
                   + d.shaded(circle_d(0, 0, 8), "#dff0ff", "#8ab8ff", off=(-2, -2)))
    return p


# -- quads and birds ----------------------------------------------------------------------------------

def hedgehog():
    p = {}
    d = Doc("hh")
    p["shadow"] = (d, shadow(46))
    for s in ("legBB", "legFB", "legBF", "legFF"):
        d = Doc("hh" + s)
        col = "#7a4a2a" if s.endswith("B") else "#8a5a3a"
        p[s] = (d, d.shaded("M-6-6V14Q-12 18-10 22H6V-6Z", col, off=(-2, -2)))
    d = Doc("hhbody")
    spikes = []
    for i in range(11):
        import math
        a = math.radians(200 + i * 14)
        spikes += [(48 * math.cos(a) + 6, 38 * math.sin(a) - 4), (30 * math.cos(a + 0.12) + 6, 26 * math.sin(a + 0.12) - 4)]
    b = d.shaded(poly_d(spikes + [(44, 4), (24, 16), (-30, 14)]), "#7a5238", "#5a3a28", off=(-5, -5))
    b += d.shaded(ellipse_d(-6, 4, 32, 16), "#e6c49a", "#c8a478", off=(-3, -3))
    p["body"] = (d, b)
    d = Doc("hhtail")
    p["tail"] = (d, d.flat("M0 0L14-6 10 6Z", "#5a3a28"))
    d = Doc("hhhead")
    h = d.shaded("M14-18Q-6-28-30-4Q-36 4-28 8Q0 14 18 8Z", "#e6c49a", "#c8a478", off=(-3, -3))
    h += d.flat(circle_d(-32, 2, 5), INK, stroke=0)
    h += dot_eyes(d, (-12,), -8, 4)
    h += blush(d, -16, 2, r=5)
    h += d.flat(ellipse_d(2, -18, 6, 8), "#c8a478", stroke=d.sw(4))
    p["head"] = (d, h)
    return p


def scorpion():
    shell, dark = "#e0a050", "#b87830"
    p = {}
    d = Doc("sc")
    p["shadow"] = (d, shadow(54))
    for s in ("legBB", "legFB", "legBF", "legFF"):
        d = Doc("sc" + s)
        col = dark if s.endswith("B") else shell
        p[s] = (d, d.inked_line("M0-4L-8 8 -4 22", col, 5))
    d = Doc("scbody")
    b = d.shaded(ellipse_d(0, -2, 40, 18), shell, dark, off=(-5, -5), hl="M-26-10Q-16-18 0-19")
    b += d.line("M-12-18V12M4-20V14M20-16V10", dark, d.sw(3))
    p["body"] = (d, b)
    d = Doc("sctail")
    t = ""
    for i, (x, y) in enumerate(((8, -6), (24, -22), (32, -44), (26, -64))):
        t += d.shaded(circle_d(x, y, 12 - i), shell, dark, off=(-2, -2))
    t += d.shaded("M18-72Q2-86-8-70Q4-72 10-62Z", "#ff5a64", off=(-2, -2))
    p["tail"] = (d, t)
    d = Doc("schead")
    h = d.shaded(ellipse_d(-4, -2, 18, 14), shell, dark, off=(-3, -3))
    h += eyes(d, (-12, 2), -14, 4, 5, angry=True)
    for y, s in ((-4, 1), (8, -1)):
        h += d.inked_line(f"M-12 {y}L-30 {y - 8 * s}", dark, 6)
        h += d.shaded(f"M-30 {y - 8 * s}Q-52 {y - 22 * s} -50 {y}Q-44 {y - 6 * s} -36 {y}Z", shell, dark, off=(-2, -2))
    p["head"] = (d, h)
    return p


def owl():
    feather, dark, belly = "#a0764a", "#7a5232", "#f4dcb4"
    p = {}
    d = Doc("ow")
    p["shadow"] = (d, shadow(34))
    d = Doc("owwingB")
    p["wingB"] = (d, d.shaded("M0 0Q34-10 48 20Q30 16 24 30Q14 18 0 22Z", dark, off=(-3, -3)))
    d = Doc("owbody")
    b = d.shaded("M-30-20Q-34 30 0 34Q34 30 30-20Q0-34-30-20Z", feather, dark, off=(-5, -5))
    b += d.shaded("M-20-10Q-22 24 0 28Q20 24 18-10Q0-18-20-10Z", belly, "#e0c08e", off=(-3, -3))
    b += d.line("M-12 0L-6 4 0 0M2 8L8 12 14 8M-10 14L-4 18 2 14", "#c8a070", d.sw(3))
    b += d.flat("M-14 32L-18 42M-6 32L-6 42M8 32L10 42", "none", stroke=d.sw(4))
    p["body"] = (d, b)
    d = Doc("owhead")
    h = d.shaded("M-34-4Q-40-44-24-56L-14-42Q0-48 14-42L24-56Q40-44 34-4Q0 10-34-4Z", feather, dark, off=(-5, -5))
    h += f'<circle cx="-14" cy="-24" r="14" fill="{belly}"/><circle cx="14" cy="-24" r="13" fill="{belly}"/>'
    h += eyes(d, (-14, 14), -24, 6, 7, iris="#2b1738", look=-1, white=False)
    h += f'<circle cx="-14" cy="-24" r="11" fill="none" stroke="#ffc83a" stroke-width="{d.sw(4)}"/><circle cx="14" cy="-24" r="10" fill="none" stroke="#ffc83a" stroke-width="{d.sw(4)}"/>'
    h += d.flat("M-4-16L0-6 4-16Z", "#ffa928", stroke=d.sw(4))
    p["head"] = (d, h)
    d = Doc("owwingF")
    p["wingF"] = (d, d.shaded("M0 0Q-30-8-40 22Q-24 16-18 30Q-10 18 0 22Z", feather, dark, off=(-3, -3),
                             hl="M-6 4Q-20 2-28 12"))
    return p


ENEMIES = {
    "Squire": ("biped", squire), "Crossbowman": ("biped", crossbowman), "Knight": ("biped_big", knight),
    "Goblin": ("biped", goblin), "GoblinShaman": ("biped", lambda: goblin(True)),
    "Skeleton": ("biped", skeleton), "Mummy": ("biped", mummy), "Yeti": ("biped_big", yeti),
    "Mushroom": ("blob", mushroom), "Acorn": ("blob", acorn), "Frostling": ("blob", frostling),
    "Ghost": ("floater", ghost), "Hedgehog": ("quad", hedgehog), "Scorpion": ("quad", scorpion),
    "Owl": ("bird", owl),
}


def make_rigs():
    return {
        "biped": R.biped("biped", L, 1.0),
        "biped_big": R.biped("biped_big", L, 1.3),
        "blob": R.blob("blob", L, 1.0),
        "floater": R.floater("floater", L, 1.0, lift=30),
        "quad": R.quad("quad", L, 1.0),
        "bird": R.bird("bird", L, 1.0),
    }


K = {"biped_big": 1.3}


def build():
    rigs = make_rigs()
    for r in rigs.values():
        r.write()
    for name, (rig_name, fn) in ENEMIES.items():
        parts = fn()
        k = K.get(rig_name, 1.0)
        attach = {}
        for slot, (doc, body) in parts.items():
            sprite = f"{name}_{slot}"
            if k != 1:
                body = f'<g transform="scale({k})">{body}</g>'
            point_sprite(ATLAS, sprite, doc, body)
            attach[slot] = sprite
        R.write_skin(name, rigs[rig_name], attach)


if __name__ == "__main__":
    build()
