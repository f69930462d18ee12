"""Prints each skin's height and width in its setup pose (canvas px, shadow left out), for placing
hit-point bars and effects over fighters."""

import glob
import json
import os
import subprocess
import tempfile

import pose as P


def main():
    files = P.sprite_files()
    rows = []
    for path in sorted(glob.glob(os.path.join(P.SK, "*.json"))):
        skin = os.path.basename(path)[:-5]
        sj = json.load(open(path))
        rj = json.load(open(os.path.join(P.SK, "rigs", sj["rig"] + ".json")))
        sj = dict(sj)
        sj["skins"] = {"default": {k: v for k, v in sj["skins"]["default"].items() if k != "shadow"}}
        size = 1000
        svg = P.frame_svg(rj, sj, files, None, 0, size, 800).replace('<rect width="1000" height="1000" fill="#f3cf8e"/>', "")
        svg = svg.replace('stroke="#b9834e"', 'stroke="none"')
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "f.svg")
            open(src, "w").write(svg)
            subprocess.run(["rsvg-convert", src, "-o", src + ".png"], check=True)
            geo = subprocess.run(["convert", src + ".png", "-alpha", "extract", "-threshold", "1%", "-format", "%@", "info:"],
                                 capture_output=True, text=True).stdout.strip()
        wh, x, y = geo.split("+")
        w, h = map(int, wh.split("x"))
        top = 800 - int(y)
        rows.append((skin, sj["rig"], w, top))
    print("| skin | rig | width | top above the feet |")
    print("|---|---|---|---|")
    for r in rows:
        print(f"| `{r[0]}` | `{r[1]}` | {r[2]} | {r[3]} |")


if __name__ == "__main__":
    main()
