"""The twenty partners: small flyers that ride beside the hero, facing right. Each is a body (with
its face), a pair of wings or fins and a top piece, on the shared `pet` rig; and an icon of the same
creature for the pages (Pet_001 .. Pet_020)."""

import math

import rig as R
from faces import eyes, dot_eyes, mouth, blush, shadow
from svgkit import (Doc, fit, INK, point_sprite, icon_sprite, circle_d, ellipse_d, poly_d, star_d, blob_d, smooth_d,
                    shade, tint, mix, fmt)

ATLAS = "Pets"

# name: body shape, body colour, wings, wing colour, top, face
PETS = [
    ("round", "#5fe0d4", "bat", "#2f9fb0", "ears", "cute"),
    ("drop", "#7fd85a", None, None, "sprout", "cute"),
    ("flame", "#ff9a3c", None, None, "flame", "fierce"),
    ("round", "#ff6a5a", "bat", "#c0303e", "horns", "fierce"),
    ("round", "#c08a5a", "feather", "#8a5a3a", "tufts", "owl"),
    ("dome", "#ff9ad0", "tentacles", "#e070b0", None, "cute"),
    ("round", "#ffd84a", "fairy", "#e6fbff", "antennae", "cute"),
    ("ghost", "#f4f8ff", None, None, "halo", "sleepy"),
    ("star", "#ffe066", "fairy", "#fff6c0", None, "cute"),
    ("cloud", "#e6f2ff", None, None, "drops", "sleepy"),
    ("fish", "#6ab8ff", "fins", "#3d7fe0", "spikes", "o"),
    ("round", "#bff0ff", "fairy", "#e6fbff", "crystal", "cute"),
    ("drop", "#9ae07a", "leaf", "#4fb838", "leaf", "cute"),
    ("round", "#b08ae6", "moth", "#8b45d8", "antennae", "sleepy"),
    ("round", "#ff5a64", "bat", "#6b3fa8", "horns", "grin"),
    ("round", "#9a6ae0", "bat", "#5a2596", "eyeball", "cyclops"),
    ("round", "#ff7a3a", "feather", "#ffc83a", "flame", "fierce"),
    ("gem", "#5fe0d4", None, None, "shards", "cute"),
    ("round", "#4a3a6e", "bat", "#2f2a5e", "cat", "cat"),
    ("round", "#ffd070", "bat", "#f27d1e", "crown", "fierce"),
]


def body_path(shape):
    if shape == "round":
        return ellipse_d(0, 0, 30, 27)
    if shape == "drop":
        return "M0-36Q10-20 26-4Q34 26 0 28Q-34 26-26-4Q-10-20 0-36Z"
    if shape == "flame":
        return "M0 28Q-32 26-28-2Q-24-14-14-22Q-12-10-6-8Q-8-30 10-40Q10-22 24-10Q40 26 0 28Z"
    if shape == "dome":
        return "M-30 8Q-32-30 0-30Q32-30 30 8Q0 16-30 8Z"
    if shape == "ghost":
        return "M-28 24Q-32-30 0-30Q32-30 28 24Q20 16 12 26Q4 16-4 26Q-12 16-20 26Z"
    if shape == "star":
        return star_d(0, 2, 34, 18, 5)
    if shape == "cloud":
        return blob_d(0, 0, 34, 24, 8, 0.18)
    if shape == "fish":
        return "M-30 0Q-20-28 10-24Q30-20 34 0Q30 20 10 24Q-20 28-30 0Z"
    if shape == "gem":
        return "M-16-30H16L32-8 0 30-32-8Z"
    return ellipse_d(0, 0, 28, 26)


def face(doc, kind, y=-2):
    xs = (-2, 16)
    if kind == "cute":
        return eyes(doc, xs, y, 4, 6, look=1) + mouth(doc, 7, y + 12, 8, "smile") + blush(doc, -12, y + 10, r=5)
    if kind == "fierce":
        return eyes(doc, xs, y, 4, 6, look=1, angry=True) + mouth(doc, 7, y + 12, 10, "grin")
    if kind == "sleepy":
        return (doc.line(f"M-8 {y}Q-2 {y + 5} 4 {y}M12 {y}Q18 {y + 5} 24 {y}", INK, doc.sw(4))
                + mouth(doc, 8, y + 12, 8, "smile") + blush(doc, -12, y + 8, r=5))
    if kind == "owl":
        return (f'<circle cx="-2" cy="{y}" r="11" fill="#f4dcb4"/><circle cx="18" cy="{y}" r="11" fill="#f4dcb4"/>'
                + eyes(doc, (-2, 18), y, 4, 5, look=1, white=False) + doc.flat(f"M5 {y + 6}L8 {y + 14} 11 {y + 6}Z", "#ffa928", stroke=doc.sw(3)))
    if kind == "o":
        return eyes(doc, (4, 20), y - 4, 4, 5, look=1) + mouth(doc, 24, y + 8, 8, "o")
    if kind == "grin":
        return eyes(doc, xs, y, 4, 6, look=1) + mouth(doc, 7, y + 12, 14, "grin")
    if kind == "cyclops":
        return eyes(doc, (6,), y - 2, 8, 9, look=1, iris="#c0303e") + mouth(doc, 6, y + 16, 10, "grin")
    if kind == "cat":
        return (eyes(doc, xs, y, 4, 6, look=1, iris="#ffe066") + doc.line(f"M4 {y + 10}L7 {y + 13} 10 {y + 10}", INK, doc.sw(3))
                + doc.line(f"M-14 {y + 8}H-26M-14 {y + 12}L-24 {y + 16}M28 {y + 8}H38", INK, doc.sw(2)))
    return ""


def wing(doc, kind, colour, front):
    s = -1 if not front else 1
    if kind == "bat":
        d = "M0 0Q-14-30-44-20Q-36-12-36 0Q-26-4-24 8Q-16 2-8 10Z"
        return doc.shaded(d, colour, off=(-3, -3)) + doc.line("M-8-4L-34-16", tint(colour, 0.35), doc.sw(3))
    if kind == "feather":
        d = "M0 0Q-16-26-40-22Q-34-16-38-8Q-28-10-30 0Q-20-2-18 8Q-10 2-4 8Z"
        return doc.shaded(d, colour, off=(-3, -3))
    if kind == "fairy":
        d = "M0 0Q-20-40-40-26Q-44-10-20-2Q-40 6-32 18Q-16 20 0 4Z"
        return f'<g opacity="0.85">{doc.shaded(d, colour, "#a8d8ff", off=(-3, -3))}</g>'
    if kind == "moth":
        d = "M0 0Q-30-44-50-24Q-50-4-24 0Q-44 14-30 28Q-10 24 0 6Z"
        out = doc.shaded(d, colour, off=(-3, -3))
        return out + doc.flat(circle_d(-30, -18, 6), "#ffe066", stroke=doc.sw(3))
    if kind == "leaf":
        d = "M0 0Q-20-30-44-18Q-30 4 0 4Z"
        return doc.shaded(d, colour, off=(-3, -3)) + doc.line("M-2 0L-34-14", tint(colour, 0.4), doc.sw(3))
    if kind == "fins":
        d = "M0 0L-20-18-14 2-22 16Z"
        return doc.shaded(d, colour, off=(-2, -2))
    if kind == "tentacles":
        out = ""
        for x in (-16, -4, 8, 20):
            out += doc.inked_line(f"M{x} -4Q{x - 6} 14 {x + 2} 26", colour, 5)
        return out
    return ""


def top(doc, kind, colour):
    dark = shade(colour, 0.2)
    if kind == "ears":
        return doc.shaded("M-18 4L-22-22-4-8ZM10-6L26-20 22 6Z", colour, off=(-2, -2))
    if kind == "sprout":
        return doc.inked_line("M0 6Q2-6 0-12", "#4fb838", 4) + doc.shaded("M0-12Q-18-22-20-8Q-8-4 0-12ZM0-12Q16-26 22-10Q10-4 0-12Z", "#7fd85a", off=(-2, -2))
    if kind == "flame":
        return doc.shaded("M-10 8Q-16-12 0-26Q0-12 8-10Q12-22 8-32Q26-14 14 8Z", "#ffe066", "#ffa928", off=(-2, -2))
    if kind == "horns":
        return doc.shaded("M-18 6Q-30-10-20-24Q-16-10-6 0ZM10 0Q22-10 24-26Q34-8 22 8Z", "#fff0cf", "#e0c89a", off=(-2, -2))
    if kind == "tufts":
        return doc.shaded("M-22 8L-26-14-8 0ZM14 0L30-14 26 8Z", colour, off=(-2, -2))
    if kind == "antennae":
        return (doc.line("M-8 4Q-12-10-18-16M8 4Q12-10 18-16", INK, doc.sw(4))
                + doc.flat(circle_d(-18, -16, 5), "#ff5a64", stroke=doc.sw(3)) + doc.flat(circle_d(18, -16, 5), "#ff5a64", stroke=doc.sw(3)))
    if kind == "halo":
        return f'<ellipse cx="4" cy="-10" rx="18" ry="6" fill="none" stroke="{INK}" stroke-width="9"/><ellipse cx="4" cy="-10" rx="18" ry="6" fill="none" stroke="#ffe066" stroke-width="4"/>'
    if kind == "drops":
        return "".join(doc.flat(f"M{x} {y - 8}Q{x + 6} {y} {x} {y + 4}Q{x - 6} {y} {x} {y - 8}Z", "#6ab8ff", stroke=doc.sw(3))
                       for x, y in ((-12, -4), (6, -12), (20, -2)))
    if kind == "spikes":
        return doc.flat("M-16 6L-12-8-6 4 0-12 6 4 12-8 16 6Z", "#3d7fe0", stroke=doc.sw(4))
    if kind == "crystal":
        return doc.shaded("M0-22L10-4 0 6-10-4Z", "#8ad4ff", off=(-2, -2))
    if kind == "leaf":
        return doc.shaded("M0 6Q-4-20 14-26Q16-6 0 6Z", "#4fb838", off=(-2, -2))
    if kind == "eyeball":
        return doc.shaded("M-14 6L-8-10 0 2 8-12 14 6Z", "#7a3fd0", off=(-2, -2))
    if kind == "shards":
        return doc.shaded("M-12 6L-16-12-4-2 0-20 6-2 16-10 12 6Z", "#bff0ff", "#8ad4ff", off=(-2, -2))
    if kind == "cat":
        return doc.shaded("M-20 8L-20-16-4 0ZM10 0L26-16 24 8Z", colour, off=(-2, -2)) + doc.flat("M-16 2L-16-8-10-2ZM14-2L22-10 22 2Z", "#ff9aa8", stroke=0)
    if kind == "crown":
        return doc.shaded("M-16 6L-18-12-8-2 0-16 8-2 18-12 16 6Z", "#ffe066", "#ffa928", off=(-2, -2)) + doc.flat(circle_d(0, 0, 3.5), "#ff5fb0", stroke=doc.sw(2))
    return ""


def pet_parts(i):
    shape, colour, wings, wcol, topk, facek = PETS[i]
    tag = f"p{i + 1:02d}"
    p = {}
    d = Doc(tag)
    p["shadow"] = (d, shadow(26, 6))
    if wings and wings != "tentacles":
        d = Doc(tag + "wB")
        p["wingB"] = (d, wing(d, wings, shade(wcol, 0.15), False))
        d = Doc(tag + "wF")
        p["wingF"] = (d, f'<g transform="scale(-1 1) rotate(20)">{wing(d, wings, wcol, True)}</g>')
    d = Doc(tag + "b")
    bd = body_path(shape)
    b = ""
    if wings == "tentacles":
        b += wing(d, wings, wcol, False)
    if shape == "fish":
        b += d.shaded("M-26 0L-44-16-40 0-44 16Z", wcol, off=(-2, -2))
    b += d.shaded(bd, colour, shade(colour, 0.28), off=(-5, -5), hl="M-18-12Q-12-20-2-22")
    if shape == "flame":
        b += d.flat("M0 22Q-16 20-12 6Q-4 2 2-10Q20 16 0 22Z", "#ffe680", stroke=0)
    if shape == "gem":
        b += d.flat("M-14-27H14L8-8H-8Z", tint(colour, 0.5), stroke=0)
    b += face(d, facek, -2 if shape not in ("dome", "star") else -6)
    p["body"] = (d, b)
    if topk:
        d = Doc(tag + "t")
        p["top"] = (d, top(d, topk, colour))
    return p


def build():
    rig = R.pet("pet")
    rig.write()
    for i in range(len(PETS)):
        parts = pet_parts(i)
        name = f"Pet{i + 1:02d}"
        attach = {}
        for slot, (doc, body) in parts.items():
            sprite = f"{name}_{slot}"
            point_sprite(ATLAS, sprite, doc, body)
            attach[slot] = sprite
        R.write_skin(name, rig, attach)
        icon(i, rig, parts)


def icon(i, rig, parts):
    """The pet's page icon: the creature posed in its setup pose, enlarged to fill the frame."""
    doc = Doc(f"pi{i}")
    markup = {}
    for slot, (d, body) in parts.items():
        if slot == "shadow":
            continue
        markup[slot] = d.markup(body)
    figure = R.compose(rig, markup)
    icon_sprite("UI", f"Pet_{i + 1:03d}", doc, fit(figure, 110, 8), 110)


if __name__ == "__main__":
    build()
