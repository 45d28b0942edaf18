"""The nine background pictures of the stage map. Each is 1024 x 600 and repeats seamlessly along x:
every feature is drawn at its place and again one width to the left and right."""

import math

from svgkit import Svg, Atlas, circle, darker, ellipse, lighter, path, poly, rect, OUTLINE

W, H = 1024, 600
LIFT = H - 512  # the hills and trees were laid out on a 512-high picture; they keep to its bottom


def wave_path(base, amp, periods, phase, bottom=H, step=16):
    pts = []
    for x in range(0, W + step, step):
        y = base + amp * math.sin(2 * math.pi * periods * x / W + phase) \
            + amp * 0.4 * math.sin(2 * math.pi * periods * 3 * x / W + phase * 2)
        pts.append(f"{x},{y:.1f}")
    return path("M0,%d L%s L%d,%d Z" % (bottom, " L".join(pts), W, bottom))


def wrap(draw):
    for dx in (-W, 0, W):
        draw(dx)


def sky(svg, top, bottom):
    gid = svg.uid()
    svg.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                    "</linearGradient>")
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{gid})"/>')


def cloud(svg, x, y, s, colour="#ffffff"):
    svg.blob([circle(x + dx * s, y + dy * s, r * s) for dx, dy, r in ((0, 0, 26), (28, -12, 32), (60, 0, 24), (30, 8, 24))],
             colour, outline=darker(colour, 0.8), width=2)


def tree(svg, x, base, h, leaf, trunk):
    svg.shaded(rect(x - 8, base - h * 0.5, 16, h * 0.5 + 4, 4), trunk, width=2.5)
    for dx, dy, r in ((0, -h * 0.72, h * 0.3), (-h * 0.2, -h * 0.52, h * 0.24), (h * 0.2, -h * 0.52, h * 0.24)):
        svg.shaded(circle(x + dx, base + dy, r), leaf, width=2.5)


def forest_far(svg, dusk):
    if dusk:
        sky(svg, "#f2a86a", "#ffe0a0")
        svg.flat(circle(700, 300, 70), "#fff0b0", width=0)
    else:
        sky(svg, "#8fd0ef", "#d8f2fb")
        svg.flat(circle(820, 110, 48), "#fff6c0", width=0)
    wrap(lambda dx: [cloud(svg, 120 + dx, 110, 1.0), cloud(svg, 520 + dx, 70, 0.8),
                     cloud(svg, 880 + dx, 160, 0.7)])
    svg.group(f"translate(0 {LIFT})")
    far = "#b98aa0" if dusk else "#9cc9b0"
    near = "#8a6a8a" if dusk else "#6fa87c"
    svg.shaded(wave_path(300, 40, 3, 0.5, bottom=512), far, darker(far, 0.9), shift=(0, -6), width=3)
    svg.shaded(wave_path(380, 28, 5, 1.3, bottom=512), near, darker(near, 0.88), shift=(0, -6), width=3)
    svg.end()


def forest_near(svg, dense):
    leaf = "#3f9a4a" if dense else "#4aa84a"
    trunk = "#7f4c28"
    count = 8 if dense else 5
    svg.group(f"translate(0 {LIFT})")
    for i in range(count):
        x = i * W / count + (17 * i % 40)
        h = 260 + (i * 53) % 120
        wrap(lambda dx, x=x, h=h: tree(svg, x + dx, H, h, leaf if i % 2 else darker(leaf, 0.85), trunk))
    if dense:
        # Vines hang from the lower edge of every other crown, among the trees and well under the sky.
        for i in range(0, count, 2):
            x = i * W / count + (17 * i % 40)
            h = 260 + (i * 53) % 120
            for side, length in ((-1, 84 + (i * 19) % 30), (1, 64 + (i * 29) % 34)):
                wrap(lambda dx, x=x, h=h, side=side, length=length:
                     vine(svg, x + dx + side * h * 0.24, H - h * 0.7, length, side))
    svg.shaded(wave_path(460, 10, 8, 0.0, bottom=512), "#4a9a2c", width=3)
    svg.end()


def vine(svg, x, top, length, sway):
    """A leafy vine hanging from (x, top): a curving stem with leaves in pairs down its length."""
    stem = [(x, top), (x + 5 * sway, top + length * 0.35), (x - 3 * sway, top + length * 0.7),
            (x + 2 * sway, top + length)]
    svg.line(stem, colour=OUTLINE, width=6)
    svg.line(stem, colour="#2c733a", width=3)
    for k in range(1, 5):
        t = k / 4.0
        sx = x + (5 * sway if t < 0.5 else -3 * sway) * math.sin(math.pi * t)
        sy = top + length * t
        for side in (-1, 1):
            angle = side * 40 + (10 if k % 2 else -10)
            svg.group(f"rotate({angle} {sx:.1f} {sy:.1f})")
            svg.shaded(ellipse(sx + side * 8, sy, 8.5, 4.5), "#7ccf52", "#4fa83e", shift=(-1, -1.5), width=2)
            svg.end()


def cave_wall(svg, top, bottom, rock, crystals):
    sky(svg, top, bottom)
    for i in range(14):
        x = (i * 149) % W
        y = 60 + (i * 97) % 480
        r = 30 + (i * 13) % 40
        wrap(lambda dx, x=x, y=y, r=r: svg.flat(ellipse(x + dx, y, r, r * 0.6), rock,
                                                outline=darker(rock, 0.8), width=2))
    if crystals:
        for i in range(7):
            x = 60 + i * W / 7
            y = 220 + (i * 71) % 300
            wrap(lambda dx, x=x, y=y: svg.shaded(poly([(x + dx - 12, y), (x + dx, y - 40), (x + dx + 12, y)]),
                                                 "#7fd7e8", "#4aa9c2", width=2.5))


def cave_spikes(svg, colour, rows):
    for i in range(12):
        x = i * W / 12 + (i * 37) % 30
        h = 80 + (i * 61) % 120
        wrap(lambda dx, x=x, h=h: svg.shaded(poly([(x + dx - 28, 0), (x + dx, h), (x + dx + 28, 0)]), colour))
        if rows > 1:
            h2 = 60 + (i * 43) % 100
            wrap(lambda dx, x=x, h2=h2: svg.shaded(poly([(x + dx + 10, H), (x + dx + 40, H - h2), (x + dx + 70, H)]),
                                                   darker(colour, 0.9)))


def cave_columns(svg, colour):
    for i in range(4):
        x = 100 + i * W / 4
        wrap(lambda dx, x=x: svg.shaded(path(f"M{x+dx-40},0 Q{x+dx-20},256 {x+dx-44},{H} L{x+dx+44},{H} "
                                             f"Q{x+dx+20},256 {x+dx+40},0 Z"), colour))


def temple(svg):
    svg.flat(rect(0, 0, W, H), "#4a3b5c", width=0)
    for row in range(10):
        for col in range(9):
            x = col * 128 + (64 if row % 2 else 0)
            wrap(lambda dx, x=x, row=row: svg.shaded(rect(x + dx + 3, row * 64 + 3, 122, 58, 4),
                                                     "#6a5a80", "#55476a", width=2.5))
    for x in (256, 768):
        svg.shaded(rect(x - 8, 240, 16, 60, 3), "#7a5a3e")
        svg.shaded(path(f"M{x},190 Q{x+20},220 {x+14},240 L{x-14},240 Q{x-20},220 {x},190 Z"),
                   "#ffb02e", "#f25a1f")


def atlases():
    forest = Atlas("BackgroundsForest", max_width=1100)
    cave = Atlas("BackgroundsCave", max_width=1100)
    drawings = [
        (forest, "BG_Forest_001001", lambda s: forest_far(s, False)),
        (forest, "BG_Forest_001002", lambda s: forest_near(s, False)),
        (forest, "BG_Forest_002001", lambda s: forest_far(s, True)),
        (forest, "BG_Forest_002002", lambda s: forest_near(s, True)),
        (cave, "BG_Cave_001001", lambda s: cave_wall(s, "#2a2438", "#3a3050", "#3f3654", False)),
        (cave, "BG_Cave_001002", lambda s: cave_spikes(s, "#55476a", 2)),
        (cave, "BG_Cave_002001", lambda s: cave_wall(s, "#1f2a3a", "#2c3f52", "#2f4458", True)),
        (cave, "BG_Cave_002002", lambda s: cave_columns(s, "#3a3050")),
        (cave, "BG_Cave_003001", temple),
    ]
    for atlas, name, draw in drawings:
        svg = Svg(W, H)
        draw(svg)
        atlas.frame(name, svg)
    return [forest, cave]
