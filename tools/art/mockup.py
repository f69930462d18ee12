"""A battle screen put together from the committed sprites (nine-slices stretched as the engine
stretches them, skins posed from their rigs), to set beside the look: build/art/mockup.png."""

import json
import os
import re
import subprocess

import pose as P
from svgkit import ROOT

FILES = P.sprite_files()


def info(name):
    return P.sprite_info(FILES[name])


def sprite(name, x, y, w=None, h=None):
    """A sprite with its pivot at (x, y) (y down), at its size or stretched."""
    sw, sh, px, py = info(name)
    w, h = w or sw, h or sh
    return P.inline(FILES[name], f"s{abs(hash((name, x, y))) % 10**8}", x - px * w, y - (1 - py) * h, w, h, "hidden")


def sliced(name, x, y, w, h):
    """A nine-sliced sprite filling the rectangle (x, y, w, h), y down."""
    text = open(FILES[name]).read()
    sw, sh, _, _ = info(name)
    m = re.search(r'data-slice="([\d. ]+)"', text)
    l, b, r, t = (float(v) for v in m.group(1).split())
    xs = [(0, l, 0, l), (l, sw - r, l, w - r), (sw - r, sw, w - r, w)]
    ys = [(0, t, 0, t), (t, sh - b, t, h - b), (sh - b, sh, h - b, h)]
    vb = re.search(r'viewBox="([^"]+)"', text).group(1).split()
    vx, vy = float(vb[0]), float(vb[1])
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    tag = f"n{abs(hash((name, x, y, w, h))) % 10**8}"
    out = []
    for i, (sx0, sx1, dx0, dx1) in enumerate(xs):
        for j, (sy0, sy1, dy0, dy1) in enumerate(ys):
            if sx1 <= sx0 or sy1 <= sy0 or dx1 <= dx0 or dy1 <= dy0:
                continue
            body = re.sub(r'id="([^"]+)"', lambda mm: f'id="{tag}{i}{j}_{mm.group(1)}"', inner)
            body = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#{tag}{i}{j}_{mm.group(1)})', body)
            out.append(f'<svg x="{x + dx0}" y="{y + dy0}" width="{dx1 - dx0}" height="{dy1 - dy0}" '
                       f'viewBox="{vx + sx0} {vy + sy0} {sx1 - sx0} {sy1 - sy0}" preserveAspectRatio="none">{body}</svg>')
    return "".join(out)


def fighter(skin, x, y, clip="stand", t=0.0):
    sj = json.load(open(os.path.join(P.SK, skin + ".json")))
    rj = json.load(open(os.path.join(P.SK, "rigs", sj["rig"] + ".json")))
    world = P.R.pose(rj, clip, t)
    out = []
    for s in rj["slots"]:
        spr = sj["skins"]["default"].get(s["name"])
        if not spr:
            continue
        w, h, px, py = info(spr)
        tag = f"{skin}{s['name']}{x}"
        part = P.inline(FILES[spr], tag, -px * w, -(1 - py) * h, w, h)
        out.append(f'<g transform="{P.R.svg_matrix(world[s["bone"]])}">{part}</g>')
    return f'<g transform="translate({x} {y})">{"".join(out)}</g>'


def text(x, y, s, size=32, fill="#fff", anchor="middle", outline=True):
    st = f' stroke="#2b1738" stroke-width="{size / 5}" stroke-linejoin="round" paint-order="stroke"' if outline else ""
    return (f'<text x="{x}" y="{y}" font-family="&quot;M PLUS 2&quot;" font-weight="800" font-size="{size}" '
            f'fill="{fill}" text-anchor="{anchor}"{st}>{s}</text>')


def main():
    o = []
    ground = 810
    o.append(sprite("Map_1", 0, ground))
    o.append(fighter("Pet01", 130, 690))
    o.append(fighter("Hero1", 290, ground, "attack", 0.2))
    o.append(fighter("Mushroom", 900, 740, "walk", 0.1))
    o.append(fighter("Squire", 770, ground, "attack", 0.14))
    o.append(fighter("Mushroom", 930, 880, "stand", 0.5))
    o.append(sprite("Proj_Arrow", 520, 744))
    o.append(sprite("fx_burst", 738, 728, 90, 90))
    o.append(sliced("Bar_Track", 225, 578, 140, 20) + sliced("Bar_FillGreen", 229, 582, 108, 12))
    o.append(sliced("Bar_Track", 720, 622, 100, 18) + sliced("Bar_FillRed", 724, 626, 40, 10))
    o.append(text(540, 170, "Easy 2-4", 44))
    o.append(sliced("Bar_Track", 370, 192, 340, 30) + sliced("Bar_FillGold", 374, 196, 206, 22))
    for i, x in enumerate((385, 462, 539, 616)):
        o.append(sprite("Wave_Done" if i < 3 else "Wave_Ahead", x, 207))
    o.append(sprite("Hud_BossGate", 704, 204, 60, 60))
    for y, icon, label in ((190, "Hud_SignIn", "Sign-in"), (340, "Hud_Tasks", "Tasks")):
        o.append(sprite("Hud_Circle", 76, y) + sprite(icon, 76, y, 96, 96) + text(76, y + 70, label, 26))
    for y, icon, label in ((190, "Hud_Shop", "Shop"), (340, "Hud_Idle", "04:12")):
        o.append(sprite("Hud_Circle", 1004, y) + sprite(icon, 1004, y, 96, 96) + text(1004, y + 70, label, 26))
    o.append(sprite("RedDot", 116, 150))
    o.append(sliced("Pill_Dark", 50, 30, 260, 64) + sprite("Cost_Gold", 64, 62, 80, 80) + text(286, 76, "12.3k", 38, anchor="end"))
    o.append(sliced("Pill_Dark", 370, 30, 260, 64) + sprite("Cost_Gem", 384, 62, 80, 80) + text(606, 76, "1.50k", 38, anchor="end"))
    o.append(sliced("BtnRound_Plum", 964, 22, 88, 88) + sprite("Hud_Settings", 1008, 61, 70, 70))
    o.append(sliced("Panel_TaskBar", 560, 926, 500, 112) + sprite("Cost_Gem", 620, 970, 60, 60)
             + text(684, 972, "Task 14", 28, "#ffeb04", "start") + text(684, 1014, "Attack to Lv.30", 29, "#ffeb04", "start"))
    o.append(sliced("Panel_Under", -10, 1056, 1100, 650))
    o.append(sprite("skill_Auto2", 99, 1134) + text(99, 1180, "AUTO", 28))
    for i, (q, icon) in enumerate(((5, "Skill_004"), (4, "Skill_006"), (3, "Skill_010"))):
        x = 204 + i * 146
        o.append(sliced(f"QualityBg_{q}", x, 1074, 120, 120) + sprite(icon, x + 60, 1134, 100, 100))
    o.append(sliced("Panel_Inset", 642, 1074, 120, 120) + sprite("Add", 702, 1134, 80, 80))
    for x in (788, 934):
        o.append(sliced("Panel_Inset", x, 1074, 120, 120) + sprite("Lock", x + 60, 1134, 80, 80))
    rows = (("Upgrade_1", 5, "Attack", "1.28k", "Lv.30", "2.14k"), ("Upgrade_2", 7, "Health", "9.75k", "Lv.26", "1.62k"),
            ("Upgrade_3", 2, "Recovery", "312", "Lv.41", "18.4k"))
    for i, (icon, q, name, val, lv, cost) in enumerate(rows):
        y = 1212 + i * 160
        o.append(sliced("Card_Parchment", 24, y, 1032, 146))
        o.append(sliced(f"QualityBg_{q}", 40, y + 14, 118, 118) + sprite(icon, 99, y + 73, 100, 100))
        o.append(text(184, y + 56, name, 34, "#7a5a48", "start", False) + text(184, y + 118, val, 52, "#2b1738", "start", False))
        o.append(sliced("Tag_Parchment", 560, y + 50, 150, 48) + text(635, y + 85, lv, 30, "#7a5a48", outline=False))
        o.append(sliced("Btn_Green", 760, y + 14, 278, 120) + text(899, y + 60, "Enhance", 32)
                 + sprite("Cost_Gold", 836, y + 91, 44, 44) + text(864, y + 104, cost, 36, anchor="start"))
    o.append(sliced("Panel_TabBar", -10, 1690, 1100, 176))
    for i, (icon, label) in enumerate((("Tab_Hero", "Hero"), ("Tab_Pet", "Pets"), ("Tab_Summon", "Summon"),
                                       ("Tab_Other", "Dungeons"), ("Tab_Territory", "Territory"))):
        x = 8 + i * 214
        o.append(sliced("Btn_Gold" if i == 0 else "Btn_Plum", x, 1702, 206, 150) + sprite(icon, x + 103, 1756, 100, 100)
                 + text(x + 103, 1826, label, 28))
    o.append(sprite("RedDot", 196, 1716))
    o.append('<rect x="0" y="1864" width="1080" height="56" fill="#150b24"/>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect width="1080" height="1920" fill="#000"/>{"".join(o)}</svg>'
    out = os.path.join(ROOT, "build", "art", "mockup.svg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    open(out, "w").write(svg)
    subprocess.run(["rsvg-convert", out, "-o", out[:-4] + ".png"], check=True)
    print(out[:-4] + ".png")


if __name__ == "__main__":
    main()
