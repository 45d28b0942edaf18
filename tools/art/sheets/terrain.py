"""Ground tiles, platforms, deadly ground, mask tiles and decorations for the forest and the cave,
each world from its own palette. A tile is drawn on a 100-unit grid and rasterised at 120 x 120 pixels,
half a world unit."""

import math

from svgkit import Atlas, Svg, circle, darker, ellipse, lighter, path, poly, rect, OUTLINE

T = 100
ZOOM = 1.2
PALETTES = {
    "Forest": {"top": "#6cbf3f", "top2": "#4a9a2c", "dirt": "#a86a3a", "dirt2": "#8a5530",
               "pebble": "#c98f5a", "plank": "#b07a45", "slab": "#9a98a8", "accent": "#f27ab8"},
    "Cave": {"top": "#8d84a8", "top2": "#6a6285", "dirt": "#5b4a6e", "dirt2": "#4a3b5c",
             "pebble": "#7a6a8e", "plank": "#7a5a3e", "slab": "#6f7a8e", "accent": "#7fd7e8"},
}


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
        svg.flat(rect(0, 0, T, T), "#1a120e", width=0)
        svg.flat(rect(0, 0, T, 14), "#2a1f18", width=0)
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


def decorations(world, p, atlas):
    if world == "Forest":
        svg = Svg(60, 40, ZOOM)
        for x, a in ((16, -20), (30, 0), (44, 20)):
            svg.group(f"rotate({a} {x} 38)")
            svg.shaded(path(f"M{x-4},38 Q{x},4 {x+4},38 Z"), "#6cbf3f", "#4a9a2c", width=2.5)
            svg.end()
        atlas.frame("Forest_Deco_Grass1", svg)
        svg = Svg(50, 60, ZOOM)
        svg.line([(25, 58), (25, 26)], colour="#2c733a", width=4)
        for k in range(5):
            svg.group(f"rotate({k * 72} 25 20)")
            svg.shaded(ellipse(25, 10, 6, 9), "#f2c23a", width=2)
            svg.end()
        svg.flat(circle(25, 20, 5), "#d9643a", width=2)
        atlas.frame("Forest_Deco_Flower1", svg)
        svg = Svg(60, 60, ZOOM)
        svg.shaded(rect(22, 30, 16, 28, 6), "#f2ead0")
        svg.shaded(path("M4,34 Q30,0 56,34 Z"), "#e8453a")
        for x, y in ((20, 22), (34, 16), (44, 26)):
            svg.flat(circle(x, y, 3.5), "#ffffff", width=0)
        atlas.frame("Forest_Deco_Mushroom1", svg)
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
    p = PALETTES[world]
    atlas = Atlas(world, max_width=1024)
    names = (("TopLeft", 0, 0), ("Top", 1, 0), ("TopRight", 2, 0), ("Left", 0, 1), ("Fill", 1, 1),
             ("Right", 2, 1), ("BottomLeft", 0, 2), ("Bottom", 1, 2), ("BottomRight", 2, 2))
    for name, col, row in names:
        atlas.frame(f"{world}_Ground_{name}", ground_tile(world, p, col, row))
    atlas.frame(f"{world}_Ground_Top2", ground_tile(world, p, 1, 0, 1))
    atlas.frame(f"{world}_Ground_Top3", ground_tile(world, p, 1, 0, 2))
    atlas.frame(f"{world}_Ground_Fill2", ground_tile(world, p, 1, 1, 3))
    atlas.frame(f"{world}_Platform1", platform(p, 200, "plank"))
    atlas.frame(f"{world}_Platform2", platform(p, 200, "slab"))
    atlas.frame(f"{world}_Platform3", platform(p, 100, "slab"))
    atlas.frame(f"{world}_PlatformMove1", platform(p, 200, "move"))
    atlas.frame(f"{world}_PlatformMove2", platform(p, 100, "move"))
    atlas.frame(f"{world}_PlatformDrop1", platform(p, 200, "drop"))
    for kind in ("Cliff", "DeepWater", "Lava"):
        atlas.frame(f"{world}_{kind}", deadly(kind))
    atlas.frame(f"{world}_MaskTile1", mask(world, p, 1))
    atlas.frame(f"{world}_MaskTile2", mask(world, p, 2))
    decorations(world, p, atlas)
    return atlas


def atlases():
    return [world_atlas("Forest"), world_atlas("Cave")]
