"""Contact sheets for looking at the art: every SVG of the given atlases (or matching a pattern),
rendered on a checker of the battle's colours and labelled with its name.

    python3 tools/art/sheet.py UI                 -> build/art/UI.png
    python3 tools/art/sheet.py Items --tile 120   -> smaller tiles
    python3 tools/art/sheet.py UI --match 'Btn_*'
"""

import argparse
import fnmatch
import glob
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "build", "art")


def render(svg, png, fit):
    """Render one sprite, shrunk to fit a square tile (never enlarged past twice its size)."""
    subprocess.run(["rsvg-convert", svg, "-o", png + ".full.png"], check=True)
    subprocess.run(["convert", png + ".full.png", "-resize", f"{fit}x{fit}>", png], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("atlases", nargs="+")
    ap.add_argument("--match", default="*")
    ap.add_argument("--tile", type=int, default=160)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--bg", default="#8fbf6a")
    ap.add_argument("--out", default=None)
    args = ap.parse_args()
    files = []
    for atlas in args.atlases:
        files += sorted(glob.glob(os.path.join(ROOT, "content", "Art", atlas, "*.svg")))
    files = [f for f in files if fnmatch.fnmatch(os.path.basename(f)[:-4], args.match)]
    os.makedirs(OUT, exist_ok=True)
    out = args.out or os.path.join(OUT, "_".join(args.atlases) + ("" if args.match == "*" else "_" + args.match.replace("*", "")) + ".png")
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for i, f in enumerate(files):
            png = os.path.join(tmp, f"{i:04d}.png")
            render(f, png, args.tile)
            pngs.append((png, os.path.basename(f)[:-4]))
        cmd = ["montage"]
        for png, name in pngs:
            cmd += ["-label", name, png]
        cmd += ["-tile", f"{args.cols}x", "-geometry", f"{args.tile}x{args.tile}+6+6", "-background", args.bg,
                "-pointsize", "13", out]
        subprocess.run(cmd, check=True)
    print(out, len(files))


if __name__ == "__main__":
    main()
