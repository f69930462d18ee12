"""The battle maps: six level maps and four dungeon maps, 1472 px (20.45 world units) wide, each
repeating without a seam. Ridges are sums of whole cycles over the width, and every prop near an
edge is drawn again one width over, so the right edge meets the left.

Layers from far to near are mixed toward the sky's haze so that they pale with distance, and only
the nearest layer has outlines, softer than the fighters'. The ground line where the fighters'
feet are is GROUND px above the bottom; the sprite's pivot sits on it at the left edge."""

import math
import random

from svgkit import Doc, INK, write, svg_text, ellipse_d, circle_d, rrect_d, poly_d, blob_d, star_d, mix, shade, tint, fmt

W = 1472
H = 1120
GROUND = 300
GY = H - GROUND          # the ground line, y down
ROAD_TOP = GY - 130
ROAD_BOTTOM = GY + 150


def ridge(base, waves, bottom=H, step=16):
    """A closed band whose top edge is base + sum of sines; waves are (amplitude, cycles, phase)."""
    pts = []
    for x in range(0, W + step, step):
        y = base + sum(a * math.sin(2 * math.pi * c * x / W + p) for a, c, p in waves)
        pts.append((x, y))
    d = f"M-4 {fmt(bottom)}L-4 {fmt(pts[0][1])}"
    for x, y in pts:
        d += f"L{fmt(x)} {fmt(y)}"
    d += f"L{W + 4} {fmt(pts[-1][1])}L{W + 4} {fmt(bottom)}Z"
    return d


def ridge_y(base, waves, x):
    return base + sum(a * math.sin(2 * math.pi * c * x / W + p) for a, c, p in waves)


def wrapped(x, width, draw):
    """Draw a prop at x, and again one map width over when it crosses an edge."""
    out = draw(x)
    if x - width < 0:
        out += draw(x + W)
    if x + width > W:
        out += draw(x - W)
    return out


def peaks(base, count, height, seed, spread=1.0):
    rnd = random.Random(seed)
    pts = [(-4, H)]
    xs = sorted(rnd.uniform(0, W) for _ in range(count))
    # Periodic: the first peak is repeated one width over.
    n = len(xs)
    for i in range(n):
        pass
    pts = []
    coords = []
    for i, x in enumerate(xs):
        coords.append((x, base - height * rnd.uniform(0.55, 1.0) * spread))
        nx = xs[(i + 1) % n] + (W if i == n - 1 else 0)
        coords.append(((x + nx) / 2, base - height * rnd.uniform(0.05, 0.3)))
    # Close the loop across the seam.
    first = coords[0]
    last_valley = coords[-1]
    seq = [(last_valley[0] - W, last_valley[1])] + coords + [(first[0] + W, first[1])]
    d = f"M{fmt(seq[0][0])} {H}"
    for x, y in seq:
        d += f"L{fmt(x)} {fmt(y)}"
    d += f"L{fmt(seq[-1][0])} {H}Z"
    return d, coords


# -- props -------------------------------------------------------------------------------------------

def tree(doc, x, y, s, leaf, trunk, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-14 0L-9-90H9L14 0Z" fill="{trunk}"{st}/>'
            f'<path d="M-70-84Q-104-130-60-158Q-54-214 4-208Q60-212 66-158Q106-128 70-84Q0-58-70-84Z" fill="{leaf}"{st}/>'
            f'<path d="M-56-146Q-46-198 4-194Q40-196 50-164Q10-178-4-150Q-30-164-56-146Z" fill="{tint(leaf, 0.3)}"/></g>')


def pine(doc, x, y, s, leaf, trunk, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-10 0V-40H10V0Z" fill="{trunk}"{st}/>'
            f'<path d="M-70-30L0-240 70-30Z" fill="{leaf}"{st}/>'
            f'<path d="M-30-150L0-240 20-160Q0-170-30-150Z" fill="{tint(leaf, 0.25)}"/></g>')


def dead_tree(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-12 0L-6-80-40-130-34-134 0-96 4-150 12-150 10-90 44-120 48-114 12-70 14 0Z" fill="{col}"{st}/></g>')


def bush(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="{blob_d(0, -26, 50, 30, 6, 0.14)}" fill="{col}"{st}/>'
            f'<path d="{blob_d(-12, -36, 24, 12, 5, 0.1)}" fill="{tint(col, 0.3)}"/></g>')


def rock(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-40 0L-30-30-6-44 26-36 42 0Z" fill="{col}"{st}/><path d="M-26-28L-6-40 8-36-14-24Z" fill="{tint(col, 0.3)}"/></g>')


def castle(doc, x, y, s, col, window):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-70 0V-90H-84L-60-140-36-90H-48V-70H-20V-130H-34L0-200 34-130H20V-70H48V-90H36L60-140 84-90H70V0Z" fill="{col}"/>'
            f'<path d="M-5-110h10v20h-10ZM-64-64h8v14h-8ZM56-64h8v14h-8Z" fill="{window}"/></g>')


def tomb(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-24 0V-50Q-24-74 0-74Q24-74 24-50V0Z" fill="{col}"{st}/>'
            f'<path d="M-8-52H8M0-62V-36" stroke="{shade(col, 0.3)}" stroke-width="5" stroke-linecap="round"/></g>')


def cactus(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-12 0V-110Q-12-124 0-124Q12-124 12-110V0ZM12-50H30V-80Q30-90 38-90Q46-90 46-80V-44Q46-34 36-34H12ZM-12-64H-30V-84Q-30-94-38-94Q-46-94-46-84V-56Q-46-48-38-48H-12Z" fill="{col}"{st}/></g>')


def pyramid(doc, x, y, s, col):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-160 0L0-150 160 0Z" fill="{col}"/><path d="M0-150L160 0H40Z" fill="{shade(col, 0.12)}"/></g>')


def hut(doc, x, y, s, wall, roof, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-50 0V-60H50V0Z" fill="{wall}"{st}/><path d="M-66-54L0-120 66-54Z" fill="{roof}"{st}/>'
            f'<path d="M-14 0V-34Q-14-44 0-44Q14-44 14-34V0Z" fill="{shade(wall, 0.4)}"/></g>')


def banner_post(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-4 0V-160H4V0Z" fill="#8a6a5a"{st}/><path d="M4-156H50V-96L27-108 4-96Z" fill="{col}"{st}/></g>')


def lantern(doc, x, y, s, glow):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<circle cy="-100" r="40" fill="{doc.radial(glow, glow, 0.55, 0)}"/>'
            f'<path d="M-3 0V-90H3V0Z" fill="#5a4a3a"/><path d="M-12-110H12V-86H-12Z" fill="{glow}" stroke="#5a4a3a" stroke-width="4"/></g>')


def crystal_prop(doc, x, y, s, col, outline):
    st = f' stroke="{outline}" stroke-width="4" stroke-linejoin="round"' if outline else ""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})">'
            f'<path d="M-30 0L-20-60 0-90 14-60 26 0Z" fill="{col}"{st}/><path d="M-4-80L-12-40" stroke="#fff" stroke-width="5" opacity="0.6"/>'
            f'<path d="M20 0L34-40 50-10 46 0Z" fill="{shade(col, 0.15)}"{st}/></g>')


PROPS = {"tree": tree, "pine": pine, "dead": dead_tree, "bush": bush, "rock": rock, "tomb": tomb,
         "cactus": cactus, "hut": hut, "banner": banner_post, "crystal": crystal_prop}


# -- themes ---------------------------------------------------------------------------------------------

THEMES = {
    "Map_1": dict(sky=("#4a3f9e", "#9a68c4", "#ff9f9a", "#ffdc9c"), sun="#fff4cf", mountains="#9a6fbe", snow="#ecd3f2",
                  hills="#56809c", grass=("#8fd65a", "#4da34c"), road=("#f3cf8e", "#dba566"), edge="#5c9a42",
                  far="castle", props=[("tree", "#3f9c6a", "#8a5a48"), ("bush", "#4fae5a", None)], clouds="#ffe3ee"),
    "Map_2": dict(sky=("#2f5a7a", "#4f8a8a", "#a8d8a0", "#e8f0b0"), sun="#f8ffd8", mountains="#4f7a6a", snow=None,
                  hills="#3f6a52", grass=("#6fbf5a", "#3f8a44"), road=("#d9b98a", "#b88e5a"), edge="#3f7a3a",
                  far="pines", props=[("pine", "#2f7a52", "#6a4a3a"), ("bush", "#3f9a4a", None), ("rock", "#8a8aa0", None)],
                  clouds="#e0f4e8"),
    "Map_3": dict(sky=("#3a62b8", "#6aa0e8", "#ffd8a0", "#fff0c0"), sun="#fffbe0", mountains="#7a8ac8", snow="#eef2ff",
                  hills="#6a9a6a", grass=("#a6dc5a", "#5aa84a"), road=("#e8d2a8", "#c8aa78"), edge="#6a9a42",
                  far="castle", props=[("banner", "#ee4654", None), ("tree", "#4faa5a", "#8a5a48"), ("bush", "#5ab85a", None)],
                  clouds="#ffffff"),
    "Map_4": dict(sky=("#1d1840", "#3a2f6a", "#6a5a9a", "#9a88b8"), sun="#e6e0ff", mountains="#3a3462", snow=None,
                  hills="#2f3a52", grass=("#5a7a6a", "#3a5a4a"), road=("#a89a88", "#80725e"), edge="#3a5a4a",
                  far="none", props=[("tomb", "#a09ab8", None), ("dead", "#4a3f5a", None), ("rock", "#6a6a80", None)],
                  clouds="#8a80b0", moon=True),
    "Map_5": dict(sky=("#5a8ad8", "#8ab8f0", "#d8ecff", "#f4fbff"), sun="#ffffff", mountains="#a8c4e8", snow="#ffffff",
                  hills="#c8dcf4", grass=("#f4fbff", "#cfe2f4"), road=("#e0ecf8", "#b8cce4"), edge="#9ab8d8",
                  far="peaks", props=[("pine", "#5a8aa8", "#6a5a5a"), ("crystal", "#9ad8ff", None), ("rock", "#a8b8d0", None)],
                  clouds="#ffffff"),
    "Map_6": dict(sky=("#e8884a", "#f8b068", "#ffd898", "#fff0c8"), sun="#fff8e0", mountains="#e0a868", snow=None,
                  hills="#e8b878", grass=("#f0c878", "#d8a050"), road=("#f8dca0", "#e0b878"), edge="#c89050",
                  far="pyramids", props=[("cactus", "#6aa85a", None), ("rock", "#c8885a", None)], clouds="#fff0d8"),
    "DungeonMap_1": dict(sky=("#3a2a4a", "#5a3a5a", "#8a5a6a", "#b8867a"), sun=None, mountains="#5a4a6a", snow=None,
                         hills="#6a5a72", grass=("#8a7a8a", "#6a5a6a"), road=("#b8a898", "#988878"), edge="#5a4a5a",
                         far="walls", props=[("banner", "#c0303e", None), ("rock", "#7a6a7a", None)], clouds=None),
    "DungeonMap_2": dict(sky=("#1a1420", "#2a2030", "#3a2a38", "#4a3a40"), sun=None, mountains="#3a3040", snow=None,
                         hills="#4a3a48", grass=("#6a5a5a", "#4a3a3a"), road=("#8a7060", "#6a5040"), edge="#3a2a2a",
                         far="cave", props=[("crystal", "#ffc83a", None), ("rock", "#5a4a50", None)], clouds=None,
                         lanterns="#ffd070"),
    "DungeonMap_3": dict(sky=("#4a6a3a", "#7a9a4a", "#c8c878", "#e8e0a0"), sun="#fffbd8", mountains="#6a8a4a", snow=None,
                         hills="#5a7a3a", grass=("#8ab84a", "#5a8a3a"), road=("#c8a878", "#a08058"), edge="#5a7a3a",
                         far="pines", props=[("hut", "#a07848", "#6aa84a"), ("bush", "#4a8a3a", None), ("rock", "#8a8a70", None)],
                         clouds="#f0f0d0"),
    "DungeonMap_4": dict(sky=("#1a1044", "#4a2a8a", "#a05ac8", "#f0a8d8"), sun="#ffe8ff", mountains="#5a3a8a", snow=None,
                         hills="#7a4a9a", grass=("#e8b878", "#c09050"), road=("#f4d8a8", "#d8b080"), edge="#a07848",
                         far="pyramids", props=[("cactus", "#5a9a6a", None), ("crystal", "#c9a0ff", None)], clouds="#e8c8ff",
                         stars=True, lanterns="#ffb8f0"),
}


def build_map(name, t, seed):
    rnd = random.Random(seed)
    doc = Doc(name.replace("_", ""))
    haze = t["sky"][3]
    s1, s2, s3, s4 = t["sky"]
    sky = doc.defs.append(f'<linearGradient id="{name}sky" x1="0" y1="0" x2="0" y2="1">'
                          f'<stop offset="0" stop-color="{s1}"/><stop offset="0.3" stop-color="{s2}"/>'
                          f'<stop offset="0.55" stop-color="{s3}"/><stop offset="0.7" stop-color="{s4}"/></linearGradient>')
    out = [f'<rect x="-4" y="0" width="{W + 8}" height="{H}" fill="url(#{name}sky)"/>']
    if t.get("stars"):
        for _ in range(60):
            x, y = rnd.uniform(0, W), rnd.uniform(0, 420)
            out.append(wrapped(x, 4, lambda xx, y=y: f'<circle cx="{fmt(xx)}" cy="{fmt(y)}" r="{fmt(rnd.uniform(1.5, 3.5))}" fill="#fff" opacity="0.8"/>'))
    if t.get("sun"):
        cx = 980
        glow = doc.radial("#fff", "#fff", 0.7, 0)
        out.append(f'<circle cx="{cx}" cy="330" r="230" fill="{glow}" opacity="0.55"/>')
        out.append(f'<circle cx="{cx}" cy="330" r="{70 if t.get("moon") else 84}" fill="{t["sun"]}"/>')
        if t.get("moon"):
            out.append(f'<circle cx="{cx + 26}" cy="312" r="62" fill="{s2}" opacity="0.55"/>')
    if t.get("clouds"):
        for i in range(5):
            x, y, sc = W * (i + rnd.uniform(0.1, 0.6)) / 5, rnd.uniform(120, 380), rnd.uniform(0.5, 1.0)
            out.append(wrapped(x, 130 * sc, lambda xx, y=y, sc=sc: f'<path transform="translate({fmt(xx)} {fmt(y)}) scale({fmt(sc)})" d="M-120 0Q-120-34-80-34Q-66-76-16-66Q20-92 54-48Q120-54 120 0Z" fill="{t["clouds"]}" opacity="0.5"/>'))
    # Far: mountains, palest.
    far_col = mix(t["mountains"], haze, 0.25)
    d, tops = peaks(GY - 260, 7, 260, seed + 1)
    # The chain is periodic but its path starts inside the map, so it is drawn a width either side too.
    out.append("".join(f'<path d="{d}" fill="{far_col}" transform="translate({dx} 0)"/>' for dx in (-W, 0, W)))
    if t.get("snow"):
        for x, y in tops[0::2]:
            if y < GY - 420:
                out.append(wrapped(x, 60, lambda xx, y=y: f'<path d="M{fmt(xx)} {fmt(y)}L{fmt(xx - 40)} {fmt(y + 34)} {fmt(xx - 10)} {fmt(y + 28)} {fmt(xx + 6)} {fmt(y + 44)} {fmt(xx + 22)} {fmt(y + 26)} {fmt(xx + 44)} {fmt(y + 34)}Z" fill="{t["snow"]}"/>'))
    # Far landmark.
    far = t["far"]
    land_col = mix(shade(t["mountains"], 0.2), haze, 0.2)
    if far == "castle":
        out.append(castle(doc, 620, GY - 200, 1.1, land_col, "#ffe08a"))
    elif far == "pyramids":
        out.append(pyramid(doc, 420, GY - 190, 1.4, mix(t["mountains"], haze, 0.1)))
        out.append(pyramid(doc, 700, GY - 190, 0.9, mix(t["mountains"], haze, 0.2)))
    elif far == "walls":
        for i in range(8):
            x = i * W / 8
            out.append(f'<path d="M{fmt(x)} {GY - 160}V{GY - 420}H{fmt(x + 60)}V{GY - 390}H{fmt(x + 100)}V{GY - 420}H{fmt(x + 184)}V{GY - 160}Z" fill="{land_col}"/>')
            out.append(f'<path d="M{fmt(x + 80)} {GY - 330}v60h24v-60Z" fill="#ffd070" opacity="0.7"/>')
    elif far == "cave":
        out.append(f'<path d="{ridge(120, [(40, 3, 0.3), (20, 7, 1.1)], bottom=-10)}" fill="#120c18"/>')
        for i in range(14):
            x = i * W / 14 + 30
            out.append(f'<path d="M{fmt(x)} 0L{fmt(x + 22)} {fmt(150 + 60 * math.sin(i * 2.1))} {fmt(x + 44)} 0Z" fill="#1e1626"/>')
    elif far == "peaks":
        pass
    # Mid: hills, paler than the near ground.
    hill_col = mix(t["hills"], haze, 0.12)
    out.append(f'<path d="{ridge(GY - 180, [(26, 2, 0.5), (14, 5, 2.0)])}" fill="{hill_col}"/>')
    if far == "pines":
        for i in range(16):
            x = i * W / 16 + rnd.uniform(-20, 20)
            y = ridge_y(GY - 180, [(26, 2, 0.5), (14, 5, 2.0)], x % W) + 10
            out.append(wrapped(x, 50, lambda xx, y=y: pine(doc, xx, y, 0.45, mix(shade(t["hills"], 0.2), haze, 0.15), "#4a3a3a", None)))
    # Near ground: grass and the road, with soft outlines.
    g1, g2 = t["grass"]
    out.append(f'<path d="{ridge(GY - 150, [(14, 2, 0.0), (8, 3, 1.0)])}" fill="{doc.lin(g1, g2)}"/>')
    # Props behind the road, at the grass line: bigger and nearer to the front, with outlines.
    props = t["props"]
    count = 7
    for i in range(count):
        kind = props[i % len(props)]
        x = (i + rnd.uniform(0.1, 0.8)) * W / count
        y = ridge_y(GY - 150, [(14, 2, 0.0), (8, 3, 1.0)], x % W) + 22
        s = rnd.uniform(0.55, 0.85)
        outline = shade(kind[1], 0.45)
        if kind[0] in ("tree", "pine"):
            fn = lambda xx, y=y, s=s, k=kind, o=outline: PROPS[k[0]](doc, xx, y, s, k[1], k[2], o)
        elif kind[0] == "hut":
            fn = lambda xx, y=y, s=s, k=kind, o=outline: hut(doc, xx, y, s, k[1], k[2], o)
        else:
            fn = lambda xx, y=y, s=s, k=kind, o=outline: PROPS[k[0]](doc, xx, y, s, k[1], o)
        out.append(wrapped(x, 120 * s, fn))
    if t.get("lanterns"):
        for i in range(4):
            x = (i + 0.5) * W / 4
            out.append(wrapped(x, 50, lambda xx: lantern(doc, xx, ROAD_TOP + 6, 1.0, t["lanterns"])))
    r1, r2 = t["road"]
    road = ridge(ROAD_TOP, [(10, 2, 0.7), (6, 5, 0.2)], bottom=ROAD_BOTTOM)
    out.append(f'<path d="{road}" fill="{doc.lin(r1, r2)}"/>')
    out.append(f'<path d="{ridge(ROAD_TOP, [(10, 2, 0.7), (6, 5, 0.2)], bottom=ROAD_TOP - 400)}" fill="none"/>')
    # The road's edges: a soft darker line top and bottom.
    for base, waves in ((ROAD_TOP, [(10, 2, 0.7), (6, 5, 0.2)]), (ROAD_BOTTOM, [(8, 3, 1.3), (5, 4, 0.4)])):
        pts = " ".join(f"{x},{fmt(ridge_y(base, waves, x))}" for x in range(-16, W + 32, 16))
        out.append(f'<polyline points="{pts}" fill="none" stroke="{t["edge"]}" stroke-width="8" stroke-linejoin="round"/>')
    below = ridge(ROAD_BOTTOM, [(8, 3, 1.3), (5, 4, 0.4)])
    out.append(f'<path d="{below}" fill="{doc.lin(g2, shade(g2, 0.15))}"/>')
    # Pebbles and tufts, wrapped.
    for _ in range(30):
        x, y = rnd.uniform(0, W), rnd.uniform(ROAD_TOP + 30, ROAD_BOTTOM - 20)
        rx, ry = rnd.uniform(7, 20), rnd.uniform(3, 6)
        out.append(wrapped(x, rx, lambda xx, y=y, rx=rx, ry=ry: f'<ellipse cx="{fmt(xx)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{shade(r2, 0.2)}" opacity="0.4"/>'))
    for _ in range(16):
        x = rnd.uniform(0, W)
        y = rnd.choice([rnd.uniform(GY - 150, ROAD_TOP - 10), rnd.uniform(ROAD_BOTTOM + 30, H - 30)])
        out.append(wrapped(x, 12, lambda xx, y=y: f'<path d="M{fmt(xx)} {fmt(y)}l-9-18 10 8 5-18 5 18 10-8-8 18Z" fill="{shade(g2, 0.25)}"/>'))
    for _ in range(6):
        x = rnd.uniform(0, W)
        y = rnd.uniform(ROAD_BOTTOM + 40, H - 40)
        out.append(wrapped(x, 10, lambda xx, y=y: f'<circle cx="{fmt(xx)}" cy="{fmt(y)}" r="8" fill="#fff"/><circle cx="{fmt(xx)}" cy="{fmt(y)}" r="3.5" fill="#ffc83a"/>'))
    body = doc.markup("".join(out))
    text = svg_text(W, H, body, viewbox=f"0 0 {W} {H}", pivot=(0, GROUND / H))
    folder = "Maps" + name.split("_")[-1] if name.startswith("Map") else "DungeonMaps" + name.split("_")[-1]
    write(folder, name, text)


def build():
    for i, (name, theme) in enumerate(THEMES.items()):
        build_map(name, theme, 100 + i * 7)


if __name__ == "__main__":
    build()
