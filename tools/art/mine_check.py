"""Lays a sample dig grid out of the tiles, chosen and turned the way the grid does (turns counter-
clockwise on screen), to check that neighbouring rock joins up: build/art/mine_grid.png."""

import os
import subprocess

from pose import inline
from svgkit import ART, ROOT

GRID = ["333000",
        "303330",
        "333030",
        "002220",
        "022022",
        "020222",
        "333302",
        "300333"]
SHAPES = {  # neighbour sides (L, B, R, T) -> suffix, turn
    (): ("0", 0), ("L",): ("4", 0), ("B",): ("4", 90), ("R",): ("4", 180), ("T",): ("4", 270),
    ("L", "R"): ("2", 0), ("B", "T"): ("2", 90), ("B", "L"): ("3", 0), ("B", "R"): ("3", 90),
    ("R", "T"): ("3", 180), ("L", "T"): ("3", 270), ("B", "L", "T"): ("1", 0), ("B", "L", "R"): ("1", 90),
    ("L", "R", "T"): ("1", 270), ("B", "R", "T"): ("1", 180), ("B", "L", "R", "T"): ("5", 0),
}


def main():
    t = 160
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{6 * t}" height="{8 * t}"><rect width="100%" height="100%" fill="#4a3040"/>']
    for y, row in enumerate(GRID):
        for x, c in enumerate(row):
            if c == "0":
                continue
            same = lambda xx, yy: 0 <= xx < 6 and 0 <= yy < 8 and GRID[yy][xx] == c
            sides = tuple(sorted(s for s, ok in (("B", same(x, y + 1)), ("T", same(x, y - 1)), ("R", same(x + 1, y)),
                                                  ("L", same(x - 1, y))) if ok))
            suffix, turn = SHAPES[sides]
            name = f"Mine_{c}00_{suffix}"
            path = os.path.join(ART, "Mine", name + ".svg")
            # Counter-clockwise on screen is a negative SVG rotation.
            out.append(f'<g transform="translate({x * t + t / 2} {y * t + t / 2}) rotate({-turn})">{inline(path, f"c{x}{y}", -t / 2, -t / 2, t, t, "hidden")}</g>')
    out.append("</svg>")
    src = os.path.join(ROOT, "build", "art", "mine_grid.svg")
    os.makedirs(os.path.dirname(src), exist_ok=True)
    with open(src, "w") as fh:
        fh.write("".join(out))
    subprocess.run(["rsvg-convert", src, "-o", src[:-4] + ".png"], check=True)
    print(src[:-4] + ".png")


if __name__ == "__main__":
    main()
