"""Small drawings centred on the origin, about 90 px across, shared by icons, tabs and the HUD.

Each takes the Doc it draws into (for gradients and clips) and returns SVG markup."""

import math

from svgkit import INK, FILLS, circle_d, ellipse_d, rrect_d, star_d, poly_d, blob_d, fmt, shade, tint, mix

G = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def grp(body, scale=1.0, rot=0, dx=0, dy=0):
    t = []
    if dx or dy:
        t.append(f"translate({fmt(dx)} {fmt(dy)})")
    if rot:
        t.append(f"rotate({fmt(rot)})")
    if scale != 1:
        t.append(f"scale({fmt(scale)})")
    tr = f' transform="{" ".join(t)}"' if t else ""
    return f'<g {G}{tr}>{body}</g>'


def lock(doc, scale=1.0):
    b = ('<path d="M-16-6V-18Q-16-34 0-34T16-18V-6" fill="none" stroke-width="15"/>'
         '<path d="M-16-6V-18Q-16-34 0-34T16-18V-6" fill="none" stroke="#cfc8de" stroke-width="5"/>'
         '<rect x="-27" y="-8" width="54" height="42" rx="9" fill="#a79fb8"/>'
         '<path d="M-20-2H6" stroke="#fff" stroke-width="4" opacity="0.5"/><path d="M0 6V19" stroke-width="8"/>')
    return grp(b, scale * 1.3)


def plus(doc, scale=1.0):
    return grp(f'<path d="M-8-26H8V-8H26V8H8V26H-8V8H-26V-8H-8Z" fill="{doc.fill("green")}"/>', scale * 1.4)


def cross(doc, scale=1.0):
    b = '<path d="M-22-12L-12-22 0-10 12-22 22-12 10 0 22 12 12 22 0 10-12 22-22 12-10 0Z" fill="#fff"/>'
    return grp(b, scale * 1.2)


def cog(doc, scale=1.0):
    pts = []
    for i in range(16):
        r = 36 if i % 2 == 0 else 26
        a = math.radians(i * 22.5 + 11)
        pts.append((r * math.cos(a), r * math.sin(a)))
    b = f'<path d="{poly_d(pts)}" fill="#dcd6ec"/><circle r="11" fill="#573d8a"/>'
    return grp(b, scale * 1.1)


def coin(doc, scale=1.0):
    b = (f'<circle r="36" fill="{doc.fill("gold")}"/><circle r="24" fill="none" stroke="#d9821a" stroke-width="4"/>'
         '<path d="M0-15L5-5 15-4 8 4 10 15 0 9-10 15-8 4-15-4-5-5Z" fill="#fff3b0" stroke="none"/>'
         '<path d="M-24-14Q-18-26-6-30" fill="none" stroke="#fff" stroke-width="4" opacity="0.7"/>')
    return grp(b, scale)


def gem(doc, scale=1.0, colour="#ff5fb0"):
    b = (f'<path d="M-22-28H22L38-6 0 36-38-6Z" fill="{colour}"/>'
         f'<g stroke="none"><path d="M-20-25H20L12-6H-12Z" fill="{tint(colour, 0.55)}"/>'
         f'<path d="M12-6H33L0 31Z" fill="{shade(colour, 0.2)}"/></g>')
    return grp(b, scale * 1.15)


def heart(doc, scale=1.0):
    b = (f'<path d="M0 42Q-52 6-44-20Q-32-50 0-24Q32-50 44-20Q52 6 0 42Z" fill="{doc.fill("red")}"/>'
         '<path d="M-32-14Q-28-26-17-24" fill="none" stroke="#fff" stroke-width="6" opacity="0.7"/>')
    return grp(b, scale)


def potion(doc, scale=1.0, liquid="#5fd65a"):
    b = ('<path d="M-11-30V-14Q-36-4-36 16Q-34 44 0 44Q34 44 36 16Q36-4 11-14V-30Z" fill="#e6fbff"/>'
         f'<path d="M-32 12Q-14 4 0 12T32 12Q32 40 0 40T-32 12Z" fill="{liquid}" stroke="none"/>'
         '<path d="M-11-30V-14Q-36-4-36 16Q-34 44 0 44Q34 44 36 16Q36-4 11-14V-30Z" fill="none"/>'
         '<path d="M-15-46H15V-30H-15Z" fill="#b9793e"/><path d="M-24 6Q-26 18-20 26" fill="none" stroke="#fff" stroke-width="5" opacity="0.8"/>')
    return grp(b, scale)


def sword(doc, scale=1.0, blade=None, guard="#ffc83a"):
    blade = blade or doc.fill("steel")
    b = (f'<g transform="rotate(45)"><path d="M-13 18V-40L0-60 13-40V18Z" fill="{blade}"/>'
         '<path d="M0-44V12" stroke="#2b1738" opacity=".25" stroke-width="3"/>'
         '<path d="M-6 26H6V48H-6Z" fill="#8a5a48"/>'
         f'<path d="M-28 14Q0 22 28 14L24 28H-24Z" fill="{guard}"/><circle cy="52" r="8" fill="{guard}"/></g>')
    return grp(b, scale)


def flame(doc, scale=1.0):
    b = ('<path d="M0 44Q-42 42-36 0Q-32-14-20-24Q-18-12-12-10Q-14-36 8-50Q8-30 26-16Q54 40 0 44Z" fill="#ff6a2a"/>'
         '<path d="M0 38Q-22 34-16 14Q-6 10 2-10Q30 32 0 38Z" fill="#ffe680" stroke="none"/>')
    return grp(b, scale)


def bolt(doc, scale=1.0):
    return grp(f'<path d="M12-48L-30 8H-4L-12 48 30-12H4Z" fill="{doc.fill("gold")}"/>', scale)


def shard(doc, scale=1.0):
    b = (f'<path d="M0-50L22-14 12 42H-12L-22-14Z" fill="{doc.fill("ice")}"/>'
         '<path d="M-20 40L-42 0-24-2-12 42ZM20 40L42 4 24 2 12 42Z" fill="#8ad4ff"/>'
         '<path d="M-2-30L-9-12-4 24" fill="none" stroke="#fff" stroke-width="4" opacity="0.9"/>')
    return grp(b, scale)


def chest(doc, scale=1.0, wood="#c0703a", band="#ffc83a"):
    b = (f'<path d="M-44-4Q-44-38 0-38T44-4V36H-44Z" fill="{wood}"/><path d="M-44-2H44"/>'
         f'<path d="M-40-20Q-30-34-6-35" fill="none" stroke="#fff" stroke-width="4" opacity="0.4"/>'
         f'<path d="M-28-32V34M28-32V34" stroke="{band}" stroke-width="8" stroke-linecap="butt"/>'
         '<path d="M-44-4Q-44-38 0-38T44-4V36H-44Z" fill="none"/>'
         '<rect x="-10" y="-12" width="20" height="26" rx="5" fill="#ffe066" stroke-width="5"/>')
    return grp(b, scale * 1.1)


def scroll_tick(doc, scale=1.0):
    b = (f'<rect x="-30" y="-36" width="60" height="72" fill="{doc.fill("paper")}"/>'
         '<rect x="-38" y="-44" width="76" height="16" rx="8" fill="#e6b877"/>'
         '<rect x="-38" y="28" width="76" height="16" rx="8" fill="#e6b877"/>'
         '<path d="M-14 0L-3 11 16-12" fill="none" stroke="#3fa83a" stroke-width="9"/>')
    return grp(b, scale)


def calendar(doc, scale=1.0, digit="7"):
    b = ('<rect x="-38" y="-34" width="76" height="74" rx="12" fill="#fff"/>'
         '<path d="M-38-12V-22Q-38-34-26-34H26Q38-34 38-22V-12Z" fill="#ff5a64"/>'
         '<path d="M-18-44V-28M18-44V-28" stroke-width="8"/>')
    if digit == "7":
        b += '<path d="M-12 2H12L-2 28" fill="none" stroke-width="8"/>'
    else:
        b += '<path d="M-14 14L-4 24 14 2" fill="none" stroke="#3fa83a" stroke-width="8"/>'
    return grp(b, scale)


def calendar7(doc, scale=1.0):
    b = calendar(doc, 1.0, "7") + grp(f'<path d="{star_d(28, 28, 16, 7)}" fill="{doc.fill("gold")}" stroke-width="4"/>')
    return f'<g transform="scale({fmt(scale)})">{b}</g>'


def portal(doc, scale=1.0):
    b = ('<path d="M-44 42V-4Q-44-46 0-46T44-4V42Z" fill="#9a92b4"/>'
         '<path d="M-26 42V-2Q-26-28 0-28T26-2V42Z" fill="#3a1f63"/>'
         '<path d="M-12 8l7 4M12 8l-7 4" stroke="#ff5a64" stroke-width="7"/>'
         '<path d="M-44 14H-27M27 14H44M0-46V-29M-32-30L-20-18M32-30L20-18" stroke-width="4"/>'
         '<path d="M-36-14Q-32-36-10-42" fill="none" stroke="#fff" stroke-width="4" opacity="0.5"/>')
    return grp(b, scale)


def pick(doc, scale=1.0):
    b = (f'<g transform="rotate(35)"><path d="M-6-30H6V52H-6Z" fill="#b9793e"/>'
         f'<path d="M-50-10Q0-68 50-10Q0-34-50-10Z" fill="{doc.fill("steel")}"/></g>')
    return grp(b, scale)


def bat(doc, scale=1.0):
    b = ('<path d="M-20-6Q-40-40-72-22Q-60-14-60 0Q-46-4-42 10Q-32 2-22 12ZM20-6Q40-40 72-22Q60-14 60 0Q46-4 42 10Q32 2 22 12Z" fill="#2f9fb0"/>'
         '<path d="M-24-16L-26-46-6-28H6L26-46 24-16Q38 30 0 30Q-38 30-24-16Z" fill="#5fe0d4"/>'
         '<g stroke="none"><ellipse cx="-6" cy="-2" rx="5" ry="8" fill="#2b1738"/><ellipse cx="16" cy="-2" rx="5" ry="8" fill="#2b1738"/>'
         '<circle cx="-4" cy="-5" r="2" fill="#fff"/><circle cx="18" cy="-5" r="2" fill="#fff"/></g>'
         '<path d="M0 13Q5 18 11 13" fill="none" stroke-width="3"/>')
    return grp(b, scale * 0.95)


def devil_face(doc, scale=1.0):
    imp = doc.fill("imp")
    b = ('<path d="M-30-30Q-52-52-38-78Q-32-56-12-46ZM26-46Q46-56 50-78Q64-52 42-30Z" fill="#fff0cf"/>'
         f'<path d="M-50 4Q-50-50 4-50Q58-50 58 4Q58 46 4 46Q-50 46-50 4Z" fill="{imp}"/>'
         '<path d="M-32-22Q-24-36-6-38" fill="none" stroke="#fff" stroke-width="7" opacity="0.55"/>'
         '<ellipse cx="-4" cy="2" rx="13" ry="16" fill="#fff" stroke-width="4"/><ellipse cx="32" cy="2" rx="11" ry="15" fill="#fff" stroke-width="4"/>'
         '<g stroke="none"><ellipse cx="0" cy="4" rx="7" ry="10" fill="#2b1738"/><ellipse cx="35" cy="4" rx="6" ry="10" fill="#2b1738"/>'
         '<circle cx="3" cy="0" r="3" fill="#fff"/><circle cx="37" cy="0" r="3" fill="#fff"/><ellipse cx="-28" cy="22" rx="9" ry="5" fill="#ffb0a0"/></g>'
         '<path d="M-18-20L8-12M24-12L44-20" stroke-width="6"/><path d="M4 28Q16 36 30 26" fill="none" stroke-width="4"/>')
    return grp(b, scale * 0.85, dy=6)


def spellbook(doc, scale=1.0):
    b = ('<path d="M-40-34Q-20-42 0-32Q20-42 40-34V36Q20 28 0 38Q-20 28-40 36Z" fill="#7a3fd0"/>'
         '<path d="M-34-28Q-18-34 0-26V30Q-18 22-34 28Z" fill="#fff6e2" stroke-width="4"/>'
         '<path d="M34-28Q18-34 0-26V30Q18 22 34 28Z" fill="#f7e3bd" stroke-width="4"/>'
         f'<path d="{star_d(-16, 0, 11, 5)}" fill="#ffc83a" stroke-width="3"/>'
         '<path d="M8-10H26M8 2H26M8 14H22" stroke-width="3" opacity="0.5"/>')
    return grp(b, scale)


def talent_tree(doc, scale=1.0):
    b = ('<path d="M0 40V4M0 4L-24-18M0 4L24-18M0 16L-18 6" fill="none" stroke-width="8"/>'
         '<path d="M0 40V4M0 4L-24-18M0 4L24-18M0 16L-18 6" fill="none" stroke="#8a5a48" stroke-width="3"/>'
         f'<circle cx="-24" cy="-22" r="13" fill="{doc.fill("green")}"/><circle cx="24" cy="-22" r="13" fill="{doc.fill("blue")}"/>'
         f'<circle cx="0" cy="-34" r="13" fill="{doc.fill("gold")}"/><circle cx="-20" cy="6" r="9" fill="{doc.fill("red")}"/>')
    return grp(b, scale)


def urn(doc, scale=1.0):
    b = ('<path d="M-18-40H18L14-30Q36-20 34 6Q30 36 0 40Q-30 36-34 6Q-36-20-14-30Z" fill="#5fb8b0"/>'
         '<path d="M-30 0H30" stroke="#ffc83a" stroke-width="6"/><path d="M-30 0H30"  stroke-width="2"/>'
         '<path d="M-24-14Q-18-24-6-26" fill="none" stroke="#fff" stroke-width="5" opacity="0.6"/>'
         '<path d="M-22-44H22" stroke-width="8"/><circle cy="18" r="7" fill="#ffe066" stroke-width="4"/>')
    return grp(b, scale)


def contract(doc, scale=1.0):
    b = (f'<path d="M-30-40H26L32-32V40H-30Z" fill="{doc.fill("paper")}"/>'
         '<path d="M-18-24H20M-18-12H20M-18 0H10" stroke-width="3" opacity="0.5"/>'
         '<path d="M-16 16Q-8 8 0 18T18 14" fill="none" stroke-width="3"/>'
         '<circle cx="20" cy="30" r="13" fill="#ee4654"/><path d="M14 40L12 52 20 46 28 52 26 40" fill="#ee4654" stroke-width="4"/>')
    return grp(b, scale)


def book(doc, scale=1.0):
    b = ('<path d="M-34-40H30Q38-40 38-32V40H-30Q-38 40-38 32V-32Q-38-40-34-40Z" fill="#3d94f0"/>'
         '<path d="M-26-40V40" stroke-width="4"/><path d="M-38 30Q-38 24-30 24H38" fill="none" stroke-width="4"/>'
         f'<path d="{star_d(6, -6, 16, 7)}" fill="#ffe066" stroke-width="4"/>')
    return grp(b, scale)


def blessing(doc, scale=1.0):
    b = (f'<path d="M0-44Q10-14 40-10Q14 4 24 40Q0 20-24 40Q-14 4-40-10Q-10-14 0-44Z" fill="{doc.fill("gold")}"/>'
         '<circle r="12" fill="#fff6c0" stroke-width="4"/>')
    return grp(b, scale)


def crown(doc, scale=1.0):
    b = (f'<path d="M-40 28L-46-22-20 0 0-34 20 0 46-22 40 28Z" fill="{doc.fill("gold")}"/>'
         '<path d="M-40 28H40V40H-40Z" fill="#ffa928"/><circle cy="14" r="7" fill="#ff5fb0" stroke-width="4"/>'
         '<text x="0" y="38" font-size="1" fill="none">.</text>')
    return grp(b, scale)


def gift(doc, scale=1.0):
    b = ('<rect x="-38" y="-14" width="76" height="52" rx="6" fill="#ff5a64"/><rect x="-44" y="-26" width="88" height="18" rx="6" fill="#ff8d7a"/>'
         '<path d="M-6-26V38M6-26V38" stroke="#ffe066" stroke-width="6"/>'
         '<path d="M0-26Q-30-54-34-32Q-32-24 0-26Q30-54 34-32Q32-24 0-26Z" fill="#ffe066"/>')
    return grp(b, scale)


def skull(doc, scale=1.0, bone="#f4ecdc"):
    b = (f'<path d="M-30 10Q-40-40 0-40Q40-40 30 10L22 18V32H-22V18Z" fill="{bone}"/>'
         '<ellipse cx="-13" cy="-4" rx="9" ry="10" fill="#2b1738"/><ellipse cx="13" cy="-4" rx="9" ry="10" fill="#2b1738"/>'
         '<path d="M-4 14L0 6 4 14Z" fill="#2b1738" stroke-width="3"/><path d="M-10 22V32M0 22V32M10 22V32" stroke-width="3"/>'
         '<path d="M-22-24Q-16-34-4-35" fill="none" stroke="#fff" stroke-width="4" opacity="0.8"/>')
    return grp(b, scale)


def skull_swords(doc, scale=1.0):
    s = sword(doc, 0.8)
    b = (f'<g transform="translate(-8 4)">{s}</g><g transform="translate(8 4) scale(-1 1)">{s}</g>'
         + skull(doc, 0.75, "#fff6e2"))
    return f'<g transform="scale({fmt(scale)})">{b}</g>'


def letter(doc, scale=1.0):
    b = ('<rect x="-40" y="-28" width="80" height="56" rx="8" fill="#fff6e2"/><path d="M-38-24L0 6 38-24" fill="none"/>')
    return grp(b, scale)


def play_ad(doc, scale=1.0):
    b = (f'<rect x="-42" y="-30" width="84" height="60" rx="14" fill="{doc.fill("blue")}"/>'
         '<path d="M-10-16L18 0-10 16Z" fill="#fff"/>')
    return grp(b, scale)


def flask(doc, scale=1.0):
    b = ('<path d="M-10-40V-14L-36 30Q-38 40-28 40H28Q38 40 36 30L10-14V-40Z" fill="#e6fbff"/>'
         '<path d="M-26 16H26L34 32Q34 36 28 36H-28Q-34 36-34 32Z" fill="#b67bff" stroke="none"/>'
         '<path d="M-10-40V-14L-36 30Q-38 40-28 40H28Q38 40 36 30L10-14V-40Z" fill="none"/>'
         '<path d="M-16-42H16" stroke-width="8"/><circle cx="-6" cy="24" r="4" fill="#fff" stroke="none"/>')
    return grp(b, scale)


def info(doc, scale=1.0):
    b = (f'<circle r="38" fill="{doc.fill("blue")}"/><circle cy="-18" r="6" fill="#fff" stroke="none"/>'
         '<path d="M0-2V22" stroke="#fff" stroke-width="10"/>')
    return grp(b, scale)


def flag_white(doc, scale=1.0):
    b = ('<path d="M-28-40V44" stroke-width="8"/><path d="M-28-40V44" stroke="#b9793e" stroke-width="3"/>'
         '<path d="M-26-38Q0-48 10-36T38-34V8Q18 0 8 10T-26 6Z" fill="#fff"/>')
    return grp(b, scale)


def hourglass(doc, scale=1.0):
    b = ('<path d="M-26-40H26M-26 40H26" stroke-width="8"/>'
         '<path d="M-20-38Q-20-10 0 0Q-20 10-20 38H20Q20 10 0 0Q20-10 20-38Z" fill="#e6fbff"/>'
         '<path d="M-12 30Q0 14 12 30Z" fill="#ffc83a" stroke="none"/><path d="M-12-24H12L0-6Z" fill="#ffc83a" stroke="none"/>')
    return grp(b, scale)


def hoe(doc, scale=1.0):
    b = ('<path d="M-34 42L18-26" stroke-width="18"/><path d="M-34 42L18-26" stroke="#b9793e" stroke-width="7"/>'
         f'<path d="M4-36L42-40Q46-22 36-2L30-4Q30-18 12-20Z" fill="{doc.fill("steel")}"/>'
         '<path d="M14-32L36-34" stroke="#fff" stroke-width="3" opacity="0.8"/>')
    return grp(b, scale)


def drill(doc, scale=1.0):
    b = ('<path d="M-40-14H-8V14H-40Z" fill="#ffa928"/><rect x="-46" y="-20" width="14" height="40" rx="4" fill="#c96f14"/>'
         f'<path d="M-8-18L44 0-8 18Z" fill="{doc.fill("steel")}"/>'
         '<path d="M2-14L10 12M16-10L22 8M28-6L32 4" stroke-width="3"/><path d="M-34 20V38H-18" fill="none" stroke-width="5"/>')
    return grp(b, scale)


def bomb(doc, scale=1.0):
    b = ('<circle cx="-4" cy="8" r="32" fill="#4a3f6e"/><path d="M-22-8Q-16-18-4-20" fill="none" stroke="#fff" stroke-width="5" opacity="0.6"/>'
         '<rect x="6" y="-32" width="20" height="16" rx="4" fill="#857c9b" transform="rotate(30 16 -24)"/>'
         '<path d="M22-30Q30-44 42-40" fill="none" stroke-width="4"/>'
         f'<path d="{star_d(44, -42, 12, 5, 8)}" fill="#ffe066" stroke="#ff7a24" stroke-width="3"/>')
    return grp(b, scale)


def crystal(doc, scale=1.0, colour="#5fe0d4"):
    b = (f'<path d="M0-44L20-14 14 36-14 36-20-14Z" fill="{colour}"/>'
         f'<path d="M-20-14L-36 6-26 30-14 36ZM20-14L34 2 28 28 14 36Z" fill="{shade(colour, 0.2)}"/>'
         f'<path d="M0-44L-20-14H20Z" fill="{tint(colour, 0.5)}" stroke-width="4"/>'
         '<path d="M-6-10L-8 20" fill="none" stroke="#fff" stroke-width="4" opacity="0.9"/>')
    return grp(b, scale)


def ore(doc, scale=1.0, rock="#8a7a9c", nugget="#ffc83a"):
    b = (f'<path d="{blob_d(0, 4, 40, 32, 6, 0.12)}" fill="{rock}"/>'
         f'<path d="M-26-8Q-20-22-4-24" fill="none" stroke="#fff" stroke-width="4" opacity="0.4"/>'
         f'<path d="M-16-6L-4-14 6-4-4 6Z" fill="{nugget}" stroke-width="4"/><path d="M8 8L18 2 24 12 14 18Z" fill="{nugget}" stroke-width="4"/>'
         f'<path d="M-20 14L-12 10-8 18-16 22Z" fill="{nugget}" stroke-width="4"/>')
    return grp(b, scale)


def horns(doc, scale=1.0):
    b = ('<path d="M-30 20Q-56-8-34-44Q-30-12-8 4ZM30 20Q56-8 34-44Q30-12 8 4Z" fill="#fff0cf"/>'
         f'<path d="M-22 8Q0 30 22 8V30Q0 44-22 30Z" fill="{doc.fill("imp")}"/>')
    return grp(b, scale)


def key(doc, scale=1.0, metal=("#ffe066", "#ffa928"), bow_gem="#ff5fb0", teeth=2):
    b = (f'<circle cx="-22" cy="0" r="20" fill="{doc.lin(*metal)}"/><circle cx="-22" cy="0" r="7" fill="{bow_gem}" stroke-width="4"/>'
         f'<path d="M-4-7H40V7H-4Z" fill="{doc.lin(*metal)}"/>')
    for i in range(teeth):
        x = 34 - i * 12
        b += f'<path d="M{x - 4} 7V20H{x + 4}V7" fill="{doc.lin(*metal)}"/>'
    b += '<path d="M-34-10Q-30-18-20-18" fill="none" stroke="#fff" stroke-width="4" opacity="0.7"/>'
    return grp(b, scale, rot=-35)
