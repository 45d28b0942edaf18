"""Ground tiles, platforms, deadly ground, mask tiles and decorations for the forest and the cave,
each world from its own palette. The forest atlas holds one set of ground, platforms, pits and
decorations for each of the main map's four worlds (stages 1-5, 6-10, 11-15, 16-20), named by the
world; the cave has one. A tile is drawn on a 100-unit grid and rasterised at 120 x 120 pixels, half a
world unit."""

import math

from svgkit import Atlas, Svg, circle, darker, ellipse, lighter, path, poly, rect, OUTLINE

T = 100
ZOOM = 1.2
PALETTES = {
    # The meadow of stages 1-5.
    "Forest": {"top": "#6cbf3f", "top2": "#4a9a2c", "dirt": "#a86a3a", "dirt2": "#8a5530",
               "pebble": "#c98f5a", "plank": "#b07a45", "slab": "#9a98a8", "accent": "#f27ab8",
               "spike": "#e2c89a", "petal": "#f2c23a", "heart": "#d9643a", "stem": "#2c733a", "prop": "mushroom"},
    # Autumn, stages 6-10: golden grass on red earth, pumpkins.
    "Autumn": {"top": "#e2a93a", "top2": "#b97a22", "dirt": "#9c4f36", "dirt2": "#7c3d2c",
               "pebble": "#c47a58", "plank": "#8f5a34", "slab": "#a8968a", "accent": "#e8503a",
               "spike": "#ecd3a6", "petal": "#e8503a", "heart": "#f2c23a", "stem": "#7a5a22", "prop": "pumpkin"},
    # The jungle, stages 11-15: deep teal leaves on dark loam, ferns.
    "Jungle": {"top": "#2fae74", "top2": "#1f7f56", "dirt": "#6b5638", "dirt2": "#54432b",
               "pebble": "#8f7a50", "plank": "#7d5a30", "slab": "#7f9a8a", "accent": "#f2e03a",
               "spike": "#d8d2a0", "petal": "#ff8a3a", "heart": "#f2e03a", "stem": "#17603f", "prop": "fern"},
    # The heather moor, stages 16-20: purple heather on slate, standing stones.
    "Moor": {"top": "#9a7ad0", "top2": "#7356a8", "dirt": "#5e5a72", "dirt2": "#4a475c",
             "pebble": "#8a88a0", "plank": "#7a5a48", "slab": "#8a90a8", "accent": "#f2f0ff",
             "spike": "#d8dcea", "petal": "#ffffff", "heart": "#b85ad0", "stem": "#4a6a3a", "prop": "stone"},
    "Cave": {"top": "#8d84a8", "top2": "#6a6285", "dirt": "#5b4a6e", "dirt2": "#4a3b5c",
             "pebble": "#7a6a8e", "plank": "#7a5a3e", "slab": "#6f7a8e", "accent": "#7fd7e8",
             "spike": "#b8b0d0"},
}
# The skins of each atlas: the main map's worlds in stage order.
SKINS = {"Forest": ("Forest", "Autumn", "Jungle", "Moor"), "Cave": ("Cave",)}


def dirt(svg, p, x, y, w, h, seed):
    svg.flat(rect(x, y, w, h), p["dirt"], width=0)
    for k in range(5):
        px = x + (seed * 37 + k * 23) % max(w - 16, 1) + 8
        py = y + (seed * 11 + k * 29) % max(h - 16, 1) + 8
        svg.flat(ellipse(px, py, 6, 4), p["pebble"], outline=p["dirt2"], width=2)


def ground_tile(world, p, col, row, variant=0):
    """col 0/1/2 = left edge, middle, right edge; row 0/1/2 = top, fill, bottom."""
    svg = Svg(T, T, ZOOM)
    x0 = 4 if col == 0 else 0
    x1 = T - 4 if col == 2 else T
    # The grass begins at the tile's top, which is the top of the ground's collider: feet meet it.
    y0 = 2 if row == 0 else 0
    y1 = T - 4 if row == 2 else T
    dirt(svg, p, x0, y0, x1 - x0, y1 - y0, col + 3 * row + 7 * variant)
    edges = []
    if col == 0:
        edges.append([(x0, y0), (x0, y1)])
    if col == 2:
        edges.append([(x1, y0), (x1, y1)])
    if row == 2:
        edges.append([(x0, y1), (x1, y1)])
        svg.flat(rect(x0, y1 - 10, x1 - x0, 10), p["dirt2"], width=0)
    for e in edges:
        svg.line(e, width=4, cap="square")
    if row == 0:
        top = 2
        # Inner edges run past the tile so that their outline falls outside and neighbours join.
        x0 = x0 if col == 0 else -6
        x1 = x1 if col == 2 else T + 6
        if world == "Forest":
            d = f"M{x0},{top} L{x1},{top} L{x1},{top+22}"
            for k in range(10, -1, -1):
                xx = x0 + (x1 - x0) * k / 10
                d += f" Q{xx + 5:.1f},{top + 30 + (k + variant) % 3 * 3} {xx:.1f},{top + 22}"
            d += " Z"
        else:
            d = (f"M{x0},{top + 4} Q{(x0 + x1) / 2},{top - 4} {x1},{top + 4} L{x1},{top + 24} "
                 f"L{(x0 + x1) * 0.7:.1f},{top + 30} L{(x0 + x1) / 2:.1f},{top + 22} "
                 f"L{(x0 + x1) * 0.3:.1f},{top + 32} L{x0},{top + 24} Z")
        svg.shaded(path(d), p["top"], p["top2"], shift=(-2, -4), width=3)
        if variant == 1:
            if world == "Forest":
                for fx in (30, 64):
                    svg.line([(fx, top + 10), (fx, top + 6)], colour="#2c733a", width=3)
                    svg.flat(circle(fx, top + 6, 6), p["accent"], width=2)
                    svg.flat(circle(fx, top + 6, 2.5), "#f2c23a", width=0)
            else:
                svg.shaded(poly([(40, top + 20), (48, top + 4), (56, top + 20)]), p["accent"], width=2.5)
        elif variant == 2:
            svg.shaded(ellipse(60, top + 9, 12, 7), p["slab"], width=2.5)
    return svg


def platform(p, w, kind):
    svg = Svg(w, 44, ZOOM)
    if kind == "plank":
        svg.shaded(rect(4, 6, w - 8, 26, 6), p["plank"])
        for x in range(50, w - 8, 50):
            svg.line([(x, 8), (x, 30)], colour=darker(p["plank"]), width=2.5)
        for x in (14, w - 14):
            svg.flat(circle(x, 19, 3), "#5a5a68", width=1.5)
    elif kind == "slab":
        svg.shaded(rect(4, 6, w - 8, 30, 8), p["slab"])
        svg.shaded(rect(4, 6, w - 8, 10, 5), p["top"], p["top2"], width=2.5)
    elif kind == "move":
        svg.shaded(rect(4, 6, w - 8, 30, 6), "#c9971f")
        for x in range(20, w - 10, 40):
            svg.flat(circle(x, 21, 4), "#5a5a68", width=2)
        svg.flat(rect(4, 6, w - 8, 8, 4), "#f2c23a", width=2.5)
    elif kind == "drop":
        svg.shaded(rect(4, 6, w - 8, 30, 6), p["slab"])
        svg.line([(w * 0.3, 6), (w * 0.38, 22), (w * 0.32, 36)], width=2.5)
        svg.line([(w * 0.7, 6), (w * 0.64, 20)], width=2.5)
    return svg


def deadly(kind):
    svg = Svg(T, T, ZOOM)
    if kind == "Cliff":
        # The foot of a bottomless pit: as dark as the depth of the pit's inside above it.
        svg.flat(rect(0, 0, T, T), PIT_DARK, width=0)
    elif kind == "DeepWater":
        svg.flat(rect(0, 16, T, T - 16), "#2c5fa8", width=0)
        svg.flat(path("M0,16 Q12.5,6 25,16 T50,16 T75,16 T100,16 L100,30 L0,30 Z"), "#3f7fd0", width=0)
        svg.line([(0, 16), (12.5, 10), (25, 16), (37.5, 10), (50, 16), (62.5, 10), (75, 16), (87.5, 10), (100, 16)],
                 colour="#bfe8ff", width=3)
    else:
        svg.flat(rect(0, 16, T, T - 16), "#d9461a", width=0)
        svg.flat(path("M0,16 Q12.5,6 25,16 T50,16 T75,16 T100,16 L100,34 L0,34 Z"), "#ff7a2a", width=0)
        for x, y in ((20, 50), (64, 64), (40, 84)):
            svg.flat(circle(x, y, 6), "#ffd23a", width=0)
        svg.line([(0, 16), (12.5, 10), (25, 16), (37.5, 10), (50, 16), (62.5, 10), (75, 16), (87.5, 10), (100, 16)],
                 colour="#ffd23a", width=3)
    return svg


PIT_DEPTH = 400  # units of the drawing: two world units, past the deadly ground at the pit's foot
PIT_OVERLAP = 5  # how far a pit column reaches under the ground on either side
PIT_DARK = "#070403"


def pit(world, p):
    """The inside of a bottomless pit, hung from the pit's top edge: the far wall fading into the dark,
    roots from the lip and a row of sharpened stakes below. Everything repeats every 25 units, so that
    the columns of a wider pit, half a tile apart, join without a seam; a column reaches a little
    under the ground tiles on either side, which hide it there."""
    svg = Svg(T + 2 * PIT_OVERLAP, PIT_DEPTH, ZOOM)
    svg.group(f"translate({PIT_OVERLAP} 0)")
    left, width = -PIT_OVERLAP, T + 2 * PIT_OVERLAP
    wall = darker(p["dirt2"], 0.6)
    svg.flat(rect(left, 0, width, PIT_DEPTH), wall, width=0)
    for y in (16, 36, 58):
        svg.line([(x * 12.5, y + 3 * (x % 2)) for x in range(-1, 10)], colour=darker(wall, 0.7), width=2)
    root = darker(p["dirt"], 0.8)
    for x in (6, 31, 56, 81):
        svg.line([(x, 0), (x + 3, 8), (x - 1, 15), (x + 2, 21)], colour=root, width=2.5)
    spike = p["spike"]
    for k, x in enumerate((12.5, 37.5, 62.5, 87.5)):
        tip = 48 if k % 2 == 0 else 60
        svg.shaded(rect(x - 6, tip + 16, 12, PIT_DEPTH - tip - 16), darker(spike, 0.8), width=2.5)
        svg.shaded(poly([(x - 6, tip + 18), (x, tip), (x + 6, tip + 18)]), spike, darker(spike, 0.7),
                   shift=(-2, 0), width=2.5)
    # Darkness deepens downwards, to the full dark of the deadly ground half a world unit down; the
    # lip's shadow lies over the top where the ground overhangs.
    gid = svg.uid()
    dark = PIT_DARK
    svg.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="{dark}" stop-opacity="0"/>'
                    f'<stop offset="0.12" stop-color="{dark}" stop-opacity="0.2"/>'
                    f'<stop offset="0.19" stop-color="{dark}" stop-opacity="0.7"/>'
                    f'<stop offset="0.245" stop-color="{dark}" stop-opacity="1"/>'
                    f'<stop offset="1" stop-color="{dark}" stop-opacity="1"/></linearGradient>')
    svg.add(f'<rect x="{left}" y="0" width="{width}" height="{PIT_DEPTH}" fill="url(#{gid})"/>')
    svg.flat(rect(left, 0, width, 6), "#000000", width=0, opacity=0.5)
    svg.end()
    return svg


def mask(world, p, n):
    svg = Svg(200, 150, ZOOM)
    if world == "Forest":
        leaf = "#3f9a4a" if n == 1 else "#5aae3a"
        for x, y, r in ((40, 100, 40), (100, 80, 55), (160, 100, 40), (70, 120, 30), (130, 120, 30)):
            svg.shaded(circle(x, y, r), leaf, "#2c733a")
    else:
        svg.shaded(path("M0,0 L200,0 L200,150 Q160,120 150,150 Q110,110 100,150 Q70,120 50,150 Q30,118 0,150 Z"),
                   p["top"] if n == 1 else p["dirt"], p["top2"])
    return svg


def prop(svg, p):
    """The world's own standing thing on a 60 x 60 drawing, its foot on the bottom edge."""
    kind = p["prop"]
    if kind == "mushroom":
        svg.shaded(rect(22, 30, 16, 28, 6), "#f2ead0")
        svg.shaded(path("M4,34 Q30,0 56,34 Z"), "#e8453a")
        for x, y in ((20, 22), (34, 16), (44, 26)):
            svg.flat(circle(x, y, 3.5), "#ffffff", width=0)
    elif kind == "pumpkin":
        svg.line([(30, 22), (33, 10)], colour="#5a7a2a", width=5)
        for x, rx in ((18, 14), (42, 14), (30, 16)):
            svg.shaded(ellipse(x, 42, rx, 16), "#f08a24", "#c8641a", width=2.5)
        svg.shaded(ellipse(38, 18, 8, 4), "#6a9a3a", width=2)
    elif kind == "fern":
        for a in (-50, -25, 0, 25, 50):
            svg.group(f"rotate({a} 30 58)")
            svg.shaded(path("M30,58 Q22,30 30,6 Q38,30 30,58 Z"), "#3fc080", "#1f8a56", width=2.5)
            svg.line([(30, 56), (30, 12)], colour="#17603f", width=1.5)
            svg.end()
    else:
        svg.shaded(path("M16,58 L14,14 Q20,2 32,4 Q44,8 44,22 L46,58 Z"), "#9aa0b4", "#737a90")
        svg.shaded(path("M15,12 Q22,2 32,4 Q42,7 44,18 Q36,14 30,18 Q22,12 15,18 Z"), "#6a9a4a", width=2)
        svg.shaded(ellipse(30, 57, 20, 4), p["top"], p["top2"], width=2)


def decorations(world, skin, p, atlas):
    if world == "Forest":
        svg = Svg(60, 40, ZOOM)
        for x, a in ((16, -20), (30, 0), (44, 20)):
            svg.group(f"rotate({a} {x} 38)")
            svg.shaded(path(f"M{x-4},38 Q{x},4 {x+4},38 Z"), p["top"], p["top2"], width=2.5)
            svg.end()
        atlas.frame(f"{skin}_Deco_Grass1", svg)
        svg = Svg(50, 60, ZOOM)
        svg.line([(25, 58), (25, 26)], colour=p["stem"], width=4)
        for k in range(5):
            svg.group(f"rotate({k * 72} 25 20)")
            svg.shaded(ellipse(25, 10, 6, 9), p["petal"], width=2)
            svg.end()
        svg.flat(circle(25, 20, 5), p["heart"], width=2)
        atlas.frame(f"{skin}_Deco_Flower1", svg)
        svg = Svg(60, 60, ZOOM)
        prop(svg, p)
        atlas.frame(f"{skin}_Deco_Mushroom1", svg)
    else:
        svg = Svg(60, 70, ZOOM)
        for x, h, a in ((20, 40, -15), (32, 60, 0), (44, 36, 15)):
            svg.group(f"rotate({a} {x} 68)")
            svg.shaded(poly([(x - 7, 68), (x, 68 - h), (x + 7, 68)]), "#7fd7e8", "#4aa9c2", width=2.5)
            svg.end()
        atlas.frame("Cave_Deco_Crystal1", svg)
        svg = Svg(50, 80, ZOOM)
        svg.shaded(poly([(6, 78), (25, 4), (44, 78)]), p["top"], p["top2"])
        atlas.frame("Cave_Deco_Stalagmite1", svg)
        svg = Svg(50, 80, ZOOM)
        svg.shaded(poly([(6, 2), (25, 76), (44, 2)]), p["top"], p["top2"])
        atlas.frame("Cave_Deco_Stalactite1", svg)
        svg = Svg(60, 60, ZOOM)
        svg.shaded(rect(22, 30, 16, 28, 6), "#d8d0f0")
        svg.shaded(path("M4,34 Q30,0 56,34 Z"), "#7fd7e8", "#4aa9c2")
        atlas.frame("Cave_Deco_Mushroom1", svg)


def world_atlas(world):
    atlas = Atlas(world, max_width=2048)
    names = (("TopLeft", 0, 0), ("Top", 1, 0), ("TopRight", 2, 0), ("Left", 0, 1), ("Fill", 1, 1),
             ("Right", 2, 1), ("BottomLeft", 0, 2), ("Bottom", 1, 2), ("BottomRight", 2, 2))
    for skin in SKINS[world]:
        p = PALETTES[skin]
        for name, col, row in names:
            atlas.frame(f"{skin}_Ground_{name}", ground_tile(world, p, col, row))
        atlas.frame(f"{skin}_Ground_Top2", ground_tile(world, p, 1, 0, 1))
        atlas.frame(f"{skin}_Ground_Top3", ground_tile(world, p, 1, 0, 2))
        atlas.frame(f"{skin}_Ground_Fill2", ground_tile(world, p, 1, 1, 3))
        atlas.frame(f"{skin}_Platform1", platform(p, 200, "plank"))
        atlas.frame(f"{skin}_Platform2", platform(p, 200, "slab"))
        atlas.frame(f"{skin}_Platform3", platform(p, 100, "slab"))
        atlas.frame(f"{skin}_PlatformDrop1", platform(p, 200, "drop"))
        # Hung by its top edge from the pit's top.
        atlas.frame(f"{skin}_Pit", pit(world, p), pivot=(0.5, 1.0))
        decorations(world, skin, p, atlas)
    # What looks the same in every world of the atlas.
    p = PALETTES[world]
    atlas.frame(f"{world}_PlatformMove1", platform(p, 200, "move"))
    atlas.frame(f"{world}_PlatformMove2", platform(p, 100, "move"))
    for kind in ("Cliff", "DeepWater", "Lava"):
        atlas.frame(f"{world}_{kind}", deadly(kind))
    atlas.frame(f"{world}_MaskTile1", mask(world, p, 1))
    atlas.frame(f"{world}_MaskTile2", mask(world, p, 2))
    return atlas


def atlases():
    return [world_atlas("Forest"), world_atlas("Cave")]
