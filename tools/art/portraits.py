"""Pictures composed from the heroes' parts: the hero portraits, the hero-skill icons, the hero tab
face, the window icon and the loading screen."""

import glyphs
import heroes
import maps
from svgkit import Doc, INK, icon_sprite, canvas_sprite, write, svg_text, fit, circle_d, star_d, rrect_d, blob_d, fmt, tint


def portraits():
    for i in range(1, 5):
        name = f"Hero{i}"
        fig = heroes.composed(name, skip=("shadow",))
        doc = Doc(f"hp{i}")
        icon_sprite("UI", f"Hero_{i}", doc, fit(fig, 150, 6, 1.0), 150)


def hero_skills():
    """Each hero's own skill: a rain of flaming arrows, a meteor, a blizzard, a sun volley."""
    def arrows_rain(d):
        out = ""
        for x, y in ((-26, -20), (0, -34), (24, -14)):
            out += (f'<g transform="translate({x} {y}) rotate(60)">'
                    + d.line("M-30 0H20", INK, 5) + d.flat("M16-9L34 0 16 9Z", d.fill("fire"), stroke=4)
                    + d.flat("M-38-7H-26L-20 0-26 7H-38L-33 0Z", "#ff5a64", stroke=3) + '</g>')
        out += glyphs.flame(d, 0.45).replace("<g ", '<g transform="translate(0 30) scale(0.45)" ', 1) if False else ""
        out += f'<g transform="translate(0 32) scale(0.5)">{glyphs.flame(d)}</g>'
        return out

    def meteor(d):
        out = d.line("M40-40L4-4", "#ffe680", 18) + d.line("M30-44L0-10M44-28L12 2", "#ff9a3c", 8)
        out += d.shaded(circle_d(-8, 8, 26), "#ff7a3a", "#c0303e", off=(-4, -4), hl="M-20-2Q-16-10-8-12")
        out += d.flat(circle_d(-14, 12, 6), "#8e1430", stroke=3) + d.flat(circle_d(2, 16, 4), "#8e1430", stroke=3)
        return out

    def blizzard(d):
        out = ""
        for x, y, s in ((-16, -10, 1.0), (20, 14, 0.7), (18, -28, 0.55)):
            arms = "".join(f'<path d="M0 0L0-26M0-16L-7-22M0-16L7-22" transform="rotate({a})"/>' for a in range(0, 360, 60))
            out += (f'<g transform="translate({x} {y}) scale({s})" fill="none" stroke-linecap="round">'
                    f'<g stroke="{INK}" stroke-width="12">{arms}</g><g stroke="#e6fbff" stroke-width="5">{arms}</g></g>')
        return out

    def sun_volley(d):
        out = d.flat(star_d(0, 0, 40, 24, 10), d.fill("gold"), stroke=5)
        out += d.shaded(circle_d(0, 0, 18), "#fff3a0", "#ffc83a", off=(-3, -3))
        for a in (-30, 0, 30):
            out += (f'<g transform="rotate({a - 45}) translate(0 -46)">' + d.flat("M-6 8L0-10 6 8Z", "#fff", stroke=3) + '</g>')
        return out

    for i, fn in enumerate((arrows_rain, meteor, blizzard, sun_volley), start=1):
        doc = Doc(f"hs{i}")
        icon_sprite("UI", f"HeroSkill_{i}", doc, fit(fn(doc), 110, 8), 110)


def app_icon():
    doc = Doc("app")
    fig = heroes.composed("Hero1", skip=("shadow", "weapon", "armF", "tail", "back"))
    body = doc.flat(rrect_d(6, 6, 244, 244, 56), doc.lin("#9a68c4", "#4a3f9e"))
    body += f'<circle cx="128" cy="150" r="110" fill="{doc.radial("#ffdc9c", "#ff9f9a", 0.8, 0)}"/>'
    body += f'<g transform="translate(128 140)">{fit(fig, 220, 6, 1.3)}</g>'
    canvas_sprite("Icon", "AppIcon", 256, 256, doc, body)


def loading_screen():
    doc = Doc("load")
    s1, s2, s3, s4 = maps.THEMES["Map_1"]["sky"]
    doc.defs.append(f'<linearGradient id="loadsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{s1}"/>'
                    f'<stop offset="0.45" stop-color="{s2}"/><stop offset="0.7" stop-color="{s3}"/><stop offset="0.85" stop-color="{s4}"/></linearGradient>')
    out = ['<rect width="1080" height="1920" fill="url(#loadsky)"/>']
    out.append(f'<circle cx="540" cy="1160" r="520" fill="{doc.radial("#fff", "#fff", 0.55, 0)}"/>')
    out.append('<circle cx="540" cy="1160" r="150" fill="#fff4cf"/>')
    for x, y, sc in ((200, 520, 1.0), (860, 380, 0.8), (700, 760, 0.6), (300, 900, 0.5)):
        out.append(f'<path transform="translate({x} {y}) scale({sc})" d="M-120 0Q-120-34-80-34Q-66-76-16-66Q20-92 54-48Q120-54 120 0Z" fill="#ffe3ee" opacity="0.5"/>')
    out.append('<path d="M0 1260L160 1080 300 1190 480 1020 640 1200 800 1110 940 1220 1080 1120V1920H0Z" fill="#9a6fbe"/>')
    out.append('<path d="M480 1020L440 1056 472 1052 490 1072 506 1050 522 1060Z" fill="#ecd3f2"/>')
    out.append(maps.castle(doc, 760, 1290, 1.4, "#6a52a6", "#ffe08a"))
    out.append('<path d="M0 1300Q270 1240 540 1290T1080 1270V1920H0Z" fill="#56809c"/>')
    out.append(f'<path d="M0 1380Q270 1340 540 1370T1080 1360V1920H0Z" fill="{doc.lin("#8fd65a", "#4da34c")}"/>')
    out.append(maps.tree(doc, 130, 1410, 0.9, "#3f9c6a", "#8a5a48", "#2c5a58"))
    out.append(maps.tree(doc, 960, 1420, 1.1, "#3f9c6a", "#8a5a48", "#2c5a58"))
    out.append(f'<path d="M0 1520Q300 1480 540 1510T1080 1500V1920H0Z" fill="{doc.lin("#f3cf8e", "#dba566")}" stroke="#5c9a42" stroke-width="8"/>')
    hero = heroes.composed("Hero1")
    out.append(f'<g transform="translate(520 1600) scale(2.1)">{hero}</g>')
    pet = glyphs.bat(doc, 1.4)
    out.append(f'<g transform="translate(250 1340)">{pet}</g>')
    # The title, white with a plum outline, on a gold ribbon.
    out.append(f'<path d="M120 380L960 380 1000 470 960 560H120L80 470Z" fill="#c96f14" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')
    out.append(f'<path d="M130 392H950L984 470 950 540H130L96 470Z" fill="{doc.fill("gold")}"/>')
    out.append('<path d="M150 404H930" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity="0.45"/>')
    out.append(f'<text x="540" y="510" font-family="&quot;M PLUS 2&quot;" font-weight="800" font-size="150" fill="#fff" '
               f'text-anchor="middle" stroke="{INK}" stroke-width="22" stroke-linejoin="round" paint-order="stroke">Drovantil</text>')
    for x, y in ((150, 300), (930, 290), (540, 250)):
        out.append(doc.flat(star_d(x, y, 26, 11), doc.fill("gold"), stroke=5))
    canvas_sprite("Loading", "Loading_Bg", 1080, 1920, doc, "".join(out))


def build():
    portraits()
    hero_skills()
    app_icon()
    loading_screen()


if __name__ == "__main__":
    build()
