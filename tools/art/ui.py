"""The interface kit: panels, cards, buttons, bars, toggles, dots, frames and the small HUD pieces."""

from svgkit import (Doc, FILLS, LIPS, QUALITY, QUALITY_DEEP, INK, OUTLINE, canvas_sprite, icon_sprite, rrect_d,
                    circle_d, ellipse_d, star_d, poly_d, mix, shade, tint, fmt)
import glyphs

ATLAS = "UI"
BUTTON_COLOURS = ["green", "blue", "gold", "red", "grey", "plum"]


def button(colour, pressed):
    """A nine-sliced button: a rounded face over a darker lip that shows below it; pressed, the face
    sinks onto the lip."""
    w, h = 144, 120
    doc = Doc()
    lip_drop = 4 if pressed else 14
    face_top = 3 + (10 if pressed else 0)
    top, bottom = FILLS[colour]
    if pressed:
        top, bottom = mix(top, bottom, 0.35), shade(bottom, 0.08)
    face = doc.lin(top, bottom)
    body = doc.flat(rrect_d(3, 3 + (10 if pressed else 0), w - 6, h - 6 - (10 if pressed else 0), 24), LIPS[colour])
    body += f'<path d="{rrect_d(6, face_top + 3, w - 12, h - 12 - lip_drop - (10 if pressed else 0) + 3, 21)}" fill="{face}"/>'
    hl_op = 0.25 if pressed else 0.4
    body += f'<path d="{rrect_d(16, face_top + 8, w - 32, 11, 5.5)}" fill="#fff" opacity="{hl_op}"/>'
    canvas_sprite(ATLAS, f"Btn_{colour.capitalize()}{'_Pressed' if pressed else ''}", w, h, doc, body,
                  slice_=(40, 44, 40, 44))


def round_button(colour, pressed):
    """A round icon button (settings, close) with the same lip."""
    s = 96
    doc = Doc()
    drop = 8 if pressed else 0
    top, bottom = FILLS[colour]
    if pressed:
        top, bottom = mix(top, bottom, 0.35), shade(bottom, 0.08)
    body = doc.flat(rrect_d(3, 3 + drop, s - 6, s - 6 - drop, 26), LIPS[colour])
    body += f'<path d="{rrect_d(6, 6 + drop, s - 12, s - 22 + (6 if pressed else 0), 23)}" fill="{doc.lin(top, bottom)}"/>'
    body += f'<path d="{rrect_d(16, 11 + drop, s - 32, 10, 5)}" fill="#fff" opacity="0.4"/>'
    canvas_sprite(ATLAS, f"BtnRound_{colour.capitalize()}{'_Pressed' if pressed else ''}", s, s, doc, body,
                  slice_=(30, 34, 30, 34))


def panels():
    doc = Doc()
    body = doc.flat(rrect_d(3, 3, 114, 114, 28), doc.fill("panel"))
    body += f'<path d="{rrect_d(12, 12, 96, 96, 20)}" fill="none" stroke="#7a5cb0" stroke-width="3" opacity="0.55"/>'
    canvas_sprite(ATLAS, "Panel_Plum", 120, 120, doc, body, slice_=(36, 36, 36, 36))

    doc = Doc()
    body = doc.flat(rrect_d(3, 3, 154, 154, 40), doc.lin("#3d2a63", "#2a1b45"))
    body += f'<path d="{rrect_d(14, 14, 132, 132, 30)}" fill="none" stroke="#8a6cc4" stroke-width="5"/>'
    body += f'<path d="{rrect_d(22, 22, 116, 116, 24)}" fill="#2f1f4d" opacity="0.5"/>'
    canvas_sprite(ATLAS, "Panel_Popup", 160, 160, doc, body, slice_=(48, 48, 48, 48))

    doc = Doc()
    body = doc.flat(rrect_d(3, 3, 94, 94, 26), "#241638")
    body += f'<path d="{rrect_d(9, 9, 82, 30, 15)}" fill="#fff" opacity="0.04"/>'
    canvas_sprite(ATLAS, "Panel_Inset", 100, 100, doc, body, slice_=(32, 32, 32, 32))

    doc = Doc()
    body = doc.flat(rrect_d(3, 3, 114, 114, 28), doc.fill("paper"))
    body += f'<path d="{rrect_d(12, 10, 96, 10, 5)}" fill="#fff" opacity="0.7"/>'
    canvas_sprite(ATLAS, "Card_Parchment", 120, 120, doc, body, slice_=(36, 36, 36, 36))

    doc = Doc()
    body = f'<path d="{rrect_d(0, 0, 80, 48, 24)}" fill="#e6cda0"/>'
    canvas_sprite(ATLAS, "Tag_Parchment", 80, 48, doc, body, slice_=(24, 24, 24, 24))

    doc = Doc()
    body = f'<path d="{rrect_d(0, 0, 80, 64, 32)}" fill="#1d1030" opacity="0.7"/>'
    canvas_sprite(ATLAS, "Pill_Dark", 80, 64, doc, body, slice_=(32, 32, 32, 32))

    doc = Doc()
    body = f'<path d="{rrect_d(0, 0, 100, 100, 24)}" fill="#1d1030" opacity="0.8"/>'
    body += f'<path d="{rrect_d(2.5, 2.5, 95, 95, 22)}" fill="none" stroke="#ffe066" stroke-width="5"/>'
    canvas_sprite(ATLAS, "Panel_TaskBar", 100, 100, doc, body, slice_=(32, 32, 32, 32))

    # The bottom bar of tabs and the panel under the battle.
    doc = Doc()
    body = f'<rect width="64" height="64" fill="{doc.fill("panel")}"/><rect width="64" height="6" fill="{INK}"/>'
    canvas_sprite(ATLAS, "Panel_Under", 64, 64, doc, body, slice_=(8, 8, 8, 8))
    doc = Doc()
    body = f'<rect width="64" height="64" fill="#241638"/><rect width="64" height="6" fill="{INK}"/>'
    canvas_sprite(ATLAS, "Panel_TabBar", 64, 64, doc, body, slice_=(8, 8, 8, 8))

    # Dimmer behind popups, and plain white for tinted fills.
    doc = Doc()
    canvas_sprite(ATLAS, "Dim", 16, 16, doc, '<rect width="16" height="16" fill="#150b24" opacity="0.72"/>',
                  slice_=(4, 4, 4, 4))
    doc = Doc()
    canvas_sprite(ATLAS, "White", 16, 16, doc, '<rect width="16" height="16" fill="#fff"/>', slice_=(4, 4, 4, 4))
    doc = Doc()
    canvas_sprite(ATLAS, "Mask_Lock", 100, 100, doc, f'<path d="{rrect_d(0, 0, 100, 100, 26)}" fill="#1d1030" opacity="0.62"/>',
                  slice_=(30, 30, 30, 30))

    # Selection frame (gold marks what is selected) and the item cell shadow.
    doc = Doc()
    body = f'<path d="{rrect_d(4, 4, 112, 112, 28)}" fill="none" stroke="{INK}" stroke-width="14"/>'
    body += f'<path d="{rrect_d(4, 4, 112, 112, 28)}" fill="none" stroke="{doc.fill("gold")}" stroke-width="7"/>'
    canvas_sprite(ATLAS, "Frame_Select", 120, 120, doc, body, slice_=(36, 36, 36, 36))


def ribbon():
    """The red title ribbon of popups, with folded tails; stretches sideways."""
    doc = Doc()
    w, h = 360, 120
    tails = (doc.flat(poly_d([(3, 40), (60, 40), (60, 100), (3, 100), (24, 70)]), "#b8283e")
             + doc.flat(poly_d([(w - 3, 40), (w - 60, 40), (w - 60, 100), (w - 3, 100), (w - 24, 70)]), "#b8283e"))
    body = tails + doc.flat(rrect_d(40, 12, w - 80, 84, 18), "#a8243a")
    body += f'<path d="{rrect_d(43, 15, w - 86, 68, 15)}" fill="{doc.fill("red")}"/>'
    body += f'<path d="{rrect_d(58, 22, w - 116, 10, 5)}" fill="#fff" opacity="0.4"/>'
    canvas_sprite(ATLAS, "Ribbon_Title", w, h, doc, body, slice_=(100, 30, 100, 30))


def bars():
    doc = Doc()
    body = f'<path d="{rrect_d(2.5, 2.5, 55, 25, 12.5)}" fill="#1d1030" stroke="{INK}" stroke-width="5"/>'
    canvas_sprite(ATLAS, "Bar_Track", 60, 30, doc, body, slice_=(15, 15, 15, 15))
    fills = {"Green": FILLS["green"], "Red": FILLS["red"], "Gold": FILLS["gold"], "Blue": FILLS["blue"],
             "BossTime": ("#ffb36b", "#e8343e"), "Plum": ("#b08ae6", "#7a5cb0")}
    for name, (a, b) in fills.items():
        doc = Doc()
        body = f'<path d="{rrect_d(0, 0, 40, 22, 11)}" fill="{doc.lin(a, b)}"/>'
        body += f'<path d="{rrect_d(6, 3, 28, 5, 2.5)}" fill="#fff" opacity="0.45"/>'
        canvas_sprite(ATLAS, f"Bar_Fill{name}", 40, 22, doc, body, slice_=(11, 11, 11, 11))
    # Wave markers on the level bar: reached, ahead, and the boss gate.
    for name, fill in (("Wave_Done", "#ffe066"), ("Wave_Ahead", "#573d8a")):
        doc = Doc()
        canvas_sprite(ATLAS, name, 40, 40, doc, doc.flat(circle_d(20, 20, 15), fill, stroke=5)
                      + (f'<circle cx="15" cy="15" r="4" fill="#fff" opacity="0.7"/>' if name == "Wave_Done" else ""))


def toggles():
    for on in (False, True):
        doc = Doc()
        track = doc.lin(*FILLS["green"]) if on else doc.lin("#5e5670", "#453e57")
        body = doc.flat(rrect_d(3, 3, 114, 58, 29), track)
        kx = 88 if on else 32
        body += doc.shaded(circle_d(kx, 30, 21), "#fff6e2", "#d8c3a0", off=(-4, -5))
        canvas_sprite(ATLAS, "Toggle_On" if on else "Toggle_Off", 120, 64, doc, body)
    for on in (False, True):
        doc = Doc()
        body = doc.flat(rrect_d(3, 3, 58, 58, 14), "#fff6e2" if on else "#cfc8de")
        if on:
            body += doc.line("M16 33L28 45 49 18", "#3fa83a", 10)
        canvas_sprite(ATLAS, "Check_On" if on else "Check_Off", 64, 64, doc, body)


def dots_and_marks():
    doc = Doc()
    canvas_sprite(ATLAS, "RedDot", 36, 36, doc,
                  f'<circle cx="18" cy="18" r="14" fill="#ff3b4e" stroke="#fff" stroke-width="4"/>'
                  f'<circle cx="13" cy="13" r="3.5" fill="#fff" opacity="0.7"/>')
    doc = Doc()
    icon_sprite(ATLAS, "Lock", doc, glyphs.lock(doc), 96)
    doc = Doc()
    icon_sprite(ATLAS, "Add", doc, glyphs.plus(doc), 96)
    doc = Doc()
    icon_sprite(ATLAS, "Icon_Close", doc, glyphs.cross(doc), 72)
    doc = Doc()
    icon_sprite(ATLAS, "Mark_Equipped", doc, doc.flat(circle_d(0, 0, 22), doc.fill("green"), stroke=5)
                + doc.line("M-10 1L-3 9 11-8", "#fff", 7), 56)
    doc = Doc()
    icon_sprite(ATLAS, "Arrow_Up", doc, doc.flat("M0-26L24 2H10V24H-10V2H-24Z", doc.fill("green"), stroke=5), 64)
    doc = Doc()
    icon_sprite(ATLAS, "Arrow_Down", doc, doc.flat("M0 26L24-2H10V-24H-10V-2H-24Z", doc.fill("red"), stroke=5), 64)
    doc = Doc()
    icon_sprite(ATLAS, "Star", doc, doc.flat(star_d(0, 0, 26, 12), doc.fill("gold"), stroke=5)
                + '<path d="M-8-8L-3-14" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>', 64)
    doc = Doc()
    icon_sprite(ATLAS, "Star_Empty", doc, doc.flat(star_d(0, 0, 26, 12), "#453e57", stroke=5), 64)
    doc = Doc()
    icon_sprite(ATLAS, "Glow", doc, f'<circle r="64" fill="{doc.radial("#fff", "#fff", 0.9, 0)}"/>', 128)
    doc = Doc()
    body = f'<path d="M-40-90L0-90-40 90-80 90Z" fill="#fff" opacity="0.55"/><path d="M10-90L24-90-16 90-30 90Z" fill="#fff" opacity="0.35"/>'
    icon_sprite(ATLAS, "LightSweep", doc, body, 180)
    doc = Doc()
    body = "".join(f'<path d="M0 0L{fmt(120 * __import__("math").cos(a / 57.3))} {fmt(120 * __import__("math").sin(a / 57.3))}'
                   f'L{fmt(120 * __import__("math").cos((a + 12) / 57.3))} {fmt(120 * __import__("math").sin((a + 12) / 57.3))}Z" fill="#fff3b0"/>'
                   for a in range(0, 360, 30))
    icon_sprite(ATLAS, "Rays", doc, f'<g opacity="0.6">{body}</g>', 240)


def tutorial():
    doc = Doc()
    # The pointing hand: a white glove, finger up and to the left, pivot at the fingertip.
    body = doc.shaded("M-6-4Q-12-20 0-22Q10-22 12-10L20 24Q30 14 42 18Q50 22 48 32Q60 30 62 42Q72 42 72 54"
                      "Q74 80 56 98Q40 112 12 108Q-10 104-18 84L-30 54Q-34 44-24 40Q-14 38-8 48Z",
                      "#fff6e2", "#e0c8a2", off=(-5, -6), hl="M-2-10L8 20")
    body += doc.line("M34 36L40 52M50 44L54 58", INK, 4)
    body += '<circle cx="-4" cy="-14" r="26" fill="none" stroke="#ffe066" stroke-width="6" opacity="0.7"/>'
    from svgkit import point_sprite
    point_sprite(ATLAS, "Guide_Finger", doc, body)
    doc = Doc()
    icon_sprite(ATLAS, "Guide_Ring", doc, '<circle r="52" fill="none" stroke="#fff" stroke-width="8" opacity="0.9"/>'
                '<circle r="40" fill="none" stroke="#ffe066" stroke-width="5" opacity="0.7"/>', 120)


def quality_frames():
    for q, (a, b) in QUALITY.items():
        doc = Doc()
        deep = QUALITY_DEEP[q]
        body = doc.flat(rrect_d(3, 3, 114, 114, 26), doc.lin(a, b))
        body += f'<circle cx="60" cy="60" r="50" fill="{doc.radial("#fff", "#fff", 0.55, 0)}"/>'
        body += f'<path d="{rrect_d(11, 11, 98, 98, 19)}" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="3"/>'
        if q >= 4:
            # Finer frames get corner studs, and the rarest a second inner line.
            for cx, cy in ((14, 14), (106, 14), (14, 106), (106, 106)):
                body += f'<circle cx="{cx}" cy="{cy}" r="5" fill="{tint(a, 0.5)}" stroke="{deep}" stroke-width="2"/>'
        if q >= 6:
            body += f'<path d="{rrect_d(17, 17, 86, 86, 15)}" fill="none" stroke="{deep}" stroke-opacity="0.5" stroke-width="2"/>'
        canvas_sprite(ATLAS, f"QualityBg_{q}", 120, 120, doc, body, slice_=(34, 34, 34, 34))

        # Partner frames: rounder, with a paw-like crest at the top so pets read apart from items.
        doc = Doc()
        body = doc.flat(rrect_d(3, 11, 114, 106, 44), doc.lin(a, b))
        body += f'<circle cx="60" cy="64" r="48" fill="{doc.radial("#fff", "#fff", 0.5, 0)}"/>'
        body += doc.flat(poly_d([(44, 14), (60, 3), (76, 14)]), tint(a, 0.2), stroke=4)
        body += f'<path d="{rrect_d(12, 20, 96, 88, 36)}" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="3"/>'
        if q >= 4:
            body += f'<circle cx="60" cy="11" r="4" fill="#fff" opacity="0.8"/>'
        canvas_sprite(ATLAS, f"PetQualityBg_{q}", 120, 120, doc, body, slice_=(44, 44, 44, 44))

    # Hero quality frames: wide banners behind the hero's portrait, rarer ones with wings of gold.
    hero_q = {1: 3, 2: 4, 3: 5, 4: 7}
    for i, q in hero_q.items():
        a, b = QUALITY[q]
        doc = Doc()
        body = doc.flat(rrect_d(3, 3, 154, 154, 34), doc.lin(a, b))
        body += f'<circle cx="80" cy="70" r="70" fill="{doc.radial("#fff", "#fff", 0.6, 0)}"/>'
        for k in range(i):
            x = 80 + (k - (i - 1) / 2) * 26
            body += doc.flat(star_d(x, 140, 11, 5), doc.fill("gold"), stroke=3)
        body += f'<path d="{rrect_d(12, 12, 136, 136, 26)}" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="3"/>'
        canvas_sprite(ATLAS, f"HeroQuality_{i}", 160, 160, doc, body)


def talent_cells():
    for name, fill, ring in (("talent", ("#5e4a8c", "#3a2763"), "#8a6cc4"), ("talentMax", FILLS["gold"], "#fff3b0")):
        doc = Doc()
        body = doc.flat(circle_d(60, 60, 55), doc.lin(*fill))
        body += f'<circle cx="60" cy="60" r="44" fill="none" stroke="{ring}" stroke-width="4" opacity="0.8"/>'
        body += f'<path d="M26 44Q34 22 58 18" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>'
        canvas_sprite(ATLAS, name, 120, 120, doc, body)


def auto_skill():
    for name, colour, label_on in (("skill_Auto1", "grey", False), ("skill_Auto2", "green", True)):
        doc = Doc()
        w, h = 150, 120
        body = doc.flat(rrect_d(3, 3, w - 6, h - 6, 24), LIPS[colour])
        body += f'<path d="{rrect_d(6, 6, w - 12, h - 23, 21)}" fill="{doc.fill(colour)}"/>'
        body += f'<path d="{rrect_d(16, 11, w - 32, 10, 5)}" fill="#fff" opacity="0.4"/>'
        # A circular arrow: the skills cast themselves.
        arc_col = "#fff" if label_on else "#e0dbe9"
        body += doc.line("M50 58A25 25 0 1 1 75 83", INK, 16) + doc.line("M50 58A25 25 0 1 1 75 83", arc_col, 7)
        body += doc.flat("M36 58L50 42 64 58Z", arc_col, stroke=4)
        canvas_sprite(ATLAS, name, w, h, doc, body)


def hud_icons():
    """Round HUD shortcuts and page icons."""
    table = {
        "Hud_SignIn": glyphs.calendar, "Hud_Tasks": glyphs.scroll_tick, "Hud_Shop": glyphs.gem,
        "Hud_Idle": glyphs.chest, "Hud_Settings": glyphs.cog, "Hud_BossGate": glyphs.portal,
        "Hud_SevenDay": glyphs.calendar7, "Hud_Blessing": glyphs.blessing, "Hud_Handbook": glyphs.book,
        "Hud_AdVip": glyphs.crown, "Hud_BonusBox": glyphs.gift, "Hud_Boss": glyphs.skull_swords,
        "Hud_Power": glyphs.sword, "Hud_Mail": glyphs.letter, "Hud_Ad": glyphs.play_ad,
        "Hud_Research": glyphs.flask, "Hud_Mine": glyphs.pick, "Hud_Info": glyphs.info,
        "Hud_RunAway": glyphs.flag_white, "Hud_Time": glyphs.hourglass,
    }
    for name, fn in table.items():
        doc = Doc()
        icon_sprite(ATLAS, name, doc, fn(doc), 110)
    doc = Doc()
    icon_sprite(ATLAS, "Hud_Circle", doc, '<circle r="54" fill="#1d1030" opacity="0.45"/>', 110)


def tabs():
    """The five bottom tabs and the hero sub-tabs."""
    table = {"Tab_Hero": glyphs.devil_face, "Tab_Pet": glyphs.bat, "Tab_Summon": glyphs.chest,
             "Tab_Other": glyphs.portal, "Tab_Territory": glyphs.pick,
             "SubTab_Info": lambda d: glyphs.devil_face(d, 0.9) + f'<g transform="translate(30 30)">{glyphs.sword(d, 0.5)}</g>', "SubTab_Skill": glyphs.spellbook, "SubTab_Talent": glyphs.talent_tree,
             "SubTab_Remains": glyphs.urn, "SubTab_Contract": glyphs.contract}
    for name, fn in table.items():
        doc = Doc()
        icon_sprite(ATLAS, name, doc, fn(doc), 120)


def banners():
    # The boss banner: a jagged red flash across the screen with a skull medallion.
    doc = Doc()
    w, h = 1080, 240
    body = doc.flat(poly_d([(0, 40), (1080, 20), (1080, 210), (0, 230)]), doc.lin("#ff5a5a", "#a8243a"), stroke=0)
    body += f'<path d="M0 40L1080 20V34L0 54Z" fill="#2b1738" opacity="0.5"/><path d="M0 216L1080 196V210L0 230Z" fill="#2b1738" opacity="0.5"/>'
    body += f'<path d="M0 66L1080 46V60L0 80Z" fill="#fff" opacity="0.25"/>'
    canvas_sprite(ATLAS, "Banner_Boss", w, h, doc, body, slice_=(60, 60, 60, 60))
    doc = Doc()
    icon_sprite(ATLAS, "Banner_BossSkull", doc, glyphs.skull_swords(doc, scale=1.8), 200)
    # A small round badge behind the level label and counts.
    doc = Doc()
    canvas_sprite(ATLAS, "Badge_Round", 64, 64, doc, doc.flat(circle_d(32, 32, 28), doc.fill("plum"), stroke=5))


def main():
    for c in BUTTON_COLOURS:
        button(c, False)
        button(c, True)
    for c in ("plum", "red", "green", "gold", "blue"):
        round_button(c, False)
        round_button(c, True)
    panels()
    ribbon()
    bars()
    toggles()
    dots_and_marks()
    tutorial()
    quality_frames()
    talent_cells()
    auto_skill()
    hud_icons()
    tabs()
    banners()


if __name__ == "__main__":
    main()
