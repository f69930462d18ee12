"""Shared drawing helpers for the art generators.

Every sprite is written as one SVG under content/Art/<Atlas>/<Name>.svg. Shapes are drawn in
SVG coordinates (y down). A sprite is either drawn on a fixed canvas (interface pieces) or drawn
around its pivot at the origin and trimmed to what it paints (character parts, icons placed on a
point); trimming renders the drawing once with rsvg-convert and reads the painted box back with
ImageMagick.
"""

import math
import os
import subprocess
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "content", "Art")

INK = "#2b1738"
OUTLINE = 6
WHITE = "#ffffff"

# Two-stop fills used across the kit: (top, bottom).
FILLS = {
    "green": ("#a6ec5a", "#4fb838"),
    "gold": ("#ffe066", "#ffa928"),
    "blue": ("#7fd8ff", "#3d94f0"),
    "red": ("#ff8d7a", "#ee4654"),
    "grey": ("#a79fb8", "#857c9b"),
    "plum": ("#7a5cb0", "#573d8a"),
    "panel": ("#46306e", "#2f1f4d"),
    "paper": ("#fff6e2", "#f7e3bd"),
    "steel": ("#ffffff", "#9fb2d0"),
    "fire": ("#fff3a0", "#ff7a24"),
    "ice": ("#e6fbff", "#58b8f5"),
    "imp": ("#ff7a6b", "#e23b52"),
}

# The darker lip under each button colour.
LIPS = {
    "green": "#2f8230",
    "gold": "#c96f14",
    "blue": "#2163b8",
    "red": "#a8243a",
    "grey": "#5e5670",
    "plum": "#3a2763",
}

# Item qualities 1..7: white, green, blue, purple, orange, cyan, red.
QUALITY = {
    1: ("#e9e6f0", "#a9a3bb"),
    2: ("#a6ec7a", "#43a84a"),
    3: ("#8ad4ff", "#3a7fe0"),
    4: ("#d9a0ff", "#8b45d8"),
    5: ("#ffd070", "#f27d1e"),
    6: ("#9cfff0", "#18b8b8"),
    7: ("#ff9a8a", "#dc2a48"),
}
QUALITY_DEEP = {1: "#6f6888", 2: "#27703a", 3: "#24509a", 4: "#5a2596", 5: "#a84a0c", 6: "#0d7a80", 7: "#8e1430"}


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def shade(c, t=0.28):
    return mix(c, INK, t)


def tint(c, t=0.45):
    return mix(c, WHITE, t)


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def ellipse_d(cx, cy, rx, ry):
    return (f"M{fmt(cx - rx)} {fmt(cy)}A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx + rx)} {fmt(cy)}"
            f"A{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx - rx)} {fmt(cy)}Z")


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)}"
            f"V{fmt(y + h - r)}Q{fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)}H{fmt(x + r)}"
            f"Q{fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)}V{fmt(y + r)}Q{fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)}Z")


def poly_d(points, closed=True):
    s = "M" + " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return s + ("Z" if closed else "")


def star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def blob_d(cx, cy, rx, ry, bumps=7, depth=0.12, phase=0.0):
    """A soft lumpy closed shape: bushes, clouds, rocks."""
    pts = []
    n = bumps * 2
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        k = 1 + (depth if i % 2 == 0 else -depth * 0.4)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_d(pts)


def smooth_d(pts, closed=True):
    """A closed curve through the midpoints of a polygon, with its corners as control points."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(n):
        d += f"Q{fmt(pts[i][0])} {fmt(pts[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
    return d + "Z"


class Doc:
    """One SVG being built: its definitions and a counter for unique ids."""

    def __init__(self, prefix="d", ow=OUTLINE):
        self.defs = []
        self.n = 0
        self.prefix = prefix
        # Outline width in the drawing's own units: a part drawn at unit size and scaled up by k
        # keeps a 6 px outline when ow is 6 / k.
        self.ow = ow

    def sw(self, n):
        """A stroke width that stays n px on screen whatever the part's scale."""
        return round(n * self.ow / OUTLINE, 3)

    def uid(self, kind):
        self.n += 1
        return f"{self.prefix}{kind}{self.n}"

    def lin(self, top, bottom, x2=0, y2=1):
        gid = self.uid("g")
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                         f'</linearGradient>')
        return f"url(#{gid})"

    def fill(self, name):
        a, b = FILLS[name]
        return self.lin(a, b)

    def radial(self, inner, outer, inner_op=1.0, outer_op=0.0):
        gid = self.uid("r")
        self.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{inner}" stop-opacity="{inner_op}"/>'
                         f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_op}"/></radialGradient>')
        return f"url(#{gid})"

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    def shaded(self, d, base, dark=None, off=(-7, -8), stroke=None, hl=None, hl_width=6, extra=""):
        """A cel-shaded shape: the dark tone shows along the lower right, the highlight sits upper left."""
        dark = dark or shade(base, 0.3)
        stroke = self.ow if stroke is None else stroke
        hl_width = self.sw(hl_width)
        off = (round(off[0] * self.ow / OUTLINE, 2), round(off[1] * self.ow / OUTLINE, 2))
        c = self.clip(d)
        out = [f'<path d="{d}" fill="{dark}" stroke="none"/>',
               f'<g clip-path="{c}"><path d="{d}" fill="{base}" stroke="none" transform="translate({off[0]} {off[1]})"/>{extra}</g>']
        if hl:
            out.append(f'<path d="{hl}" fill="none" stroke="#fff" stroke-width="{hl_width}" stroke-linecap="round" opacity="0.6"/>')
        if stroke:
            out.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>')
        return "".join(out)

    def flat(self, d, fill, stroke=None, opacity=None):
        stroke = self.ow if stroke is None else stroke
        op = f' opacity="{opacity}"' if opacity is not None else ""
        st = f' stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ' stroke="none"'
        return f'<path d="{d}" fill="{fill}"{st}{op}/>'

    def line(self, d, color=INK, width=None, opacity=None):
        width = self.ow if width is None else width
        op = f' opacity="{opacity}"' if opacity is not None else ""
        return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
                f'stroke-linejoin="round"{op}/>')

    def inked_line(self, d, color, width):
        """A thick line with the plum outline round it (limbs, bows, handles)."""
        return self.line(d, INK, width + self.ow * 2) + self.line(d, color, width)

    def markup(self, body):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return defs + body


def svg_text(width, height, body, viewbox=None, pivot=None, slice_=None, extra_attrs=""):
    vb = viewbox or f"0 0 {fmt(width)} {fmt(height)}"
    attrs = f'width="{fmt(width)}" height="{fmt(height)}" viewBox="{vb}"'
    if pivot is not None:
        attrs += f' data-pivot="{fmt(round(pivot[0], 4))} {fmt(round(pivot[1], 4))}"'
    if slice_ is not None:
        attrs += ' data-slice="' + " ".join(fmt(v) for v in slice_) + '"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}{extra_attrs}>'
            f'{body}</svg>\n')


_written = []


def write(atlas, name, text):
    folder = os.path.join(ART, atlas)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".svg")
    with open(path, "w") as f:
        f.write(text)
    _written.append((atlas, name))
    return path


def canvas_sprite(atlas, name, w, h, doc, body, pivot=None, slice_=None):
    """A sprite drawn on a fixed w x h canvas."""
    return write(atlas, name, svg_text(w, h, doc.markup(body), pivot=pivot, slice_=slice_))


_TRIM_HALF = 900


def painted_box(markup):
    """The box (x0, y0, x1, y1) that a drawing around the origin paints, in its own coordinates."""
    size = _TRIM_HALF * 2
    text = svg_text(size, size, markup, viewbox=f"{-_TRIM_HALF} {-_TRIM_HALF} {size} {size}")
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "t.svg")
        png = os.path.join(tmp, "t.png")
        with open(src, "w") as f:
            f.write(text)
        subprocess.run(["rsvg-convert", src, "-o", png], check=True)
        geo = subprocess.run(["convert", png, "-alpha", "extract", "-threshold", "1%", "-format", "%@", "info:"],
                             check=True, capture_output=True, text=True).stdout.strip()
    wh, x, y = geo.split("+")
    w, h = wh.split("x")
    x0 = int(x) - _TRIM_HALF
    y0 = int(y) - _TRIM_HALF
    return x0, y0, x0 + int(w), y0 + int(h)


def point_sprite(atlas, name, doc, body, pad=2, min_box=None):
    """A sprite drawn around its pivot at (0, 0) and trimmed to what it paints.

    min_box, when given as (x0, y0, x1, y1), is a box the sprite covers at least (icons that must
    keep a common size)."""
    markup = doc.markup(body)
    x0, y0, x1, y1 = painted_box(markup)
    x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    if min_box:
        x0, y0 = min(x0, min_box[0]), min(y0, min_box[1])
        x1, y1 = max(x1, min_box[2]), max(y1, min_box[3])
    # The pivot must lie inside the sprite, so a part drawn to one side still contains its bone.
    x0, y0, x1, y1 = min(x0, -1), min(y0, -1), max(x1, 1), max(y1, 1)
    w, h = x1 - x0, y1 - y0
    pivot = (-x0 / w, y1 / h)
    return write(atlas, name, svg_text(w, h, markup, viewbox=f"{x0} {y0} {w} {h}", pivot=pivot))


def icon_sprite(atlas, name, doc, body, size):
    """A square icon of the given size with its drawing centred on (0, 0)."""
    half = size / 2
    return write(atlas, name, svg_text(size, size, doc.markup(body), viewbox=f"{-half} {-half} {size} {size}"))


def written():
    return list(_written)


def fit(markup, size, margin=6, max_scale=1.25):
    """Markup moved and scaled so what it paints sits centred in a size x size box around (0, 0)."""
    x0, y0, x1, y1 = painted_box(markup)
    w, h = max(1, x1 - x0), max(1, y1 - y0)
    s = min((size - 2 * margin) / w, (size - 2 * margin) / h, max_scale)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return f'<g transform="scale({fmt(round(s, 3))}) translate({fmt(-cx)} {fmt(-cy)})">{markup}</g>'
