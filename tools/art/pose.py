"""Poses of a skin's clips, drawn from the committed files the way the engine places them (each
attachment's pivot on its bone), to check that parts join at the bones.

    python3 tools/art/pose.py Hero1 Mushroom      -> build/art/pose_Hero1.png, ...
    python3 tools/art/pose.py Hero1 --frames 6 --clips walk attack
"""

import argparse
import glob
import json
import os
import re
import subprocess
import tempfile

import rig as R

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "content", "Art")
SK = os.path.join(ROOT, "content", "Skeletons")
OUT = os.path.join(ROOT, "build", "art")
CLIPS = ["stand", "walk", "attack", "beattack", "fast"]


def sprite_files():
    table = {}
    for path in glob.glob(os.path.join(ART, "*", "*.svg")):
        table[os.path.basename(path)[:-4]] = path
    return table


def sprite_info(path):
    head = open(path).read(600)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    m = re.search(r'data-pivot="([-\d.]+) ([-\d.]+)"', head)
    px, py = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
    return w, h, px, py


def inline(path, tag, x, y, w, h, overflow="visible"):
    """A sprite file as a nested svg at (x, y), its ids made unique (librsvg reads no image files
    from outside the referring file's folder)."""
    text = open(path).read()
    vb = re.search(r'viewBox="([^"]+)"', text).group(1)
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{tag}_{m.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{tag}_{m.group(1)})', inner)
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{vb}" overflow="{overflow}">{inner}</svg>'


def frame_svg(rig_json, skin_json, files, clip, t, size, ground):
    world = R.pose(rig_json, clip, t)
    attach = skin_json["skins"]["default"]
    scale = skin_json.get("scale", 1)
    out = []
    for s in rig_json["slots"]:
        sprite = attach.get(s["name"])
        if not sprite:
            continue
        path = files[sprite]
        w, h, px, py = sprite_info(path)
        m = R.svg_matrix(world[s["bone"]])
        out.append(f'<g transform="{m}">{inline(path, sprite, -px * w, -(1 - py) * h, w, h)}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">'
            f'<rect width="{size}" height="{size}" fill="#f3cf8e"/>'
            f'<path d="M0 {ground}H{size}" stroke="#b9834e" stroke-width="2"/>'
            f'<g transform="translate({size / 2} {ground}) scale({scale})">{"".join(out)}</g></svg>')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("skins", nargs="+")
    ap.add_argument("--frames", type=int, default=5)
    ap.add_argument("--clips", nargs="*", default=CLIPS)
    ap.add_argument("--size", type=int, default=300)
    ap.add_argument("--gallery", default=None, help="one sheet of all skins, named so")
    args = ap.parse_args()
    if args.gallery:
        return gallery(args)
    files = sprite_files()
    os.makedirs(OUT, exist_ok=True)
    for skin in args.skins:
        skin_json = json.load(open(os.path.join(SK, skin + ".json")))
        rig_json = json.load(open(os.path.join(SK, "rigs", skin_json["rig"] + ".json")))
        size = args.size
        with tempfile.TemporaryDirectory() as tmp:
            pngs = []
            for clip in args.clips:
                length = rig_json["clips"][clip]["length"]
                for i in range(args.frames):
                    t = length * i / max(1, args.frames - 1)
                    src = os.path.join(tmp, f"{clip}{i}.svg")
                    with open(src, "w") as fh:
                        fh.write(frame_svg(rig_json, skin_json, files, clip, t, size, size * 0.85))
                    png = src[:-4] + ".png"
                    subprocess.run(["rsvg-convert", src, "-o", png], check=True)
                    pngs.append((png, f"{clip} {t:.2f}"))
            cmd = ["montage"]
            for png, label in pngs:
                cmd += ["-label", label, png]
            out = os.path.join(OUT, f"pose_{skin}.png")
            cmd += ["-tile", f"{args.frames}x", "-geometry", "+2+2", "-pointsize", "12", out]
            subprocess.run(cmd, check=True)
            print(out)


def gallery(args):
    """One picture per skin and clip frame given, all skins on one sheet."""
    files = sprite_files()
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for skin in args.skins:
            skin_json = json.load(open(os.path.join(SK, skin + ".json")))
            rig_json = json.load(open(os.path.join(SK, "rigs", skin_json["rig"] + ".json")))
            for clip in args.clips:
                length = rig_json["clips"][clip]["length"]
                for i in range(args.frames):
                    t = length * (i + 0.5) / args.frames if args.frames > 1 else 0
                    src = os.path.join(tmp, f"{skin}{clip}{i}.svg")
                    with open(src, "w") as fh:
                        fh.write(frame_svg(rig_json, skin_json, files, clip, t, args.size, args.size * 0.85))
                    png = src[:-4] + ".png"
                    subprocess.run(["rsvg-convert", src, "-o", png], check=True)
                    pngs.append((png, f"{skin} {clip}"))
        cmd = ["montage"]
        for png, label in pngs:
            cmd += ["-label", label, png]
        out = os.path.join(OUT, args.gallery + ".png")
        cmd += ["-tile", f"{max(1, args.frames * len(args.clips)) * (1 if len(args.clips) * args.frames > 2 else 4)}x",
                "-geometry", "+2+2", "-pointsize", "12", out]
        subprocess.run(cmd, check=True)
        print(out)


if __name__ == "__main__":
    main()
