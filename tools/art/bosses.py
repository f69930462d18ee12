"""The ten level bosses and the dungeon targets (feudal lord, gold runner, lamp; the goblin house
is a plain sprite). Bosses face left and are drawn at unit size, then scaled up by their rig's k
with the outline kept at 6 px."""

import math

import rig as R
from enemies import leg, arm, torso, sword, club, staff, L
from faces import eyes, dot_eyes, mouth, blush, shadow
from svgkit import (Doc, INK, point_sprite, canvas_sprite, circle_d, ellipse_d, poly_d, star_d, blob_d, rrect_d,
                    shade, tint, mix, fmt)

ATLAS = "Bosses"
KB = 1.6   # bosses
KD = 1.3   # dungeon targets


def D(tag, k):
    return Doc(tag, ow=6 / k)


def crown(doc, y=-70, w=30, gem="#ff5fb0"):
    d = f"M{-w} {y + 20}L{-w - 4} {y - 8}{-w / 2} {y + 6} 0 {y - 14} {w / 2} {y + 6} {w + 4} {y - 8} {w} {y + 20}Z"
    return doc.shaded(d, "#ffe066", "#ffa928", off=(-3, -3)) + doc.flat(circle_d(0, y + 10, 5), gem, stroke=doc.sw(4))


def brute_parts(tag, k, skin, dark, tunic, head_fn, weapon_fn=None, back_fn=None, boots=None, arm_col=None,
                body_fn=None):
    p = {}
    d = D(tag, k)
    p["shadow"] = (d, shadow(50))
    for s in ("legB", "legF"):
        d = D(tag + s, k)
        p[s] = (d, leg(d, dark if s == "legB" else skin, boots))
    if back_fn:
        d = D(tag + "back", k)
        p["back"] = (d, back_fn(d))
    d = D(tag + "body", k)
    p["body"] = (d, body_fn(d) if body_fn else torso(d, tunic, shade(tunic, 0.25)))
    d = D(tag + "head", k)
    p["head"] = (d, head_fn(d))
    d = D(tag + "armF", k)
    p["armF"] = (d, arm(d, arm_col or skin, width=12))
    d = D(tag + "armB", k)
    p["armB"] = (d, arm(d, shade(arm_col or skin, 0.15), hand=(10, 22), width=12))
    if weapon_fn:
        d = D(tag + "weapon", k)
        p["weapon"] = (d, weapon_fn(d))
    return p


def treant():
    bark, dark, leaf = "#9a6a48", "#6a4430", "#5fb85a"

    def head(d):
        h = d.shaded(blob_d(4, -62, 50, 36, 9, 0.14), leaf, "#3f8a4a", off=(-6, -6), hl="M-30-78Q-20-92 0-96")
        h += d.shaded("M-30 4Q-34-40-4-44Q26-44 28 4Z", bark, dark, off=(-4, -4))
        h += eyes(d, (-16, 6), -24, 5, 6, iris="#ffe066", angry=True, white=False)
        h += d.line("M-14-8Q-6-4 2-8", INK, d.sw(4))
        h += d.line("M-26-34L-18-28M10-36L16-30", dark, d.sw(3))
        h += d.flat(circle_d(28, -74, 7), "#ff5a64", stroke=d.sw(4))
        return h

    def body(d):
        b = d.shaded("M-30-46Q-40 0-28 10H28Q40 0 30-46Z", bark, dark, off=(-6, -5))
        b += d.line("M-16-40Q-20-16-12 4M8-42Q4-20 12 2", dark, d.sw(4))
        b += d.flat(ellipse_d(-2, -20, 8, 10), "#4a2c20", stroke=d.sw(4))
        return b

    def weapon(d):
        w = d.inked_line("M0 14L-10-46", dark, 10)
        w += d.inked_line("M-6-26L-24-40", dark, 6)
        w += d.shaded(blob_d(-26, -46, 14, 10, 6, 0.2), leaf, "#3f8a4a", off=(-2, -2))
        return w

    return brute_parts("tr", KB, bark, dark, bark, head, weapon, body_fn=body, arm_col=bark)


def knight_lord():
    def head(d):
        h = d.shaded("M-10-72Q-20-110 16-114Q4-96 10-72Z", "#8b45d8", off=(-2, -2))
        h += d.shaded("M-34 2V-40Q-34-76 2-76Q38-76 38-40V2Z", d.lin("#4a4a68", "#2a2a44"), "#1d1d30", off=(-5, -5),
                      hl="M-24-50Q-20-64-4-68")
        h += d.flat("M-34-42H26V-30H-34Z", "#120a1e", stroke=0)
        h += dot_eyes(d, (-22, -2), -36, 4, glow="#ff4a4a")
        h += crown(d, -80, 22, "#8b45d8")
        return h

    def back(d):
        return d.shaded("M-10-20Q34-24 44 34Q46 60 26 62Q14 44-6 50Z", "#8b45d8", "#5a2596", off=(-4, -3))

    def body(d):
        b = torso(d, "#4a4a68", "#2a2a44", "M-32-48Q-42 6-24 10H24Q42 6 32-48Z")
        b += d.flat("M-32-10H32V2H-32Z", "#ffc83a", stroke=d.sw(5))
        b += d.flat(star_d(0, -30, 12, 5), "#ffc83a", stroke=d.sw(4))
        return b

    def weapon(d):
        return sword(d, blade="#ff9a8a", guard="#ffc83a", length=96)

    return brute_parts("kl", KB, "#6a6a88", "#3a3a54", "#4a4a68", head, weapon, back, boots="#2a2a44",
                       arm_col="#5a5a78", body_fn=body)


def goblin_king():
    skin, dark = "#7fc46a", "#4f9a4a"

    def head(d):
        h = d.shaded("M-24-40L-76-60-36-18ZM22-40L68-64 34-16Z", skin, dark, off=(-3, -3))
        h += d.shaded("M-38-24Q-38-68 0-68Q38-68 38-24Q38 6 0 6Q-38 6-38-24Z", skin, dark, off=(-5, -5),
                      hl="M-26-46Q-20-58-6-60")
        h += eyes(d, (-16, 10), -32, 6, 7, iris="#c0303e", angry=True)
        h += mouth(d, -4, -12, 22, "grin")
        h += crown(d, -74, 28)
        return h

    def body(d):
        b = d.shaded("M-36-40Q-50 12-24 12H24Q50 12 36-40Z", "#c0303e", "#8e1430", off=(-6, -5))
        b += d.shaded(ellipse_d(-2, -12, 24, 20), skin, dark, off=(-3, -3))
        b += d.flat("M-38-4H38V6H-38Z", "#ffc83a", stroke=d.sw(5))
        return b

    return brute_parts("gk", KB, skin, dark, "#c0303e", head, lambda d: club(d, "#8a5a3a"), body_fn=body)


def yeti_boss():
    fur, dark, face = "#f4fbff", "#bcd8ee", "#5f9ae0"

    def head(d):
        h = d.shaded("M-30-46Q-62-62-58-96Q-48-70-22-62ZM22-50Q54-66 52-100Q64-68 30-40Z", "#8ab8e0", "#5f8ac0",
                     off=(-3, -3))
        h += d.shaded(blob_d(0, -28, 40, 34, 9, 0.1), fur, dark, off=(-5, -5), hl="M-24-46Q-18-58-4-60")
        h += d.shaded("M-30-26Q-30-48-4-48Q20-48 20-26Q20-6-4-6Q-30-6-30-26Z", face, shade(face, 0.2), off=(-3, -3))
        h += eyes(d, (-18, 4), -30, 5, 6, iris="#ff4a4a", angry=True)
        h += mouth(d, -6, -18, 18, "teeth")
        return h

    def body(d):
        b = d.shaded(blob_d(0, -22, 42, 38, 10, 0.08), fur, dark, off=(-6, -6))
        b += d.shaded(ellipse_d(-4, -18, 22, 24), face, shade(face, 0.2), off=(-3, -3))
        return b

    return brute_parts("yb", KB, fur, dark, fur, head, body_fn=body, arm_col=fur)


def ogre():
    skin, dark = "#d9a070", "#b07848"

    def head(d):
        h = d.shaded("M-40-22Q-42-70 0-70Q40-70 40-22Q40 8 0 8Q-40 8-40-22Z", skin, dark, off=(-5, -5),
                     hl="M-28-46Q-22-60-6-62")
        h += d.flat("M-38-36L-50-44-40-24ZM34-40L46-48 40-24Z", skin)
        h += eyes(d, (-14,), -38, 7, 8, iris="#2b1738", angry=False)
        h += d.line("M-30-50L4-46", INK, d.sw(7))
        h += d.flat("M-24-12Q-4 0 16-12V-4Q-4 10-24-4Z", "#7a2a3a", stroke=d.sw(4))
        h += d.flat("M-20-10L-16-22-12-10ZM8-10L12-22 16-10Z", "#fff6e2", stroke=d.sw(3))
        return h

    def body(d):
        b = d.shaded("M-38-44Q-52 14-24 12H24Q52 14 38-44Z", skin, dark, off=(-6, -5))
        b += d.flat("M-38-4Q0 10 38-4V10H-38Z", "#7a5a3a")
        b += d.line("M-20-40Q0-20 26-40", dark, d.sw(3))
        return b

    def weapon(d):
        w = d.shaded("M-8 12L-16-52Q-20-84 0-88Q20-84 14-52L8 12Z", "#8a6a5a", "#5a4030", off=(-3, -3))
        w += d.flat("M-22-60H22V-48H-22Z", "#9fb2d0", stroke=d.sw(5))
        return f'<g transform="rotate(-14)">{w}</g>'

    return brute_parts("og", KB, skin, dark, skin, head, weapon, body_fn=body)


def golem():
    stone, dark, rune = "#9a92b4", "#6e6688", "#5fe0d4"

    def head(d):
        h = d.shaded("M-30 0L-36-44-14-62H16L34-44 30 0Z", stone, dark, off=(-5, -5), hl="M-26-40L-12-54")
        h += d.flat("M-28-34H24V-22H-28Z", "#2b2440", stroke=0)
        h += dot_eyes(d, (-16, 8), -28, 4, glow=rune)
        h += d.line("M4-56L10-44M-20-10L-8-4", dark, d.sw(3))
        return h

    def body(d):
        b = d.shaded("M-40-48L-46-6-30 10H30L44-6 40-48Z", stone, dark, off=(-6, -5))
        b += d.flat(poly_d([(0, -36), (12, -22), (0, -8), (-12, -22)]), rune, stroke=d.sw(4))
        b += d.line("M-30-40L-20-30M24-16L32-4", dark, d.sw(3))
        b += f'<circle cx="0" cy="-22" r="22" fill="{d.radial(rune, rune, 0.5, 0)}"/>'
        return b

    def armf(d):
        a = d.shaded("M-8-8L8-6 4 14-14 18Z", stone, dark, off=(-2, -2))
        a += d.shaded("M-30 6L-10 4-8 28-32 30Z", stone, dark, off=(-3, -3))
        return a

    p = brute_parts("gl", KB, stone, dark, stone, head, body_fn=body, arm_col=stone)
    d = D("glarmF", KB)
    p["armF"] = (d, armf(d))
    return p


def lich():
    bone, dark, robe = "#f4ecdc", "#cfc2a8", "#3a2a6a"

    def parts():
        p = {}
        d = D("li", KB)
        p["shadow"] = (d, shadow(40))
        d = D("liback", KB)
        p["back"] = (d, d.shaded("M-10-30Q30-20 44 30Q50 60 30 58Q20 40 0 44Z", "#2a1f54", off=(-4, -3)))
        d = D("libody", KB)
        b = d.shaded("M-26-46Q-40 10-36 34Q-20 24-10 36Q2 24 14 36Q26 24 36 32Q40 0 26-46Z", robe, "#241a48",
                     off=(-6, -5))
        b += d.flat("M-12-46L0-20 12-46Z", "#8b45d8", stroke=d.sw(4))
        b += d.flat("M-28-44Q0-34 28-44L24-36Q0-28-24-36Z", "#ffc83a", stroke=d.sw(4))
        p["body"] = (d, b)
        d = D("lihead", KB)
        h = d.shaded("M-34 4Q-40-60 0-64Q40-60 34 4Z", "#2a1f54", "#1a1238", off=(-4, -4))
        h += d.shaded("M-24-10Q-30-52 0-52Q28-52 24-10L18-4V6H-18V-4Z", bone, dark, off=(-4, -4))
        h += f'<ellipse cx="-12" cy="-30" rx="8" ry="9" fill="{INK}"/><ellipse cx="8" cy="-30" rx="7" ry="9" fill="{INK}"/>'
        h += dot_eyes(d, (-12, 8), -30, 3, glow="#7cff6a")
        h += d.line("M-12 0V6M-4 0V6M4 0V6M12 0V6", INK, d.sw(3))
        h += crown(d, -72, 22, "#7cff6a")
        p["head"] = (d, h)
        d = D("liarmF", KB)
        p["armF"] = (d, d.inked_line("M0 0L-18 14", robe, 12) + d.flat(circle_d(-20, 16, 6), bone, stroke=d.sw(4)))
        d = D("liarmB", KB)
        p["armB"] = (d, d.inked_line("M0 0L12 20", "#241a48", 12))
        d = D("liweapon", KB)
        p["weapon"] = (d, staff(d, "#7cff6a", "#7cff6a") + d.flat("M-16-96L-4-110 8-96", "none", stroke=d.sw(5)))
        return p

    return parts()


def witch():
    skin, robe, hat = "#b8e0a0", "#6a3aa8", "#4a2a7a"
    p = {}
    d = D("wi", KB)
    p["shadow"] = (d, shadow(44))
    d = D("wiback", KB)
    br = d.inked_line("M-60 10L60-10", "#9a6a48", 8)
    br += d.shaded("M52-20L86-34 92-6 84 20 54 2Z", "#e0b860", "#b8903a", off=(-3, -3))
    br += d.line("M60-14L86-22M60-4L88-6M58 2L82 12", "#b8903a", d.sw(3))
    p["back"] = (d, br)
    d = D("wibody", KB)
    b = d.shaded("M-24-46Q-36 0-30 16Q0 24 30 16Q36 0 24-46Z", robe, shade(robe, 0.25), off=(-6, -5))
    b += d.flat("M-28 6Q0 14 28 6", "none", stroke=d.sw(4))
    p["body"] = (d, b)
    d = D("wihead", KB)
    h = d.shaded("M-60-34Q0-50 56-34Q0-24-60-34Z", hat, shade(hat, 0.3), off=(-3, -3))
    h += d.shaded("M-34-36L10-118 24-100 32-38Z", hat, shade(hat, 0.3), off=(-4, -4))
    h += d.flat("M-30-46H30V-38H-30Z", "#ffc83a", stroke=d.sw(4))
    h += d.shaded("M-30 0Q-36-40 0-40Q32-40 28 0Q0 10-30 0Z", skin, shade(skin, 0.2), off=(-4, -4))
    h += d.flat("M-34-6L-48 2-34 6Z", skin, stroke=d.sw(4))
    h += eyes(d, (-16, 6), -20, 5, 6, iris="#8b45d8", angry=True)
    h += mouth(d, -6, -6, 14, "grin")
    h += d.shaded("M-60-36Q-70-10-56 10Q-40-20-34-30ZM28-34Q46-10 40 14Q30-14 24-28Z", "#ff7a3a", off=(-2, -2))
    p["head"] = (d, h)
    d = D("wiarmF", KB)
    p["armF"] = (d, arm(d, robe, fist=skin, width=11))
    d = D("wiarmB", KB)
    p["armB"] = (d, arm(d, shade(robe, 0.2), hand=(10, 20), fist=skin, width=11))
    d = D("wiweapon", KB)
    w = d.inked_line("M4 30L-6-40", "#7a4a2a", 6)
    w += d.flat(star_d(-7, -48, 14, 6), "#ffe066", stroke=d.sw(4))
    w += f'<circle cx="-7" cy="-48" r="26" fill="{d.radial("#fff6c0", "#ffe066", 0.6, 0)}"/>'
    p["weapon"] = (d, w)
    return p


def sand_worm():
    skin, dark, belly = "#e0b070", "#b88040", "#f4d8a0"
    p = {}
    d = D("sw", KB)
    p["shadow"] = (d, shadow(54))
    for i in range(4):
        d = D(f"swseg{i}", KB)
        r = 30 - i * 2
        seg = d.shaded(ellipse_d(0, -18, r, 22), skin, dark, off=(-5, -5))
        seg += d.flat(f"M{-r + 6} -18Q0 -6 {r - 6} -18", "none", stroke=d.sw(3))
        seg += d.flat(ellipse_d(-r * 0.5, -18, 7, 12), belly, stroke=d.sw(3))
        p[f"seg{i}"] = (d, seg)
    d = D("swjaw", KB)
    p["jaw"] = (d, d.shaded("M4-4Q-30 0-44 16Q-20 18 6 10Z", dark, shade(dark, 0.2), off=(-2, -2))
               + d.flat("M-40 12L-36 4-32 12ZM-28 14L-24 6-20 14Z", "#fff6e2", stroke=d.sw(3)))
    d = D("swhead", KB)
    h = d.shaded("M30-10Q32-56-6-58Q-44-56-50-12Q-20-4 30-10Z", skin, dark, off=(-5, -5), hl="M-30-36Q-22-48-6-50")
    h += d.flat("M-50-12Q-20-4 30-10V0Q-20 4-50-2Z", "#7a2a3a", stroke=d.sw(4))
    h += d.flat("M-46-10L-42-2-38-10ZM-34-8L-30 0-26-8ZM-22-7L-18 1-14-7Z", "#fff6e2", stroke=d.sw(3))
    h += eyes(d, (-22, -2), -32, 5, 6, iris="#ff4a4a", angry=True)
    h += d.flat("M-10-56L-4-72 4-56ZM8-54L18-68 20-50Z", "#b88040", stroke=d.sw(4))
    p["head"] = (d, h)
    d = D("swmound", KB)
    p["mound"] = (d, d.shaded("M-70 2Q-50-26 0-24Q50-26 70 2Z", "#f3cf8e", "#dba566", off=(-4, -4), stroke=d.sw(4))
                 + "".join(d.flat(circle_d(x, y, 4), "#dba566", stroke=0) for x, y in ((-40, -6), (22, -10), (48, -4))))
    return p


def dragon():
    scale_c, dark, belly, wing = "#e8524a", "#b02a3a", "#ffd070", "#8e1430"
    p = {}
    d = D("dr", KB)
    p["shadow"] = (d, shadow(64))
    for s in ("legBB", "legFB", "legBF", "legFF"):
        d = D("dr" + s, KB)
        col = dark if s.endswith("B") else scale_c
        p[s] = (d, d.shaded("M-8-8V16Q-16 20-14 24H8V-8Z", col, off=(-2, -2))
                + d.flat("M-14 24L-18 28M-8 24L-10 29", "none", stroke=d.sw(3)))
    for s, col in (("wingB", shade(wing, 0.2)), ("wingF", wing)):
        d = D("dr" + s, KB)
        wg = d.shaded("M0 0Q20-60 70-70Q56-50 64-36Q46-40 44-20Q30-26 24-6Z", col, shade(col, 0.25), off=(-4, -4))
        wg += d.line("M4-4Q30-50 64-64M8-2L44-22", tint(col, 0.3), d.sw(3))
        p[s] = (d, wg)
    d = D("drtail", KB)
    p["tail"] = (d, d.inked_line("M0 0Q30 4 46-14", scale_c, 14) + d.flat("M40-10L64-24 52 2Z", "#ffc83a"))
    d = D("drbody", KB)
    b = d.shaded(ellipse_d(0, -4, 44, 24), scale_c, dark, off=(-5, -5), hl="M-30-14Q-20-24-2-26")
    b += d.shaded(ellipse_d(-8, 6, 30, 12), belly, "#e8a848", off=(-2, -2))
    b += d.flat("M-12-26L-6-38 0-26ZM6-28L12-40 18-28ZM24-24L30-34 34-20Z", "#ffc83a", stroke=d.sw(4))
    p["body"] = (d, b)
    d = D("drhead", KB)
    h = d.inked_line("M8 10Q0-16-12-22", scale_c, 18)
    h += d.shaded("M-50-14Q-52-38-20-42Q4-44 8-22Q6-2-20 0Q-40 2-50-14Z", scale_c, dark, off=(-4, -4),
                  hl="M-34-32Q-24-40-10-40")
    h += d.shaded("M-2-40L10-62 4-34ZM-16-42L-16-64-8-40Z", "#fff0cf", "#e0c89a", off=(-2, -2))
    h += eyes(d, (-20,), -26, 5, 6, iris="#ffe066", angry=True)
    h += d.flat(circle_d(-46, -18, 2.5), INK, stroke=0)
    h += d.line("M-50-8Q-36-4-24-8", INK, d.sw(4))
    p["head"] = (d, h)
    return p


def feudal_lord():
    def head(d):
        h = d.shaded("M-34-20Q-36-62 0-62Q36-62 34-20Q34 6 0 6Q-34 6-34-20Z", "#ffd2b0", "#f0b890", off=(-5, -5))
        h += d.shaded("M-40-40Q-44-72 0-74Q44-72 40-40Q20-52 0-50Q-20-52-40-40Z", "#4a2a1a", off=(-3, -3))
        h += eyes(d, (-14, 8), -30, 5, 6, angry=True)
        h += d.shaded("M-22-10Q-10-18 0-12Q10-18 18-10Q10-4 0-8Q-10-4-22-10Z", "#4a2a1a", off=(-2, -2))
        h += crown(d, -80, 26, "#3d94f0")
        return h

    def back(d):
        return d.shaded("M-10-24Q34-28 44 30Q46 56 26 58Q14 40-6 46Z", "#c0303e", "#8e1430", off=(-4, -3))

    def body(d):
        b = d.shaded("M-36-46Q-50 10-26 12H26Q50 10 36-46Z", "#3d7fe0", "#2a5cb0", off=(-6, -5))
        b += d.flat("M-10-46H10V12H-10Z", "#ffc83a", stroke=d.sw(4))
        b += d.flat("M-38-6H38V4H-38Z", "#5a3a2a", stroke=d.sw(4))
        b += d.flat("M-40-48Q0-34 40-48L36-38Q0-24-36-38Z", "#f4f8ff", stroke=d.sw(4))
        return b

    def weapon(d):
        w = d.inked_line("M0 30V-60", "#ffc83a", 6)
        w += d.shaded(circle_d(0, -70, 12), "#3d94f0", off=(-3, -3))
        w += crown(d, -88, 12)
        return w

    return brute_parts("fl", KD, "#ffd2b0", "#f0b890", "#3d7fe0", head, weapon, back, boots="#4a2a1a",
                       arm_col="#3d7fe0", body_fn=body)


def gold_runner():
    """A goblin thief with a sack of gold, running off; faces right (he flees)."""
    skin, dark = "#a8d060", "#78a040"
    p = {}
    d = D("gr", KD)
    p["shadow"] = (d, shadow(40))
    for s in ("legB", "legF"):
        d = D("gr" + s, KD)
        p[s] = (d, d.shaded("M7-8V20Q16 21 17 27Q16 31 6 31H-8V-8Z", dark if s == "legB" else skin, off=(-3, -3)))
    d = D("grback", KD)
    sack = d.shaded(blob_d(-6, -22, 30, 28, 7, 0.1), "#c9a060", "#a07838", off=(-5, -5), hl="M-24-34Q-18-44-6-46")
    sack += d.flat("M-10-50Q-4-44 4-50L0-44Z", "#a07838", stroke=d.sw(4))
    sack += "".join(d.flat(circle_d(x, y, 7), d.fill("gold"), stroke=d.sw(4)) for x, y in ((-12, -52), (4, -56), (-2, -48)))
    p["back"] = (d, sack)
    d = D("grbody", KD)
    b = torso(d, "#5a3a8a", "#3a2360", "M-28-40Q-36 8-20 10H20Q36 8 28-40Z")
    b += d.flat("M-28 0H28V8H-28Z", "#ffc83a", stroke=d.sw(4))
    p["body"] = (d, b)
    d = D("grhead", KD)
    h = d.shaded("M-22-40L-62-58-34-18ZM24-40L70-56 36-20Z", skin, dark, off=(-3, -3))
    h += d.shaded("M-36-24Q-36-66 0-66Q36-66 36-24Q36 4 0 4Q-36 4-36-24Z", skin, dark, off=(-5, -5),
                  hl="M-24-44Q-18-56-4-58")
    h += d.flat("M-34-30H34V-20H-34Z", "#2b1738", stroke=0)
    h += '<circle cx="-8" cy="-25" r="3" fill="#fff"/><circle cx="18" cy="-25" r="3" fill="#fff"/>'
    h += mouth(d, 8, -10, 14, "o")
    p["head"] = (d, h)
    d = D("grarmF", KD)
    p["armF"] = (d, arm(d, skin, hand=(20, 14)))
    d = D("grarmB", KD)
    p["armB"] = (d, arm(d, dark, hand=(-10, -20)))
    return p


def lamp():
    gold, dark = "#ffc83a", "#d9821a"
    p = {}
    d = D("la", KD)
    p["shadow"] = (d, shadow(40))
    d = D("laback", KD)
    smoke = d.shaded(blob_d(20, -40, 26, 34, 10, 0.1), "#c9a0ff", "#9a6ae0", off=(-4, -4))
    smoke += d.shaded(blob_d(34, -84, 18, 20, 9, 0.1), "#d9b8ff", "#9a6ae0", off=(-3, -3))
    p["back"] = (d, f'<g opacity="0.9">{smoke}</g>')
    d = D("labody", KD)
    b = d.shaded("M-46-10Q-40 14 0 14Q40 14 46-10Q30-34 0-34Q-30-34-46-10Z", gold, dark, off=(-6, -5),
                 hl="M-30-20Q-20-30 0-31")
    b += d.shaded("M40-14Q70-20 80-42Q72-22 46-2Z", gold, dark, off=(-2, -2))
    b += d.inked_line("M-44-14Q-70-18-64 6Q-60 14-42 4", gold, 6)
    b += d.shaded("M-24 14H24L16 26H-16Z", dark, shade(dark, 0.2), off=(-2, -2))
    b += d.flat(ellipse_d(0, -2, 8, 6), "#5fe0d4", stroke=d.sw(4))
    p["body"] = (d, b)
    d = D("lahead", KD)
    h = d.shaded("M-24 6Q-24-22 0-22Q24-22 24 6Z", gold, dark, off=(-3, -3))
    h += d.flat(circle_d(0, -26, 6), "#5fe0d4", stroke=d.sw(4))
    h += eyes(d, (-10, 8), -4, 4, 5, look=-1)
    h += mouth(d, -2, 4, 8, "smile")
    p["head"] = (d, h)
    return p


def goblin_house():
    """The house of the goblin village: a sprite of its own, door at the bottom centre."""
    doc = Doc("gh")
    body = shadow(130, 22)
    body += doc.shaded("M-110 0V-120H110V0Z", "#a07848", "#7a5432", off=(-8, -6))
    body += doc.line("M-110-90H110M-110-60H110M-110-30H110", "#7a5432", 3)
    body += doc.shaded("M-130-110L0-230 130-110Z", "#6aa84a", "#4a8a3a", off=(-8, -8), hl="M-90-120L-10-196")
    body += "".join(doc.line(f"M{x}-{y}L{x + 24}-{y - 14}", "#4a8a3a", 3) for x, y in ((-60, 140), (10, 170), (40, 130)))
    body += doc.shaded("M-34 0V-64Q-34-92 0-92Q34-92 34-64V0Z", "#5a3a2a", "#3a2418", off=(-4, -4))
    body += doc.flat(circle_d(20, -40, 5), "#ffc83a", stroke=4)
    body += doc.shaded(rrect_d(-92, -100, 42, 40, 8), "#ffe08a", "#ffc04a", off=(-3, -3))
    body += doc.line("M-71-100V-60M-92-80H-50", INK, 4)
    body += doc.shaded(rrect_d(54, -100, 40, 40, 8), "#ffe08a", "#ffc04a", off=(-3, -3))
    body += doc.flat("M44-200V-250H74V-180Z", "#8a7a9c")
    body += f'<g opacity="0.6"><circle cx="62" cy="-268" r="12" fill="#e6e0f0"/><circle cx="74" cy="-292" r="16" fill="#e6e0f0"/></g>'
    body += doc.flat("M-20-112L0-150 20-112Z", "#ff5a64", stroke=4) + doc.flat(circle_d(0, -124, 6), "#ffe066", stroke=3)
    point_sprite("Dungeon", "GoblinHouse", doc, body)


BOSSES = {
    "BossTreant": ("brute", treant), "BossKnightLord": ("brute", knight_lord), "BossGoblinKing": ("brute", goblin_king),
    "BossLich": ("boss_floater", lich), "BossYeti": ("brute", yeti_boss), "BossSandWorm": ("worm", sand_worm),
    "BossOgre": ("brute", ogre), "BossDragon": ("dragon", dragon), "BossGolem": ("brute", golem),
    "BossWitch": ("boss_floater", witch),
    "FeudalLord": ("lord", feudal_lord), "GoldRunner": ("runner", gold_runner), "Lamp": ("lamp", lamp),
}

RIG_K = {"brute": KB, "boss_floater": KB, "worm": KB, "dragon": KB, "lord": KD, "runner": KD, "lamp": KD}


def make_rigs():
    return {
        "brute": R.biped("brute", L, KB),
        "boss_floater": R.floater("boss_floater", L, KB, lift=34),
        "worm": R.worm("worm", L, KB),
        "dragon": R.quad("dragon", L, KB, winged=True),
        "lord": R.biped("lord", L, KD),
        "runner": R.biped("runner", 1, KD),
        "lamp": R.floater("lamp", L, KD, lift=40),
    }


def build():
    rigs = make_rigs()
    for r in rigs.values():
        r.write()
    for name, (rig_name, fn) in BOSSES.items():
        parts = fn()
        k = RIG_K[rig_name]
        atlas = "Dungeon" if name in ("FeudalLord", "GoldRunner", "Lamp") else ATLAS
        attach = {}
        for slot, (doc, body) in parts.items():
            sprite = f"{name}_{slot}"
            point_sprite(atlas, sprite, doc, f'<g transform="scale({k})">{body}</g>')
            attach[slot] = sprite
        R.write_skin(name, rigs[rig_name], attach)
    goblin_house()


if __name__ == "__main__":
    build()
