"""Faces and small shared bits of the cast. Every fighter has a face; enemies look left."""

from svgkit import INK, circle_d, ellipse_d, tint


def eyes(doc, xs, y, rx=8, ry=11, look=-1, iris=INK, white=True, angry=False, sleepy=False):
    """A pair of cartoon eyes centred on xs at height y; `look` shifts the pupils (-1 left)."""
    out = ""
    for i, x in enumerate(xs):
        if white:
            out += (f'<ellipse cx="{x}" cy="{y}" rx="{rx + 4}" ry="{ry + 4}" fill="#fff" stroke="{INK}" '
                    f'stroke-width="{doc.sw(4)}"/>')
        px = x + look * rx * 0.35
        out += f'<ellipse cx="{px}" cy="{y + 1}" rx="{rx * 0.62}" ry="{ry * 0.72}" fill="{iris}"/>'
        out += f'<circle cx="{px + 2}" cy="{y - ry * 0.35}" r="{max(1.5, rx * 0.32)}" fill="#fff"/>'
    if angry and len(xs) == 1:
        x1 = xs[0]
        out += doc.line(f"M{x1 - rx - 4} {y - ry - 10}L{x1 + rx + 2} {y - ry - 3}", INK, doc.sw(6))
    elif angry:
        (x1, x2) = xs
        out += doc.line(f"M{x1 - rx - 4} {y - ry - 10}L{x1 + rx} {y - ry - 3}M{x2 - rx} {y - ry - 3}L{x2 + rx + 4} {y - ry - 10}",
                        INK, doc.sw(6))
    if sleepy:
        for x in xs:
            out += (f'<path d="M{x - rx - 4} {y - 2}Q{x} {y - ry - 8} {x + rx + 4} {y - 2}Z" fill="{sleepy}" '
                    f'stroke="{INK}" stroke-width="{doc.sw(4)}" stroke-linejoin="round"/>')
    return out


def dot_eyes(doc, xs, y, r=5, glow=None):
    out = ""
    for x in xs:
        if glow:
            out += f'<circle cx="{x}" cy="{y}" r="{r * 2.4}" fill="{glow}" opacity="0.35"/>'
        out += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.4}" fill="{glow or INK}"/>'
        if not glow:
            out += f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.6}" r="{r * 0.4}" fill="#fff"/>'
    return out


def mouth(doc, x, y, w=14, kind="smile"):
    if kind == "smile":
        return doc.line(f"M{x - w / 2} {y}Q{x} {y + w * 0.55} {x + w / 2} {y}", INK, doc.sw(4))
    if kind == "frown":
        return doc.line(f"M{x - w / 2} {y + 3}Q{x} {y - w * 0.35} {x + w / 2} {y + 3}", INK, doc.sw(4))
    if kind == "grin":
        return (f'<path d="M{x - w / 2} {y}Q{x} {y + w * 0.7} {x + w / 2} {y}Z" fill="#7a2a3a" stroke="{INK}" '
                f'stroke-width="{doc.sw(4)}" stroke-linejoin="round"/>'
                f'<path d="M{x - w / 4} {y + 1}L{x - w / 8} {y + 6} {x} {y + 1}Z" fill="#fff"/>')
    if kind == "teeth":
        return (f'<path d="M{x - w / 2} {y}H{x + w / 2}V{y + 8}H{x - w / 2}Z" fill="#fff" stroke="{INK}" '
                f'stroke-width="{doc.sw(4)}" stroke-linejoin="round"/>'
                + doc.line(f"M{x} {y}V{y + 8}M{x - w / 4} {y}V{y + 8}M{x + w / 4} {y}V{y + 8}", INK, doc.sw(2)))
    if kind == "o":
        return f'<ellipse cx="{x}" cy="{y + 3}" rx="{w * 0.3}" ry="{w * 0.4}" fill="#7a2a3a" stroke="{INK}" stroke-width="{doc.sw(4)}"/>'
    return ""


def blush(doc, x, y, colour="#ff9aa8", r=9):
    return f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.55}" fill="{colour}" opacity="0.7"/>'


def shadow(rx, ry=None, cy=0):
    ry = ry or rx * 0.2
    return f'<ellipse cx="0" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="0.25"/>'
