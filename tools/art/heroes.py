"""The four heroes, little devils each with a silhouette of its own, as parts on two rigs:
imp_archer (a weapon held out at arm's length: the bow, the crossbow) and imp_caster (a staff or
wand held close). Parts are drawn around their bones, y down, facing right."""

import rig as R
from svgkit import Doc, INK, point_sprite, ellipse_d, circle_d, poly_d, star_d, shade, tint, mix, fmt

ATLAS = "Heroes"

HEROES = {
    "Hero1": dict(skin=("#ff7a6b", "#e23b52"), limb="#4a2c66", horns="curl", wings="bat", wing="#6b3fa8",
                  collar="scarf", collar_col="#ffc83a", weapon="bow", tail_tip="#ffb02e", ear="#f0545c", eye="#2b1738"),
    "Hero2": dict(skin=("#c58cff", "#8b4fd8"), limb="#3a2360", horns="tall", wings="cape", wing="#2f2a5e",
                  collar="clasp", collar_col="#ff9a3c", weapon="orb", tail_tip="#ff7a24", ear="#a868e8", eye="#2b1738",
                  hair="flame"),
    "Hero3": dict(skin=("#8ad8ff", "#3f8fe0"), limb="#2a3f7a", horns="ram", wings="shard", wing="#bff0ff",
                  collar="fur", collar_col="#f4fbff", weapon="wand", tail_tip="#bff0ff", ear="#6fb8f0", eye="#1c2a5a"),
    "Hero4": dict(skin=("#ffb45a", "#ea6d2a"), limb="#5a2a2a", horns="crown", wings="leather", wing="#c0303e",
                  collar="belt", collar_col="#7a4a2a", weapon="crossbow", tail_tip="#ffe066", ear="#f28a3a",
                  eye="#2b1738"),
}

ARCHER_HAND = (60, -8)
CASTER_HAND = (34, -12)


def make_rigs():
    archer = R.biped("imp_archer", 1, 1.0, winged=True, hand=ARCHER_HAND, swing=12, arm_swing=0.35)
    caster = R.biped("imp_caster", 1, 1.0, winged=True, hand=CASTER_HAND)
    return archer, caster


def shadow(doc, rx=62, ry=13):
    return f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{INK}" opacity="0.25"/>'


def leg(doc, s, front):
    d = ("M-8-8V20Q-9 31 10 30Q16 29 15 22L8-8Z" if front else "M-8-8V20Q-8 30 8 30Q13 29 12 22L7-8Z")
    return doc.shaded(d, s["limb"], off=(-4, -4))


def body(doc, s):
    a, b = s["skin"]
    out = doc.shaded("M-32-46Q-42 8-24 10H24Q42 6 32-46Z", doc.lin(a, b), shade(b, 0.25), off=(-6, -4))
    out += f'<ellipse cx="6" cy="-14" rx="17" ry="17" fill="{tint(a, 0.6)}"/>'
    col = s["collar_col"]
    if s["collar"] == "scarf":
        out += doc.flat("M-34-48Q4-30 42-48L38-32Q4-18-26-32L-56-18-48-40Z", col)
    elif s["collar"] == "clasp":
        out += doc.flat("M-34-46Q4-30 40-46L36-34Q4-22-30-34Z", "#2f2a5e")
        out += doc.flat(circle_d(4, -32, 9), col)
    elif s["collar"] == "fur":
        out += doc.flat("M-40-46Q-44-30-30-28Q-24-20-12-26Q-2-18 8-26Q18-18 28-26Q40-22 42-34Q48-44 36-50Q4-40-30-50Z", col)
    elif s["collar"] == "belt":
        out += doc.flat("M-36-6H38V6H-36Z", col)
        out += doc.flat("M-4-8H12V8H-4Z", "#ffe066", stroke=doc.sw(4))
    return out


def tail(doc, s):
    out = doc.inked_line("M-14 2Q-68 14-72-26", s["skin"][1], 7)
    out += doc.flat("M-88-22L-72-54-56-24Z", s["tail_tip"])
    return out


def back(doc, s):
    w = s["wing"]
    kind = s["wings"]
    if kind == "bat":
        out = doc.shaded("M-14-14Q-36-82-98-72Q-84-58-88-40Q-70-44-64-24Q-48-32-38-6Z", w, off=(-5, -6))
        out += doc.line("M-22-20L-82-62M-28-18L-62-36", tint(w, 0.35), doc.sw(4))
    elif kind == "cape":
        out = doc.shaded("M-6-16Q-40-10-58 40Q-66 62-50 70Q-40 56-30 70Q-20 56-8 66Q4 40 10-10Z", w, "#1f1a44",
                         off=(-6, -4))
        out += doc.line("M-20 0Q-34 30-40 56", tint(w, 0.3), doc.sw(4))
    elif kind == "shard":
        out = doc.shaded("M-10-10L-70-64-52-30-86-34-48-8-72 8Z", w, "#7ed0f0", off=(-5, -5),
                         hl="M-22-18L-56-46")
    else:  # leather
        out = doc.shaded("M-12-16Q-40-96-120-86Q-104-70-112-48Q-90-54-84-30Q-64-38-54-12Q-40-20-34 0Z", w,
                         off=(-6, -6))
        out += doc.line("M-22-24L-104-76M-28-18L-96-44M-34-10L-64-24", tint(w, 0.35), doc.sw(4))
    return out


def head(doc, s):
    a, b = s["skin"]
    out = ""
    horns = s["horns"]
    bone = "#fff0cf"
    if horns == "curl":
        out += doc.shaded("M-40-74Q-64-98-46-130Q-38-104-16-92ZM22-92Q44-104 50-130Q70-98 46-72Z", bone, "#e0c89a",
                          off=(-3, -4))
    elif horns == "tall":
        out += doc.shaded("M-34-86L-40-150-12-94ZM20-94L40-152 42-84Z", "#3a2a5a", "#241a3e", off=(-3, -3),
                          hl="M-30-100L-34-132")
    elif horns == "ram":
        out += doc.shaded("M-46-74Q-96-78-92-30Q-88-6-66-12Q-80-20-78-36Q-74-56-44-50Z"
                          "M50-74Q100-78 96-30Q92-6 70-12Q84-20 82-36Q78-56 48-50Z", bone, "#cdb6e8", off=(-3, -4))
        out += doc.line("M-70-64Q-84-50-80-34M74-64Q88-50 84-34", "#b8a0d8", doc.sw(4))
    elif horns == "crown":
        out += doc.shaded("M-38-82L-56-132-20-96ZM-10-98L2-150 16-98ZM26-96L58-132 44-80Z", "#ffe9a8", "#e0b860",
                          off=(-3, -4))
    if s.get("hair") == "flame":
        out += doc.shaded("M-30-92Q-40-130-10-150Q-14-128 4-124Q2-150 30-166Q26-134 44-122Q56-110 40-90Z",
                          "#ff9a3c", "#e8542a", off=(-4, -4))
        out += doc.flat("M-12-96Q-16-118-2-128Q0-110 14-108Q20-98 14-92Z", "#ffe680", stroke=0)
    out += doc.flat("M-52-54L-82-66Q-76-34-52-30Z", s["ear"])
    headd = "M-58-44Q-58-98 2-98Q62-98 62-44Q62 2 2 2Q-58 2-58-44Z"
    out += doc.shaded(headd, doc.lin(a, b), shade(b, 0.25), off=(-7, -6), hl="M-38-66Q-30-82-10-85")
    e = s["eye"]
    out += (f'<ellipse cx="-2" cy="-46" rx="15" ry="18" fill="#fff" stroke="{INK}" stroke-width="{doc.sw(4)}"/>'
            f'<ellipse cx="38" cy="-46" rx="12" ry="17" fill="#fff" stroke="{INK}" stroke-width="{doc.sw(4)}"/>'
            f'<ellipse cx="3" cy="-44" rx="8" ry="11" fill="{e}"/><ellipse cx="42" cy="-44" rx="7" ry="11" fill="{e}"/>'
            '<circle cx="6" cy="-49" r="3.5" fill="#fff"/><circle cx="44" cy="-49" r="3" fill="#fff"/>'
            f'<ellipse cx="-26" cy="-25" rx="11" ry="6" fill="{tint(a, 0.45)}"/>')
    out += doc.line("M-18-69L12-60M28-60L51-69", INK, 7)
    out += doc.line("M6-20Q20-11 36-22", INK, doc.sw(4))
    out += f'<path d="M24-17L28-8 32-20Z" fill="#fff" stroke="{INK}" stroke-width="{doc.sw(2)}" stroke-linejoin="round"/>'
    if horns == "ram":
        out += doc.flat("M-20-94Q2-110 24-94Q8-100-20-94Z", "#fff", stroke=doc.sw(3))
    return out


def arm_front(doc, s, reach):
    x, y = reach[0], -reach[1]
    out = doc.inked_line(f"M-2 0L{x - 6} {y}", s["skin"][1], 11)
    out += doc.shaded(circle_d(x - 2, y, 9), s["skin"][0], s["skin"][1], off=(-2, -3))
    return out


def arm_back(doc, s):
    return doc.inked_line("M0 0L-14 22", shade(s["skin"][1], 0.15), 10)


def weapon(doc, s):
    kind = s["weapon"]
    if kind == "bow":
        out = doc.line("M-4-56L-28 0-4 54", "#fff", doc.sw(3))
        out += doc.inked_line("M-4-58Q42-2-4 56", "#ffb02e", 7)
        out += doc.line("M-32 0H24", INK, doc.sw(4))
        out += doc.flat("M-44-8H-32L-24 0-32 8H-44L-38 0Z", "#ff5a64", stroke=doc.sw(4))
        out += doc.flat("M22-8L38 0 22 8Z", doc.fill("steel"), stroke=doc.sw(4))
    elif kind == "crossbow":
        out = doc.shaded("M-34-8H30V8H-34Z", "#8a5a48", off=(-2, -2))
        out += doc.inked_line("M22-44Q36 0 22 44", "#c0303e", 7)
        out += doc.line("M22-42L4 0 22 42", "#fff", doc.sw(3))
        out += doc.flat("M8-6H44L56 0 44 6H8Z", doc.fill("steel"), stroke=doc.sw(4))
        out += doc.flat(circle_d(-30, 0, 8), "#ffe066", stroke=doc.sw(4))
    elif kind == "orb":
        out = doc.inked_line("M0 40L10-56", "#6a3a2a", 8)
        out += doc.flat("M-4-52Q10-92 24-52Q10-62-4-52Z", "#ffc83a", stroke=doc.sw(5))
        out += doc.shaded(circle_d(10, -72, 17), "#ffb040", "#ff5a24", off=(-4, -4), hl="M2-80Q6-86 12-86")
        out += f'<circle cx="10" cy="-72" r="30" fill="{doc.radial("#ffd070", "#ff7a24", 0.55, 0)}"/>'
    else:  # wand
        out = doc.inked_line("M-2 30L8-40", "#e6f4ff", 6)
        out += doc.shaded("M8-84L22-56 8-40-6-56Z", "#bff0ff", "#58b8f5", off=(-3, -3), hl="M6-70L4-60")
        out += doc.flat("M-6-46L8-40 22-46 8-36Z", "#8ad4ff", stroke=doc.sw(4))
        out += f'<circle cx="8" cy="-62" r="30" fill="{doc.radial("#e6fbff", "#8ad4ff", 0.6, 0)}"/>'
    return out


def parts_markup(name, s, reach):
    """Slot -> (doc, markup) for one hero."""
    parts = {}
    fns = {"shadow": lambda d: shadow(d), "back": lambda d: back(d, s), "tail": lambda d: tail(d, s),
           "legB": lambda d: leg(d, s, False), "armB": lambda d: arm_back(d, s), "body": lambda d: body(d, s),
           "legF": lambda d: leg(d, s, True), "head": lambda d: head(d, s), "weapon": lambda d: weapon(d, s),
           "armF": lambda d: arm_front(d, s, reach)}
    for slot, fn in fns.items():
        doc = Doc(prefix=f"{name}{slot}")
        parts[slot] = (doc, fn(doc))
    return parts


def hero_parts(name):
    s = HEROES[name]
    reach = ARCHER_HAND if s["weapon"] in ("bow", "crossbow") else CASTER_HAND
    return parts_markup(name, s, reach)


def build():
    archer, caster = make_rigs()
    archer.write()
    caster.write()
    for name, s in HEROES.items():
        rig = archer if s["weapon"] in ("bow", "crossbow") else caster
        parts = hero_parts(name)
        attach = {}
        for slot, (doc, body_) in parts.items():
            sprite = f"{name}_{slot}"
            point_sprite(ATLAS, sprite, doc, body_)
            attach[slot] = sprite
        R.write_skin(name, rig, attach)
    return archer, caster


def composed(name, clip=None, t=0.0, skip=()):
    """The whole hero as one piece of markup (feet at the origin), for portraits and the loading
    screen."""
    s = HEROES[name]
    archer, caster = make_rigs()
    rig = archer if s["weapon"] in ("bow", "crossbow") else caster
    parts = hero_parts(name)
    return R.compose(rig, {k: v[1] if not v[0].defs else v[0].markup(v[1]) for k, v in parts.items()}, clip, t, skip)


if __name__ == "__main__":
    build()
