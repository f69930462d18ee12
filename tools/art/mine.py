"""The dig grid's tiles: two rock sets, 200 (hard blue stone, cracked by the first hoe) and 300
(earth), each in the six shapes the grid turns to join same-kind neighbours, plus the dug floor,
the fog, the markers and the small room.

Shapes at no turn, by the sides where the rock runs on into a neighbour (the grid's Bottom is the
screen's bottom): _0 none, _4 left, _2 left and right, _3 bottom and left, _1 left, top and bottom,
_5 all four. Turned 90 degrees counter-clockwise a left side becomes a bottom side, and so on, which
is how the grid gets every other case. A side that runs on is filled to the edge with no outline,
so two tiles meet as one rock."""

import random

from svgkit import Doc, INK, canvas_sprite, circle_d, ellipse_d, rrect_d, blob_d, star_d, shade, tint, fmt

T = 160
INSET = 12
RADIUS = 34
OPEN = {0: "", 4: "L", 2: "LR", 3: "BL", 1: "LTB", 5: "LTRB"}
SETS = {"200": ("#8a9ac8", "#6a78a8", "#b8c4e8"), "300": ("#b07a4a", "#8a5a36", "#d8a070")}


def shape(sides, inset):
    """A rounded square whose open sides run past the tile's edge (so their outline falls outside)."""
    out = -10
    l = out if "L" in sides else inset
    r = T - (out if "R" in sides else inset)
    t = out if "T" in sides else inset
    b = T - (out if "B" in sides else inset)

    def rad(a, c):
        return 0 if (a in sides or c in sides) else RADIUS

    tl, tr, br, bl = rad("T", "L"), rad("T", "R"), rad("B", "R"), rad("B", "L")
    return (f"M{l + tl} {t}H{r - tr}Q{r} {t} {r} {t + tr}V{b - br}Q{r} {b} {r - br} {b}"
            f"H{l + bl}Q{l} {b} {l} {b - bl}V{t + tl}Q{l} {t} {l + tl} {t}Z")


def tile(set_name, n):
    base, dark, light = SETS[set_name]
    sides = OPEN[n]
    doc = Doc(f"m{set_name}{n}")
    d = shape(sides, INSET)
    body = doc.flat(d, base)
    body += f'<path d="{shape(sides, INSET + 9)}" fill="none" stroke="{light}" stroke-width="4" opacity="0.55"/>'
    rnd = random.Random(int(set_name) + n)
    for _ in range(5):
        x, y = rnd.uniform(40, 120), rnd.uniform(40, 120)
        if set_name == "200":
            body += doc.line(f"M{fmt(x)} {fmt(y)}l{fmt(rnd.uniform(-14, 14))} {fmt(rnd.uniform(6, 14))}", dark, 4)
        else:
            body += f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rnd.uniform(5, 10))}" ry="{fmt(rnd.uniform(4, 7))}" fill="{dark}"/>'
    canvas_sprite("Mine", f"Mine_{set_name}_{n}", T, T, doc, body)


def extras():
    doc = Doc("mbg")
    body = f'<rect width="{T}" height="{T}" fill="#4a3040"/>'
    body += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3a2434"/>' for x, y, r in ((50, 60, 6), (110, 100, 8), (80, 130, 4)))
    canvas_sprite("Mine", "Mine_Bg", T, T, doc, body)
    doc = Doc("mfog")
    body = f'<rect width="{T}" height="{T}" fill="#1d1030" opacity="0.88"/>'
    body += f'<path d="M30 90Q60 60 90 80T140 70" fill="none" stroke="#3a2763" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
    canvas_sprite("Mine", "Mine_Fog", T, T, doc, body)
    for name, col, mark in (("Mine_MarkGreen", "#7cff6a", "M52 82L70 100 108 60"), ("Mine_MarkRed", "#ff4a5a", "M56 56L104 104M104 56L56 104")):
        doc = Doc(name)
        body = f'<path d="{rrect_d(6, 6, 148, 148, 30)}" fill="{col}" fill-opacity="0.18" stroke="{INK}" stroke-width="14"/>'
        body += f'<path d="{rrect_d(6, 6, 148, 148, 30)}" fill="none" stroke="{col}" stroke-width="7"/>'
        body += doc.line(mark, INK, 18) + doc.line(mark, col, 9)
        canvas_sprite("Mine", name, T, T, doc, body)
    # The drill's column and the bomb's diamond stretch a frame and keep their sign upright and whole.
    for name, col, mark in (("Mine_MarkGreenFrame", "#7cff6a", None), ("Mine_MarkRedFrame", "#ff4a5a", None),
                            ("Mine_MarkTick", "#7cff6a", "M52 82L70 100 108 60"),
                            ("Mine_MarkCross", "#ff4a5a", "M56 56L104 104M104 56L56 104")):
        doc = Doc(name)
        if mark is None:
            body = f'<path d="{rrect_d(6, 6, 148, 148, 30)}" fill="{col}" fill-opacity="0.18" stroke="{INK}" stroke-width="14"/>'
            body += f'<path d="{rrect_d(6, 6, 148, 148, 30)}" fill="none" stroke="{col}" stroke-width="7"/>'
            canvas_sprite("Mine", name, T, T, doc, body, slice_=(44, 44, 44, 44))
        else:
            canvas_sprite("Mine", name, T, T, doc, doc.line(mark, INK, 18) + doc.line(mark, col, 9))
    # The small room: a hollow in the rock with a lit door, a lantern and a little chest.
    doc = Doc("mroom")
    body = doc.flat(rrect_d(8, 8, 144, 144, 40), "#6a4a3a")
    body += doc.flat("M28 150V78Q28 40 80 40Q132 40 132 78V150Z", "#ffd88a", stroke=5)
    body += f'<path d="M28 150V78Q28 40 80 40Q132 40 132 78V150Z" fill="{doc.radial("#fff6c0", "#ffb040", 0.7, 0.1)}"/>'
    body += doc.flat("M56 150V96Q56 80 80 80Q104 80 104 96V150Z", "#8a5a3a", stroke=5)
    body += doc.flat(circle_d(96, 118, 4), "#ffe066", stroke=3)
    body += doc.line("M36 60H60", "#5a3a2a", 4) + doc.flat("M40 62H56V80H40Z", "#ffe066", stroke=4)
    body += doc.flat("M108 132H132V150H108Z", "#c0703a", stroke=4)
    canvas_sprite("Mine", "Mine_SmallRoom", T, T, doc, body)


def build():
    for s in SETS:
        for n in OPEN:
            tile(s, n)
    extras()


if __name__ == "__main__":
    build()
