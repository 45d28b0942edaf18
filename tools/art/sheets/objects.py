"""Placed stage objects, pick-ups and drops: coins, food, bullet items, keys, stars, special
collections, traps, gates, signs, springs, the bubble flower, the egg, markers and save points."""

import math

from svgkit import (Atlas, Svg, circle, darker, ellipse, lighter, path, poly, rect, star_points,
                    OUTLINE)

KEYS = {"Yellow": "#f2c23a", "Blue": "#3f7fd0", "Red": "#e8453a", "Green": "#4cb04a"}
GOLD = "#f2c23a"
WOOD = "#b07a45"
STONE = "#8d8a9c"
BONE = "#efe6c8"


def coin_frames(atlas, kind, radius):
    names = []
    size = radius * 2 + 8
    for i in range(6):
        svg = Svg(size, size)
        squeeze = abs(math.cos(i * math.pi / 6))
        rx = max(radius * squeeze, 3)
        c = size / 2
        if squeeze > 0.3:
            svg.shaded(ellipse(c, c, rx, radius), GOLD, "#c9971f")
            svg.flat(ellipse(c, c, rx * 0.62, radius * 0.62), "#ffd95a", outline="#c9971f", width=2)
            if kind == "GoldCoin3":
                svg.text(c, c + radius * 0.3, "3", radius * 0.9, "#c9971f", width=0)
            else:
                svg.flat(rect(c - rx * 0.12, c - radius * 0.35, rx * 0.24, radius * 0.7, 1), "#c9971f", width=0)
        else:
            svg.flat(rect(c - 3, c - radius, 6, radius * 2, 3), "#c9971f")
        names.append(atlas.frame(f"Coin_{kind}_{i}", svg))
    atlas.clip("Coin_Spin", names, 12, True)


def fruit(svg, kind):
    if kind == "Banana1":
        svg.shaded(path("M14,18 Q18,52 50,50 Q30,44 24,16 Z"), "#f5d33a", "#d1a81f")
        svg.flat(rect(20, 10, 6, 8, 2), "#6b4a2e", width=2)
    elif kind == "Banana3":
        for dx in (-8, 0, 8):
            svg.shaded(path(f"M{14+dx},18 Q{18+dx},52 {50+dx},50 Q{30+dx},44 {24+dx},16 Z"), "#f5d33a", "#d1a81f")
        svg.flat(rect(16, 8, 14, 8, 3), "#6b4a2e", width=2)
    elif kind == "Strawberry1":
        svg.shaded(path("M32,56 Q10,40 14,24 Q32,16 50,24 Q54,40 32,56 Z"), "#e8453a")
        for x, y in ((24, 30), (34, 28), (42, 32), (28, 40), (38, 42), (32, 48)):
            svg.flat(ellipse(x, y, 1.5, 2.2), "#ffe07a", width=0)
        svg.shaded(poly([(20, 22), (32, 14), (44, 22), (38, 24), (32, 20), (26, 24)]), "#4cb04a", width=2)
    elif kind in ("GreenApple1", "RedApple1"):
        col = "#8fd14a" if kind == "GreenApple1" else "#e8453a"
        svg.shaded(path("M32,22 Q48,12 54,30 Q56,54 32,56 Q8,54 10,30 Q16,12 32,22 Z"), col)
        svg.flat(rect(30, 10, 4, 12, 2), "#6b4a2e", width=2)
        svg.shaded(ellipse(42, 14, 8, 4), "#4cb04a", width=2)
        svg.flat(ellipse(22, 30, 4, 6), lighter(col, 0.5), width=0)
    elif kind == "GoldEgg1":
        svg.shaded(ellipse(32, 34, 18, 23), GOLD, "#c9971f")
        svg.flat(ellipse(25, 26, 4, 7), "#fff3a0", width=0)
    elif kind == "Melon1":
        svg.shaded(path("M6,28 L58,28 Q58,56 32,56 Q6,56 6,28 Z"), "#4cb04a")
        svg.shaded(path("M11,28 L53,28 Q52,50 32,51 Q12,50 11,28 Z"), "#f27a6a", width=2)
        for x in (22, 32, 42):
            svg.flat(ellipse(x, 38, 1.6, 2.6), OUTLINE, width=0)
    elif kind == "Grapes1":
        for x, y in ((22, 26), (34, 26), (46, 26), (28, 36), (40, 36), (34, 46), (22, 38), (46, 38)):
            svg.shaded(circle(x, y, 7), "#8a4ad0", width=2.5)
        svg.flat(rect(32, 10, 4, 12, 2), "#6b4a2e", width=2)
    elif kind == "Pineapple1":
        svg.shaded(poly([(32, 22), (22, 4), (30, 14), (32, 2), (34, 14), (42, 4)]), "#4cb04a", width=2)
        svg.shaded(ellipse(32, 40, 16, 19), "#f2b23a", "#c9851f")
        for k in range(-2, 3):
            svg.line([(20, 32 + k * 6), (44, 40 + k * 6)], colour="#a8651a", width=1.5)


def bullet_item(svg, kind):
    svg.shaded(rect(10, 26, 44, 30, 6), "#8a5a32" if kind == 1 else "#5a6ab0")
    svg.flat(rect(10, 26, 44, 8, 4), darker("#8a5a32" if kind == 1 else "#5a6ab0"), width=2)
    for dx, a in ((-8, -20), (0, 0), (8, 20)):
        svg.group(f"rotate({a} {32+dx} 30)")
        svg.shaded(rect(29 + dx, 4, 6, 26, 3), BONE, shift=(-1, 0), width=2)
        svg.shaded(circle(29 + dx, 5, 4), BONE, shift=(-1, -1), width=2)
        svg.shaded(circle(35 + dx, 5, 4), BONE, shift=(-1, -1), width=2)
        svg.end()
    if kind == 2:
        svg.text(32, 52, "+", 18, "#ffffff", width=3)


def key(svg, colour, size=64, grey=False):
    s = size / 64
    svg.group(f"scale({s:.3f}) rotate(-30 32 32)")
    col = "#9a9aa8" if grey else colour
    svg.shaded(circle(22, 32, 13), col)
    svg.flat(circle(22, 32, 5), "#ffffff" if not grey else "#d8d8e0", width=2.5)
    svg.shaded(path("M33,28 L58,28 L58,36 L52,36 L52,44 L46,44 L46,36 L33,36 Z"), col)
    svg.end()


def star(svg, cx, cy, r, fill, outline=OUTLINE, empty=False):
    pts = star_points(cx, cy, r, r * 0.48)
    if empty:
        svg.flat(poly(pts), fill, outline=outline, width=3, opacity=None)
    else:
        svg.shaded(poly(pts), fill, darker(fill, 0.8), shift=(-2, -2))
        svg.flat(ellipse(cx - r * 0.25, cy - r * 0.3, r * 0.16, r * 0.24), "#ffffff", width=0)


def pickups(atlas):
    for kind in ("Banana1", "Banana3", "Strawberry1", "GreenApple1", "GoldEgg1", "RedApple1",
                 "Melon1", "Grapes1", "Pineapple1"):
        svg = Svg(64, 64)
        fruit(svg, kind)
        atlas.frame("Food_" + kind, svg)
    for kind in (1, 2):
        svg = Svg(64, 64)
        bullet_item(svg, kind)
        atlas.frame(f"Item_BulletWeapon{kind}", svg)
    for name, colour in KEYS.items():
        svg = Svg(64, 64)
        key(svg, colour)
        atlas.frame(f"KeyCollection_{name}Key1", svg)
    svg = Svg(72, 72)
    svg.flat(circle(36, 38, 30), "#fff3a0", width=0, opacity=0.45)
    star(svg, 36, 38, 30, GOLD)
    atlas.frame("Collection_Star1_Before", svg)
    svg = Svg(72, 72)
    star(svg, 36, 38, 30, "#cfd6e0", outline="#8a94a8")
    atlas.frame("Collection_Star1_After", svg, )
    svg = Svg(72, 72)
    svg.flat(circle(36, 36, 32), "#ffffff", width=0, opacity=0.35)
    key(svg, "#9a9aa8", 72, grey=True)
    atlas.frame("SpecialCollection_GrayKey1_Before", svg)
    svg = Svg(72, 72)
    svg.group(opacity=0.5)
    key(svg, "#9a9aa8", 72, grey=True)
    svg.end()
    atlas.frame("SpecialCollection_GrayKey1_After", svg)


def planks(svg, broken):
    if broken:
        for x, a in ((10, 25), (150, -25)):
            svg.group(f"rotate({a} {x+20} 20)")
            svg.shaded(rect(x, 12, 40, 18, 3), WOOD)
            svg.end()
        svg.flat(ellipse(100, 44, 80, 12), "#1a120e", width=0)
    else:
        svg.flat(ellipse(100, 44, 86, 12), "#1a120e", width=0)
        for i in range(5):
            svg.shaded(rect(16 + i * 34, 10, 32, 34, 3), WOOD if i % 2 else darker(WOOD, 0.9))
        svg.flat(rect(8, 18, 184, 8, 3), "#6b4a2e", width=2.5)


def traps(atlas):
    for suffix, broken in (("N", False), ("B", True)):
        svg = Svg(200, 60)
        planks(svg, broken)
        atlas.frame(f"Trap_EnterCave_{suffix}", svg)
    for n, base in ((1, STONE), (2, WOOD)):
        svg = Svg(100, 100)
        svg.shaded(rect(4, 4, 92, 92, 8), base)
        if n == 1:
            svg.line([(30, 4), (44, 40), (36, 60), (50, 96)], width=2.5)
            svg.line([(70, 4), (62, 32), (78, 50)], width=2.5)
        else:
            svg.line([(4, 4), (96, 96)], width=4)
            svg.line([(96, 4), (4, 96)], width=4)
            svg.flat(rect(4, 4, 92, 92, 8), "none")
        atlas.frame(f"Trap_TopographyBlock{n}", svg)
        svg = Svg(100, 100)
        for x, y, r in ((24, 84, 14), (52, 88, 12), (78, 82, 15), (40, 70, 10), (64, 68, 9)):
            svg.shaded(circle(x, y, r), base)
        atlas.frame(f"Trap_TopographyBlock{n}_B", svg)
    svg = Svg(100, 100)
    svg.flat(ellipse(50, 94, 40, 5), "#000000", width=0, opacity=0.2)
    svg.shaded(path("M8,80 Q4,40 36,22 Q66,10 86,34 Q100,58 90,84 Q70,98 40,96 Q14,94 8,80 Z"), STONE)
    svg.line([(34, 40), (44, 32), (56, 36)], width=2.5)
    svg.line([(66, 70), (76, 62)], width=2.5)
    atlas.frame("Trap_Stone1", svg)
    fire = []
    for i in range(4):
        svg = Svg(100, 110)
        for x, a in ((30, -30), (70, 30), (50, 0)):
            svg.group(f"rotate({a} {x} 96)")
            svg.shaded(rect(x - 30, 90, 60, 12, 6), WOOD)
            svg.end()
        w = (0, 4, -3, 2)[i]
        h = (0, 8, 3, 10)[i]
        svg.shaded(path(f"M50,{12-h} Q{76+w},46 72,78 Q68,94 50,94 Q32,94 28,78 Q{24+w},46 50,{12-h} Z"), "#f25a1f", "#c93a12")
        svg.shaded(path(f"M50,{40-h} Q{62+w},60 60,80 Q56,90 50,90 Q44,90 40,80 Q{38+w},60 50,{40-h} Z"), "#ffb02e", width=0)
        fire.append(atlas.frame(f"Trap_Bonfire1_{i}", svg))
    atlas.clip("Bonfire1_idle", fire, 10, True)
    mine = []
    for i in range(2):
        svg = Svg(80, 44)
        svg.shaded(path("M6,40 Q8,14 40,12 Q72,14 74,40 Z"), "#5a5a68")
        svg.flat(rect(4, 36, 72, 6, 3), "#3a3a44", width=2.5)
        svg.flat(circle(40, 12, 6), "#ff4a3a" if i == 0 else "#7a2a24", width=2.5)
        if i == 0:
            svg.flat(circle(40, 12, 11), "#ff7a6a", width=0, opacity=0.4)
        mine.append(atlas.frame(f"Trap_LandMine_{i}", svg))
    atlas.clip("LandMine_idle", mine, 3, True)
    svg = Svg(100, 90)
    svg.shaded(path("M14,88 L18,30 Q50,18 82,30 L86,88 Z"), WOOD)
    svg.shaded(ellipse(50, 30, 32, 10), "#e2b77a", width=2.5)
    svg.flat(ellipse(50, 30, 16, 5), "none")
    atlas.frame("Trap_Static1", svg)
    svg = Svg(100, 90)
    svg.shaded(poly([(6, 88), (30, 20), (46, 50), (62, 8), (94, 88)]), STONE)
    atlas.frame("Trap_Static2", svg)


def gates(atlas):
    for name, colour in KEYS.items():
        svg = Svg(100, 200)
        svg.shaded(rect(8, 8, 84, 192, 6), "#6b4a2e")
        for x in (22, 42, 62, 80):
            svg.shaded(rect(x - 5, 14, 10, 182, 4), "#8d8a9c", width=2.5)
        svg.flat(rect(8, 60, 84, 10, 3), "#5a5a68", width=2.5)
        svg.flat(rect(8, 140, 84, 10, 3), "#5a5a68", width=2.5)
        svg.shaded(rect(32, 86, 36, 40, 6), colour)
        svg.flat(path("M46,100 a4,4 0 1 1 8,0 L52,114 L48,114 Z"), OUTLINE, width=0)
        atlas.frame(f"Gate1_{name}", svg)
        svg = Svg(100, 200)
        svg.shaded(rect(6, 6, 88, 194, 10), STONE)
        for y in (40, 90, 140):
            svg.line([(6, y), (94, y)], width=2.5)
        svg.shaded(circle(50, 100, 20), colour)
        svg.shaded(poly(star_points(50, 100, 12, 5)), "#ffffff", width=2)
        atlas.frame(f"Gate2_{name}", svg)


def signs(atlas):
    marks = {"Sign_Plain": None, "Sign_Entrance": "down", "Sign_Exit": "up", "Sign_ComeOut": "up",
             "Sign_Right": "right", "Sign_Left": "left", "Sign_Broken": "broken"}
    for name, mark in marks.items():
        svg = Svg(90, 110)
        svg.shaded(rect(38, 46, 14, 62, 4), WOOD)
        if mark == "broken":
            svg.group("rotate(12 45 40)")
        svg.shaded(rect(6, 8, 78, 50, 6), "#d9a86a", "#b07a45")
        for y in (24, 40):
            svg.line([(12, y), (78, y)], colour="#b07a45", width=2)
        if mark == "broken":
            svg.end()
        arrows = {"right": [(20, 26), (52, 26), (52, 16), (72, 33), (52, 50), (52, 40), (20, 40)],
                  "left": [(70, 26), (38, 26), (38, 16), (18, 33), (38, 50), (38, 40), (70, 40)],
                  "down": [(38, 14), (52, 14), (52, 30), (62, 30), (45, 50), (28, 30), (38, 30)],
                  "up": [(38, 52), (52, 52), (52, 36), (62, 36), (45, 16), (28, 36), (38, 36)]}
        if mark in arrows:
            colour = "#4cb04a" if mark in ("down", "right", "left") else "#3f7fd0"
            if name == "Sign_ComeOut":
                colour = "#f2c23a"
            svg.shaded(poly(arrows[mark]), colour, width=2.5)
        atlas.frame(name, svg)


def springs(atlas):
    for name, colour, w in (("Spring_Big", "#e8453a", 96), ("Spring_Small", "#3f7fd0", 72),
                            ("Spring_ExitCave", "#4cb04a", 96)):
        svg = Svg(w + 8, 40)
        svg.shaded(rect(4, 8, w, 24, 10), colour)
        svg.flat(rect(10, 12, w - 12, 6, 3), lighter(colour, 0.5), width=0)
        if name == "Spring_ExitCave":
            svg.shaded(poly([(w / 2 - 8, 28), (w / 2 + 16, 28), (w / 2 + 16, 18), (w / 2 + 28, 20)]), "#ffffff", width=0)
            svg.shaded(poly([(w / 2 - 6, 30), (w / 2 + 6, 30), (w / 2 + 6, 22), (w / 2 + 14, 22),
                             (w / 2, 10), (w / 2 - 14, 22), (w / 2 - 6, 22)]), "#ffffff", width=2)
        atlas.frame(name, svg)
    svg = Svg(40, 40)
    for y in (4, 14, 24, 34):
        svg.line([(6, y), (34, y + 5)], colour=OUTLINE, width=7)
        svg.line([(6, y), (34, y + 5)], colour="#b8bcc8", width=3)
    atlas.frame("Spring_Stem", svg, border=(0, 12, 0, 12))


def flower(atlas):
    for name, bloom in (("BubbleFlower_Idle", True), ("BubbleFlower_Recharge", False)):
        svg = Svg(100, 130)
        svg.line([(50, 126), (50, 70)], colour=OUTLINE, width=9)
        svg.line([(50, 126), (50, 70)], colour="#4cb04a", width=5)
        svg.shaded(ellipse(34, 104, 14, 6), "#4cb04a")
        svg.shaded(ellipse(66, 96, 14, 6), "#4cb04a")
        if bloom:
            for k in range(6):
                a = k * 60
                svg.group(f"rotate({a} 50 66)")
                svg.shaded(ellipse(50, 50, 9, 15), "#f27ab8", "#d0589a")
                svg.end()
            svg.shaded(circle(50, 66, 10), GOLD)
            svg.flat(circle(50, 26, 22), "#bfe8ff", outline="#3f7fd0", width=3, opacity=0.6)
            svg.flat(ellipse(42, 18, 6, 4), "#ffffff", width=0, opacity=0.9)
        else:
            svg.shaded(path("M50,46 Q66,62 50,76 Q34,62 50,46 Z"), "#d0589a")
        atlas.frame(name, svg)


def egg(atlas):
    for name, crack in (("Tamago1", False), ("Tamago1_Crack", True)):
        svg = Svg(90, 100)
        svg.flat(ellipse(45, 96, 30, 4), "#000000", width=0, opacity=0.2)
        svg.shaded(ellipse(45, 54, 34, 42), "#f5ecd8", "#d8c9a8")
        for x, y, r in ((30, 40, 6), (58, 30, 5), (60, 64, 7), (36, 74, 5)):
            svg.flat(circle(x, y, r), "#e8a04a", width=0)
        if crack:
            svg.line([(14, 52), (28, 44), (36, 56), (48, 46), (58, 58), (70, 48), (78, 54)], width=3)
        atlas.frame(name, svg)


def markers(atlas):
    svg = Svg(70, 80)
    svg.shaded(circle(35, 35, 30), "#3f7fd0")
    svg.text(35, 49, "?", 40, "#ffffff", width=0)
    svg.shaded(poly([(28, 62), (42, 62), (35, 76)]), "#3f7fd0", width=2.5)
    atlas.frame("Marker_Hint", svg)
    svg = Svg(100, 200)
    svg.shaded(rect(14, 10, 10, 188, 4), "#6b4a2e")
    svg.shaded(path("M24,14 Q56,4 92,18 L92,74 Q56,62 24,72 Z"), "#e8453a")
    svg.shaded(poly(star_points(58, 42, 16, 7)), GOLD, width=2.5)
    svg.shaded(ellipse(30, 194, 26, 6), STONE)
    atlas.frame("Point_EndPoint", svg)
    totem = []
    for i in range(2):
        svg = Svg(80, 140)
        totem_body(svg, glow=0.3 + 0.3 * i, flame=None)
        totem.append(atlas.frame(f"SavePoint_idle_{i}", svg))
    atlas.clip("SavePoint_idle", totem, 3, True)
    moving = []
    for i in range(4):
        svg = Svg(80, 140)
        totem_body(svg, glow=1.0, flame=i)
        moving.append(atlas.frame(f"SavePoint_move_{i}", svg))
    atlas.clip("SavePoint_move", moving, 10, True)


def totem_body(svg, glow, flame):
    if flame is not None:
        h = (0, 6, 2, 8)[flame]
        svg.shaded(path(f"M40,{4-h} Q60,24 56,40 Q50,50 40,50 Q30,50 24,40 Q20,24 40,{4-h} Z"), "#7fd7e8", "#3fa0c8")
    # The pole runs to the frame's bottom edge, where its outline meets the ground.
    svg.shaded(rect(16, 40, 48, 98.5, 6), WOOD)
    svg.shaded(rect(10, 36, 60, 16, 5), "#d9643a")
    for y in (70, 108):
        svg.flat(circle(30, y, 6), "#7fd7e8", width=2, opacity=glow)
        svg.flat(circle(50, y, 6), "#7fd7e8", width=2, opacity=glow)
        svg.line([(28, y + 14), (52, y + 14)], width=3)


def health_gauge(atlas):
    svg = Svg(80, 14)
    svg.flat(rect(2, 2, 76, 10, 5), "#2a1a12", width=2)
    atlas.frame("Gauge_EnemyHealth_Bg", svg, border=(6, 0, 6, 0))
    svg = Svg(72, 8)
    svg.flat(rect(0, 0, 72, 8, 4), "#e8453a", width=0)
    svg.flat(rect(2, 1, 68, 3, 1.5), "#ff8a7a", width=0)
    atlas.frame("Gauge_EnemyHealth_Fill", svg)


def atlases():
    coins = Atlas("Coins", max_width=512)
    coin_frames(coins, "GoldCoin1", 24)
    big = Atlas("CoinsBig", max_width=512)
    coin_frames(big, "GoldCoin3", 32)
    objects = Atlas("Objects", max_width=2048)
    pickups(objects)
    traps(objects)
    gates(objects)
    signs(objects)
    springs(objects)
    flower(objects)
    egg(objects)
    markers(objects)
    health_gauge(objects)
    return [coins, big, objects]
