"""Interface sprites: the heads-up display and controller, panels, buttons, item icons, stars, stamps,
shop goods, dialogs, the curtain, the world map's pages, nodes and paths, and the title pictures."""

import math

from svgkit import (INTERFACE_PPU, Atlas, Svg, circle, darker, ellipse, lighter, path, poly, rect, star_points,
                    OUTLINE)
from sheets.objects import KEYS, key

GOLD = "#f2c23a"
RUBY = "#e8356a"
# Deep enough that the white captions on them read at 4.5:1.
BUTTONS = {"Green": "#2a7f28", "Orange": "#a85a0a", "Red": "#c0302a", "Blue": "#2f64b0",
           "Gray": "#6b6b78"}
PARCHMENT = "#f5e6c4"


def panel(colour, size=120, radius=24, inner=None):
    svg = Svg(size, size)
    svg.shaded(rect(4, 4, size - 8, size - 8, radius), colour, shift=(0, -6), width=4)
    if inner:
        svg.flat(rect(16, 16, size - 32, size - 32, radius * 0.6), inner, outline=darker(inner, 0.8), width=2)
    return svg


def button(colour, w=160, h=72):
    svg = Svg(w, h)
    svg.shaded(rect(4, 4, w - 8, h - 8, 22), colour, shift=(0, -7), width=4)
    svg.flat(rect(16, 10, w - 32, 10, 5), lighter(colour, 0.45), width=0)
    return svg


def round_button(colour, size, draw):
    svg = Svg(size, size)
    c = size / 2
    svg.shaded(circle(c, c, c - 4), colour, shift=(0, -5), width=4)
    draw(svg, c, size)
    return svg


def arrow(svg, c, size, direction):
    s = size / 120
    pts = [(-30, -10), (5, -10), (5, -30), (35, 0), (5, 30), (5, 10), (-30, 10)]
    turn = {"right": 0, "left": 180, "up": -90, "down": 90}[direction]
    a = math.radians(turn)
    pts = [(c + s * (x * math.cos(a) - y * math.sin(a)), c + s * (x * math.sin(a) + y * math.cos(a)))
           for x, y in pts]
    svg.shaded(poly(pts), "#ffffff", "#d8dce8", width=3)


def ruby(svg, cx, cy, r):
    pts = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r), (cx + r * 0.5, cy - r), (cx + r, cy - r * 0.3),
           (cx, cy + r)]
    svg.shaded(poly(pts), RUBY, "#b01f4a", width=max(2, r / 8))
    svg.flat(poly([(cx - r * 0.5, cy - r * 0.3), (cx, cy - r * 0.85), (cx + r * 0.5, cy - r * 0.3),
                   (cx, cy + r * 0.5)]), "#ff7aa0", width=0, opacity=0.8)


def coin(svg, cx, cy, r):
    svg.shaded(circle(cx, cy, r), GOLD, "#c9971f", width=max(2, r / 8))
    svg.flat(circle(cx, cy, r * 0.62), "#ffd95a", outline="#c9971f", width=max(1.5, r / 12))


def bone(svg, cx, cy, length, angle, w=6):
    svg.group(f"rotate({angle} {cx} {cy})")
    svg.shaded(rect(cx - w / 2, cy - length / 2, w, length, w / 2), "#efe6c8", shift=(-1, 0), width=2.5)
    for dx in (-w * 0.7, w * 0.7):
        for dy in (-length / 2, length / 2):
            svg.shaded(circle(cx + dx, cy + dy, w * 0.75), "#efe6c8", shift=(-1, -1), width=2.5)
    svg.end()


def star(svg, cx, cy, r, fill, empty=False, turn=-90):
    pts = star_points(cx, cy, r, r * 0.5, turn=turn)
    if empty:
        svg.flat(poly(pts), "#5a4a3a", outline=OUTLINE, width=max(2, r / 10))
    else:
        svg.shaded(poly(pts), fill, darker(fill, 0.8), shift=(-2, -2), width=max(2, r / 10))
        svg.flat(ellipse(cx - r * 0.2, cy - r * 0.3, r * 0.14, r * 0.22), "#ffffff", width=0)


def item_icons(atlas):
    svg = Svg(80, 80)
    svg.shaded(path("M30,8 L50,8 L50,24 Q70,34 66,56 Q60,74 40,74 Q20,74 14,56 Q10,34 30,24 Z"), "#e8453a")
    svg.flat(rect(28, 4, 24, 8, 3), "#b07a45", width=2.5)
    svg.flat(path("M34,40 L46,40 L46,34 L52,34 L52,46 L46,46 L46,58 L34,58 L34,46 L28,46 L28,34 L34,34 Z"),
             "#ffffff", width=2)
    atlas.frame("Img_ItemIcon_Heal", svg)
    svg = Svg(80, 80)
    for dx, a in ((-12, -25), (0, 0), (12, 25)):
        bone(svg, 40 + dx, 40, 50, a, 8)
    atlas.frame("Img_ItemIcon_Weapon", svg)
    svg = Svg(80, 80)
    for side in (-1, 1):
        svg.shaded(path(f"M40,44 Q{40 + side * 36},20 {40 + side * 36},44 Q{40 + side * 24},50 40,52 Z"), "#ffffff",
                   "#d8dce8")
    svg.shaded(path("M40,70 Q12,48 20,30 Q30,18 40,32 Q50,18 60,30 Q68,48 40,70 Z"), "#e8356a")
    atlas.frame("Img_ItemIcon_Revive", svg)
    svg = Svg(80, 80)
    svg.shaded(rect(22, 30, 36, 40, 10), "#e8b27a")
    for x in (26, 35, 44):
        svg.flat(rect(x, 24, 9, 14, 4), "#e8b27a", width=2.5)
    svg.shaded(poly([(58, 4), (74, 22), (64, 22), (64, 34), (52, 34), (52, 22), (42, 22)]), "#e8453a", width=2.5)
    atlas.frame("Img_ItemIcon_PowerUp", svg)
    svg = Svg(80, 80)
    svg.shaded(path("M40,6 L68,16 Q68,52 40,74 Q12,52 12,16 Z"), "#3f7fd0")
    svg.flat(path("M40,16 L58,22 Q58,48 40,62 Z"), "#7fb0f0", width=0)
    atlas.frame("Img_ItemIcon_DefenseUp", svg)
    svg = Svg(80, 80)
    svg.shaded(poly([(46, 4), (18, 44), (38, 44), (30, 76), (62, 32), (42, 32), (54, 4)]), GOLD)
    atlas.frame("Img_ItemIcon_StaminaUp", svg)


def shop_goods(atlas):
    for n in range(1, 6):
        svg = Svg(100, 100)
        spots = [(50, 60), (34, 66), (66, 66), (42, 48), (58, 48), (24, 74), (76, 74), (50, 36), (50, 76)]
        for x, y in spots[:[1, 3, 5, 7, 9][n - 1]]:
            coin(svg, x, y, 16)
        atlas.frame(f"Img_CoinItem{n}", svg)
        svg = Svg(100, 100)
        for x, y in spots[:[1, 3, 5, 7, 9][n - 1]]:
            ruby(svg, x, y, 15)
        atlas.frame(f"Img_RubyItem{n}", svg)
    svg = Svg(48, 48)
    coin(svg, 24, 24, 20)
    atlas.frame("Img_GameCoin1", svg)
    svg = Svg(48, 48)
    ruby(svg, 24, 24, 20)
    atlas.frame("Img_GameMoney1", svg)
    for name, sign, colour in (("Img_DollarIcon1", "$", "#4cb04a"), ("Img_WonIcon1", "\u20a9", "#3f7fd0")):
        svg = Svg(44, 44)
        svg.shaded(circle(22, 22, 19), colour, width=3)
        svg.text(22, 31, sign, 26, "#ffffff", width=0)
        atlas.frame(name, svg)
    svg = Svg(48, 48)
    svg.shaded(path("M18,4 L30,4 L30,14 Q44,20 42,34 Q38,46 24,46 Q10,46 6,34 Q4,20 18,14 Z"), "#e8453a")
    svg.flat(rect(16, 2, 16, 6, 2), "#b07a45", width=2)
    atlas.frame("Img_HealingPotion1", svg)
    for name, colour in (("Img_Light_Yellow1", "#fff3a0"), ("Img_Light_Red1", "#ff8a7a")):
        # Small enough to stay on its product's tile, where the tile's texts read over it.
        svg = Svg(110, 110)
        for k in range(12):
            a = math.radians(k * 30)
            b = math.radians(k * 30 + 12)
            svg.flat(poly([(55, 55), (55 + 53 * math.cos(a), 55 + 53 * math.sin(a)),
                           (55 + 53 * math.cos(b), 55 + 53 * math.sin(b))]), colour, width=0, opacity=0.45)
        svg.flat(circle(55, 55, 24), colour, width=0, opacity=0.6)
        atlas.frame(name, svg)


def stars(atlas):
    for n, size, turn in ((1, 120, -90), (2, 96, -100), (3, 96, -80)):
        for state in ("Empty", "Fill"):
            svg = Svg(size, size)
            star(svg, size / 2, size / 2 + 3, size / 2 - 5, GOLD, empty=state == "Empty", turn=turn)
            atlas.frame(f"Img_CollectionStar{n}_{state}", svg)
    for state, fill in (("Acquired", "#d8c890"), ("Empty", None), ("Fill", GOLD)):
        svg = Svg(44, 44)
        star(svg, 22, 23, 19, fill or GOLD, empty=fill is None)
        atlas.frame(f"Img_CollectionUIStar_{state}", svg)
    for state in ("Empty", "Fill"):
        svg = Svg(22, 22)
        star(svg, 11, 11.5, 9.5, GOLD, empty=state == "Empty")
        atlas.frame(f"Img_StageCollectionUIStar_{state}", svg)


def stamps(atlas):
    for name, colour, word in (("Img_CompleteStamp", "#e8453a", "CLEAR"), ("Img_FailureStamp", "#5a6ab0", "FAIL")):
        svg = Svg(170, 170)
        svg.group("rotate(-14 85 85)")
        svg.flat(circle(85, 85, 76), "none", outline=colour, width=10)
        svg.flat(circle(85, 85, 62), "none", outline=colour, width=3)
        svg.flat(rect(8, 66, 154, 40, 6), colour, outline=darker(colour), width=3)
        svg.text(85, 98, word, 32, "#ffffff", width=0)
        for x in (40, 130):
            svg.flat(poly(star_points(x, 46, 9, 4)), colour, width=0)
            svg.flat(poly(star_points(x, 126, 9, 4)), colour, width=0)
        svg.end()
        atlas.frame(name, svg)


def keys_ui(atlas):
    for name, colour in KEYS.items():
        svg = Svg(64, 64)
        svg.flat(circle(32, 32, 30), lighter(colour, 0.6), width=0, opacity=0.6)
        key(svg, colour)
        atlas.frame(f"Img_KeyCollection{name}Key_Effect", svg)
        svg = Svg(48, 48)
        svg.flat(rect(2, 2, 44, 44, 10), "#3a2a20", outline=OUTLINE, width=2.5)
        svg.group("translate(4 4) scale(0.625)")
        key(svg, colour)
        svg.end()
        atlas.frame(f"Img_KeyCollectionUI{name}Key_Fill", svg)
    svg = Svg(48, 48)
    svg.flat(rect(2, 2, 44, 44, 10), "#3a2a20", outline=OUTLINE, width=2.5)
    svg.group("translate(4 4) scale(0.625)", opacity=0.35)
    key(svg, "#9a9aa8", grey=True)
    svg.end()
    atlas.frame("Img_KeyCollectionUIKey_Empty", svg)


def hud(atlas):
    svg = Svg(96, 40)
    svg.flat(rect(2, 2, 92, 36, 18), "#3a2a20", outline=OUTLINE, width=3)
    atlas.frame("Img_HUD_Gauge_Bg", svg, border=(20, 0, 20, 0))
    svg = Svg(80, 24)
    svg.flat(rect(0, 0, 80, 24, 12), "#e8453a", width=0)
    svg.flat(rect(6, 3, 68, 7, 3.5), "#ff8a7a", width=0)
    atlas.frame("Img_HUD_HealthGauge_Fill", svg, border=(12, 0, 12, 0))
    svg = Svg(48, 48)
    svg.shaded(path("M24,42 Q2,26 8,12 Q16,2 24,12 Q32,2 40,12 Q46,26 24,42 Z"), "#e8453a")
    atlas.frame("Img_HUD_Heart", svg)
    svg = Svg(48, 48)
    bone(svg, 24, 24, 28, -40, 6)
    atlas.frame("Img_HUD_BulletIcon", svg)
    svg = Svg(80, 44)
    # Solid: the level's objects pass under the bars, and a see-through slice would show its seams.
    svg.flat(rect(2, 2, 76, 40, 14), "#3a2a20", outline=OUTLINE, width=2)
    atlas.frame("Img_HUD_LabelBg", svg, border=(18, 14, 18, 14))
    buffs = (("Img_HUD_Buff_PowerUp", "#e8453a", "P"), ("Img_HUD_Buff_DefenseUp", "#3f7fd0", "D"),
             ("Img_HUD_Buff_StaminaUp", GOLD, "S"))
    for name, colour, letter in buffs:
        svg = Svg(40, 40)
        svg.shaded(circle(20, 20, 17), colour, width=3)
        svg.text(20, 28, letter, 20, "#ffffff", width=3)
        atlas.frame(name, svg)


def controls(atlas):
    atlas.frame("Btn_Pause", round_button("#f29a2e", 84, lambda s, c, z: [
        s.flat(rect(c - 14, c - 16, 10, 32, 3), "#ffffff", width=2.5),
        s.flat(rect(c + 4, c - 16, 10, 32, 3), "#ffffff", width=2.5)]))
    for name, direction in (("Btn_Control_Left", "left"), ("Btn_Control_Right", "right")):
        svg = Svg(140, 140)
        svg.flat(circle(70, 70, 64), "#ffffff", outline=OUTLINE, width=4, opacity=0.55)
        arrow(svg, 70, 140, direction)
        atlas.frame(name, svg)
    def control(name, colour, draw):
        svg = Svg(130, 130)
        svg.flat(circle(65, 65, 60), colour, outline=OUTLINE, width=4, opacity=0.8)
        draw(svg)
        atlas.frame(name, svg)
    control("Btn_Control_Jump", "#4cb04a", lambda s: arrow(s, 65, 130, "up"))
    control("Btn_Control_Attack1", "#e8453a", lambda s: bone(s, 65, 65, 60, 35, 10))
    control("Btn_Control_Attack2", "#3f7fd0", lambda s: [bone(s, 58, 70, 40, -50, 8),
                                                       s.line([(80, 40), (96, 34)], colour="#ffffff", width=4),
                                                       s.line([(84, 54), (102, 50)], colour="#ffffff", width=4)])
    control("Btn_Control_Enter", GOLD, lambda s: [
        s.shaded(path("M40,100 L40,44 Q65,20 90,44 L90,100 Z"), "#7a4a26", width=3),
        s.flat(circle(80, 72, 4), GOLD, width=2)])


def frames(atlas):
    atlas.frame("Frame_Panel1", panel("#8a5a32", 120, 28, PARCHMENT), border=(40, 40, 40, 40))
    atlas.frame("Frame_Popup1", panel(PARCHMENT, 120, 28), border=(40, 40, 40, 40))
    # Light, so that the dialogs' dark text reads on it.
    atlas.frame("Frame_Dialog1", panel("#c98f5a", 120, 28, "#fff4dc"), border=(40, 40, 40, 40))
    svg = Svg(80, 44)
    svg.flat(rect(2, 2, 76, 40, 20), "#2a1a12", outline="#f5e6c4", width=2, opacity=0.85)
    atlas.frame("Frame_Toast1", svg, border=(22, 20, 22, 20))
    svg = Svg(80, 56)
    svg.flat(rect(3, 3, 74, 50, 12), "#ffffff", outline=OUTLINE, width=3)
    atlas.frame("Frame_InputField1", svg, border=(16, 16, 16, 16))
    svg = Svg(420, 90)
    svg.shaded(poly([(0, 30), (40, 30), (40, 80), (20, 66), (0, 80)]), "#b0302a", width=3)
    svg.shaded(poly([(420, 30), (380, 30), (380, 80), (400, 66), (420, 80)]), "#b0302a", width=3)
    svg.shaded(rect(30, 8, 360, 62, 10), "#e8453a", width=3.5)
    atlas.frame("Frame_TitleRibbon1", svg, border=(60, 20, 60, 20))
    svg = Svg(16, 16)
    svg.flat(rect(0, 0, 16, 16), "#000000", width=0)
    atlas.frame("Img_Curtain1", svg, border=(4, 4, 4, 4))
    svg = Svg(16, 16)
    svg.flat(rect(0, 0, 16, 16), "#000000", width=0, opacity=0.6)
    atlas.frame("Img_Dim1", svg, border=(4, 4, 4, 4))
    svg = Svg(72, 72)
    for k in range(8):
        a = math.radians(k * 45)
        svg.flat(circle(36 + 24 * math.cos(a), 36 + 24 * math.sin(a), 7 - k * 0.6), "#ffffff",
                 outline=OUTLINE, width=2, opacity=1 - k * 0.1)
    atlas.frame("Img_IndicatorIcon1", svg)


def buttons(atlas):
    for name, colour in BUTTONS.items():
        atlas.frame(f"Btn_Common_{name}", button(colour), border=(32, 30, 32, 30))
    for name in ("Green", "Orange", "Red"):
        colour = BUTTONS[name]
        atlas.frame(f"Btn_Item_{name}", panel(colour, 120, 26, lighter(colour, 0.08)))
    svg = panel("#f2c23a", 120, 26, "#fff0a0")
    svg.flat(rect(2, 2, 116, 116, 28), "none", outline="#ffffff", width=4)
    atlas.frame("Btn_Item_Select", svg)
    icons = {
        "Btn_Close": ("#e8453a", lambda s, c, z: [s.line([(c - 12, c - 12), (c + 12, c + 12)], colour="#ffffff", width=7),
                                                  s.line([(c + 12, c - 12), (c - 12, c + 12)], colour="#ffffff", width=7)]),
        "Btn_Back": ("#3f7fd0", lambda s, c, z: arrow(s, c, z, "left")),
        # Deep greens, so that their white marks read at 4.5:1.
        "Btn_Next": (BUTTONS["Green"], lambda s, c, z: arrow(s, c, z, "right")),
        "Btn_Play": (BUTTONS["Green"], lambda s, c, z: s.shaded(poly([(c - 10, c - 16), (c + 16, c), (c - 10, c + 16)]),
                                                         "#ffffff", "#d8dce8", width=3)),
        "Btn_Restart": ("#f29a2e", lambda s, c, z: [
            s.add(f'<path d="M{c+14},{c-6} A16,16 0 1 0 {c+14},{c+8}" fill="none" stroke="#ffffff" '
                  f'stroke-width="6" stroke-linecap="round"/>'),
            s.flat(poly([(c + 6, c - 14), (c + 20, c - 16), (c + 18, c - 2)]), "#ffffff", width=0)]),
        "Btn_Map": ("#3f7fd0", lambda s, c, z: [
            s.shaded(poly([(c - 18, c - 12), (c - 6, c - 16), (c + 6, c - 12), (c + 18, c - 16), (c + 18, c + 12),
                           (c + 6, c + 16), (c - 6, c + 12), (c - 18, c + 16)]), PARCHMENT, width=2.5),
            s.line([(c - 6, c - 16), (c - 6, c + 12)], width=2), s.line([(c + 6, c - 12), (c + 6, c + 16)], width=2)]),
        "Btn_Settings": ("#9a9aa8", lambda s, c, z: [
            s.shaded(poly(star_points(c, c, 20, 14, n=8)), "#ffffff", "#d8dce8", width=2.5),
            s.flat(circle(c, c, 6), "#9a9aa8", width=2.5)]),
        "Btn_Exchange": (GOLD, lambda s, c, z: [coin(s, c - 6, c + 4, 12), ruby(s, c + 8, c - 6, 10)]),
        "Btn_Shop": ("#f29a2e", lambda s, c, z: [
            s.shaded(rect(c - 16, c - 8, 32, 24, 5), "#b07a45", width=2.5),
            s.add(f'<path d="M{c-8},{c-8} Q{c},{c-24} {c+8},{c-8}" fill="none" stroke="{OUTLINE}" stroke-width="3"/>')]),
        "Btn_Plus": (BUTTONS["Green"], lambda s, c, z: [s.line([(c - 12, c), (c + 12, c)], colour="#ffffff", width=7),
                                                        s.line([(c, c - 12), (c, c + 12)], colour="#ffffff", width=7)]),
        "Btn_Link": ("#3f7fd0", lambda s, c, z: s.text(c, c + 8, "?", 26, "#ffffff", width=0)),
    }
    for name, (colour, draw) in icons.items():
        atlas.frame(name, round_button(colour, 80, draw))
    svg = Svg(96, 32)
    svg.flat(rect(2, 6, 92, 20, 10), "#3a2a20", outline=OUTLINE, width=2.5)
    atlas.frame("Img_Slider_Bg", svg, border=(14, 0, 14, 0))
    svg = Svg(80, 16)
    svg.flat(rect(0, 0, 80, 16, 8), "#4cb04a", width=0)
    atlas.frame("Img_Slider_Fill", svg, border=(8, 0, 8, 0))
    svg = Svg(44, 44)
    svg.shaded(circle(22, 22, 18), "#ffffff", "#d8dce8", width=3)
    atlas.frame("Img_Slider_Knob", svg)
    for state in ("On", "Off"):
        svg = Svg(44, 44)
        svg.flat(circle(22, 22, 18), "#ffffff", outline=OUTLINE, width=3)
        if state == "On":
            svg.shaded(circle(22, 22, 10), "#4cb04a", width=2)
        atlas.frame(f"Img_Toggle_{state}", svg)


def panel_extras(atlas):
    """Pieces the panels show without naming them in code: strips, badges, marks and gauges."""
    svg = Svg(16, 64)
    svg.flat(rect(0, 0, 16, 64), "#2a1a12", width=0, opacity=0.55)
    svg.flat(rect(0, 60, 16, 4), "#f5e6c4", width=0, opacity=0.6)
    atlas.frame("Img_ScreenWidthBg1", svg, border=(4, 8, 4, 8))
    svg = Svg(44, 44)
    svg.flat(rect(2, 2, 40, 40, 20), BUTTONS["Red"], outline="#ffffff", width=3)
    atlas.frame("Img_ItemCountBadge1", svg, border=(20, 20, 20, 20))
    # The tail sits inside the left border, so a stretched balloon keeps its tail as drawn.
    svg = Svg(96, 72)
    svg.flat(path("M10,4 L86,4 Q92,4 92,10 L92,48 Q92,54 86,54 L32,54 L14,69 L18,54 L10,54 "
                  "Q4,54 4,48 L4,10 Q4,4 10,4 Z"), "#ffffff", outline=OUTLINE, width=3)
    atlas.frame("Frame_Balloon1", svg, border=(36, 24, 20, 20))
    svg = Svg(64, 44)
    svg.flat(rect(2, 2, 60, 40, 12), "#6b4a2e", outline=OUTLINE, width=2.5, opacity=0.85)
    atlas.frame("Frame_Label1", svg, border=(16, 16, 16, 16))
    svg = Svg(96, 44)
    svg.group("rotate(-8 48 22)")
    svg.shaded(rect(6, 6, 84, 32, 8), "#e8453a", width=3)
    svg.text(48, 31, "NEW!", 22, "#ffffff", width=0)
    svg.end()
    atlas.frame("Img_NewRecord1", svg)
    svg = Svg(120, 28)
    svg.flat(rect(2, 2, 116, 24, 12), "#3a2a20", outline=OUTLINE, width=3)
    atlas.frame("Img_MissionGauge_Bg", svg, border=(14, 0, 14, 0))
    svg = Svg(100, 16)
    svg.flat(rect(0, 0, 100, 16, 8), "#4cb04a", width=0)
    svg.flat(rect(4, 2, 92, 5, 2.5), "#a8e88a", width=0)
    atlas.frame("Img_MissionGauge_Fill", svg)
    svg = Svg(220, 124)
    svg.blob([circle(x, y, r) for x, y, r in ((50, 70, 36), (100, 50, 46), (160, 66, 38), (110, 80, 34))],
             "#ffffff", outline="#9fb4c8", width=3)
    atlas.frame("Img_Cloud1", svg)
    svg = Svg(200, 84)
    svg.shaded(rect(4, 4, 192, 76, 30), "#4cb04a", shift=(0, -8), width=4)
    svg.shaded(poly([(88, 22), (120, 42), (88, 62)]), "#ffffff", "#d8dce8", width=3)
    atlas.frame("Btn_GameReady", svg)
    svg = Svg(120, 120)
    svg.shaded(circle(60, 60, 54), "#f29a2e", width=4)
    svg.flat(rect(38, 32, 16, 56, 5), "#ffffff", width=3)
    svg.flat(rect(66, 32, 16, 56, 5), "#ffffff", width=3)
    atlas.frame("Img_PauseIcon1", svg)
    for lang, text in (("ko", "\uc7a0\uc2dc\ub9cc \uae30\ub2e4\ub824 \uc8fc\uc138\uc694"), ("en", "PLEASE WAIT")):
        svg = Svg(300, 48)
        svg.text(150, 34, text, 26, "#ffffff", width=6)
        atlas.frame(f"Img_IndicatorText_{lang}", svg)
    svg = Svg(44, 44)
    svg.shaded(path("M8,6 L36,6 L36,18 Q36,30 22,32 Q8,30 8,18 Z"), GOLD, width=2.5)
    svg.flat(rect(18, 30, 8, 6, 1), GOLD, width=2)
    svg.flat(rect(12, 36, 20, 5, 2), "#b07a45", width=2)
    atlas.frame("Img_HUD_ScoreIcon", svg)
    for state, grey in (("Fill", False), ("Empty", True)):
        svg = Svg(48, 48)
        svg.flat(rect(2, 2, 44, 44, 10), "#3a2a20", outline=OUTLINE, width=2.5)
        svg.group("translate(4 4) scale(0.625)", opacity=0.35 if grey else None)
        key(svg, "#9a9aa8", grey=True)
        svg.end()
        atlas.frame(f"Img_SpecialCollectionUI_{state}", svg)


def map_sprites(atlas):
    for state, size, colour in (("CompleteStage", 50, "#2e7d32"), ("NextStage", 50, "#62626f"),
                                ("CurrentStage", 60, "#f29a2e")):
        svg = Svg(size, size)
        svg.shaded(rect(3, 3, size - 6, size - 6, size * 0.28), colour, shift=(0, -4), width=3)
        if state == "NextStage":
            # A small lock in the corner leaves the middle to the stage's number.
            x, y = size - 17, size - 16
            svg.shaded(rect(x - 6, y - 1, 12, 10, 2), "#d8d8e0", width=2)
            svg.add(f'<path d="M{x-3.5},{y-1} L{x-3.5},{y-4} Q{x},{y-9} {x+3.5},{y-4} L{x+3.5},{y-1}" '
                    f'fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
        atlas.frame(f"Frame_{state}", svg)
    for n, colour in ((1, GOLD), (2, "#8a8a98")):
        svg = Svg(16, 16)
        svg.flat(circle(8, 8, 5.5), colour, outline=OUTLINE, width=2)
        atlas.frame(f"Img_Map_LineDot{n}", svg)
    svg = Svg(40, 48)
    svg.shaded(poly([(10, 2), (30, 2), (30, 22), (38, 22), (20, 44), (2, 22), (10, 22)]), "#e8453a", width=3)
    atlas.frame("Img_Map_Arrow", svg)
    svg = Svg(120, 120)
    for k in range(8):
        a, b = math.radians(k * 45), math.radians(k * 45 + 20)
        svg.flat(poly([(60, 60), (60 + 58 * math.cos(a), 60 + 58 * math.sin(a)),
                       (60 + 58 * math.cos(b), 60 + 58 * math.sin(b))]), "#fff3a0", width=0, opacity=0.55)
    atlas.frame("Img_Map_CurrentLight", svg)
    for name, direction in (("Btn_Map_ArrowLeft", "left"), ("Btn_Map_ArrowRight", "right")):
        atlas.frame(name, round_button("#f29a2e", 72, lambda s, c, z, d=direction: arrow(s, c, z, d)))


def map_page(svg, cave):
    from sheets import backgrounds as bg
    svg.flat(rect(0, 0, 1024, 576), "#3a3050" if cave else "#8fd0ef", width=0)
    land = "#5b4a6e" if cave else "#6cbf3f"
    svg.shaded(path("M0,160 Q200,120 400,170 Q640,230 820,150 Q940,110 1024,150 L1024,576 L0,576 Z"), land,
               width=4)
    svg.shaded(path("M0,300 Q240,250 520,320 Q760,380 1024,300 L1024,576 L0,576 Z"), darker(land, 0.9),
               shift=(0, -6), width=3)
    for i in range(9):
        x = 60 + i * 115
        y = 200 + (i * 89) % 300
        if cave:
            svg.shaded(poly([(x - 16, y + 20), (x, y - 26), (x + 16, y + 20)]), "#7fd7e8", "#4aa9c2", width=3)
        else:
            bg.tree(svg, x, y + 30, 90, "#3f9a4a", "#7f4c28")
    svg.flat(path("M80,520 Q300,440 500,500 Q700,560 960,470"), "none", outline="#f5e6c4", width=14)


def map_page_peaks(svg):
    """The third page: snowy peaks above a high meadow."""
    svg.flat(rect(0, 0, 1024, 576), "#b9d8f2", width=0)
    for x, h, w in ((90, 300, 260), (330, 380, 320), (600, 330, 300), (880, 360, 300)):
        peak = [(x - w / 2, 330), (x, 330 - h), (x + w / 2, 330)]
        svg.shaded(poly(peak), "#8a93b8", "#6c7598", width=4)
        svg.flat(poly([(x - w * 0.16, 330 - h * 0.68), (x, 330 - h), (x + w * 0.16, 330 - h * 0.68),
                       (x + w * 0.05, 330 - h * 0.74), (x - w * 0.04, 330 - h * 0.66)]), "#f4f8ff", width=3)
    land = "#8cc35a"
    svg.shaded(path("M0,250 Q220,210 460,260 Q700,310 1024,240 L1024,576 L0,576 Z"), land, width=4)
    svg.shaded(path("M0,360 Q260,320 540,380 Q780,430 1024,350 L1024,576 L0,576 Z"), darker(land, 0.9),
               shift=(0, -6), width=3)
    for i in range(8):
        x = 80 + i * 125
        y = 300 + (i * 73) % 220
        svg.shaded(poly([(x - 18, y + 26), (x, y - 30), (x + 18, y + 26)]), "#2f7f54", "#246343", width=3)
        svg.flat(rect(x - 4, y + 26, 8, 10, 1), "#7f4c28", width=2)
    svg.flat(path("M80,520 Q300,440 500,500 Q700,560 960,470"), "none", outline="#f5e6c4", width=14)


def stage_info_cloud(atlas):
    svg = Svg(240, 110)
    svg.blob([ellipse(70, 66, 56, 36), ellipse(124, 50, 62, 44), ellipse(178, 66, 52, 34),
              rect(30, 62, 180, 38, 18)], "#ffffff")
    svg.flat(ellipse(124, 86, 86, 12), "#dfe8f4", width=0)
    atlas.frame("Img_StageInfoCloud1", svg)


def title_sprites(atlas):
    svg = Svg(760, 300)
    svg.shaded(path("M40,60 Q380,-10 720,60 L700,220 Q380,280 60,220 Z"), "#d9643a", shift=(0, -8), width=6)
    svg.flat(path("M60,76 Q380,16 700,76 L684,206 Q380,260 76,206 Z"), "none", outline=GOLD, width=4)
    svg.text(380, 150, "TOLLVALE QUEST", 86, "#fff3a0", width=12)
    svg.text(380, 220, "\ud1a8\ubca0\uc77c \ud018\uc2a4\ud2b8", 44, "#ffffff", width=9)
    for x, a in ((60, -20), (700, 20)):
        svg.group(f"rotate({a} {x} 40)")
        svg.shaded(ellipse(x, 44, 14, 34), "#3fb5a8", width=4)
        svg.end()
    atlas.frame("Img_Title", svg)
    for lang, text, size in (("ko", "\ud654\uba74\uc744 \ud130\uce58\ud558\uc138\uc694", 44),
                             ("en", "TOUCH THE SCREEN", 44)):
        svg = Svg(480, 70)
        svg.text(240, 50, text, size, "#ffffff", width=8)
        atlas.frame(f"Img_TouchScreenText_{lang}", svg)
    svg = Svg(120, 28)
    svg.flat(rect(2, 2, 116, 24, 12), "#3a2a20", outline=OUTLINE, width=3)
    atlas.frame("Img_ProgressBar_Bg", svg, border=(14, 0, 14, 0))
    # Drawn at the size the title shows it: a filled sprite shows the left part of its picture
    # unstretched, so the rounded start stays round at every fill.
    svg = Svg(420, 22)
    svg.flat(rect(0, 0, 420, 22, 11), GOLD, width=0)
    svg.flat(rect(6, 3, 408, 6, 3), "#fff3a0", width=0)
    atlas.frame("Img_ProgressBar_Fill", svg)
    svg = Svg(360, 160)
    svg.shaded(path("M90,20 Q150,40 140,100 Q120,140 70,140 Q30,120 40,70 Q50,30 90,20 Z"), "#4cb04a", width=5)
    svg.line([(60, 130), (110, 50)], colour="#2c733a", width=6)
    svg.text(250, 100, "Tollvale", 56, "#ffffff", width=8)
    svg.text(250, 140, "GAMES", 28, GOLD, width=6)
    atlas.frame("Img_Logo", svg)


def atlases():
    ui = Atlas("Interface", max_width=2048, pixels_per_unit=INTERFACE_PPU)
    item_icons(ui)
    shop_goods(ui)
    stars(ui)
    stamps(ui)
    keys_ui(ui)
    hud(ui)
    controls(ui)
    frames(ui)
    buttons(ui)
    panel_extras(ui)
    map_sprites(ui)
    world = Atlas("WorldMap", max_width=1100, pixels_per_unit=INTERFACE_PPU)
    for n, cave in ((1, False), (2, True)):
        svg = Svg(1024, 576)
        map_page(svg, cave)
        world.frame(f"Img_MapPage{n}", svg)
    svg = Svg(1024, 576)
    map_page_peaks(svg)
    world.frame("Img_MapPage3", svg)
    stage_info_cloud(world)
    title = Atlas("Title", max_width=1024, pixels_per_unit=INTERFACE_PPU)
    title_sprites(title)
    return [ui, world, title]
