"""Effect cells (the clips "EffectCellSprite_<name>"), interface particles and the glyphs of the
floating numbers."""

import math

from svgkit import Atlas, Svg, circle, darker, ellipse, lighter, path, poly, rect, star_points, OUTLINE

GLYPHS = "0123456789"


def burst(svg, t, colour, core):
    r = 8 + 24 * t
    svg.group(opacity=1.0 - 0.7 * max(0.0, t - 0.4) / 0.6)
    svg.shaded(poly(star_points(32, 32, r, r * 0.55, n=8, turn=-90 + 20 * t)), colour, darker(colour, 0.8),
               width=2.5)
    svg.flat(circle(32, 32, r * 0.4), core, width=0)
    svg.end()


def ring(svg, t, colour):
    svg.group(opacity=1.0 - 0.8 * t)
    svg.flat(circle(32, 32, 8 + 22 * t), "none", outline=colour, width=6 - 4 * t)
    for k in range(6):
        a = math.radians(k * 60 + 30 * t)
        d = 10 + 20 * t
        svg.flat(poly(star_points(32 + d * math.cos(a), 32 + d * math.sin(a), 5, 2, n=4)), "#ffffff",
                 outline=colour, width=1.5)
    svg.end()


def puff(svg, t):
    svg.group(opacity=0.9 - 0.7 * t)
    for dx, dy, r in ((-8, 4, 12), (8, 2, 13), (0, -8, 14)):
        s = 0.6 + 0.7 * t
        svg.shaded(circle(32 + dx * s, 40 + dy * s - 6 * t, r * s), "#e8e4ec", "#b8b2c2", width=2.5)
    svg.end()


def twinkle(svg, t, colour):
    s = math.sin(math.pi * t) * 0.9 + 0.1
    svg.flat(poly(star_points(32, 32, 26 * s, 5 * s, n=4)), "#ffffff", outline=colour, width=2.5)
    svg.flat(circle(32, 32, 4 * s), colour, width=0)


def bubbles(svg, t):
    for dx, dy, r in ((-10, 10, 8), (8, 0, 6), (0, -12, 5)):
        svg.flat(circle(32 + dx, 32 + dy - 10 * t, r * (0.6 + 0.4 * t)), "#bfe8ff", outline="#3f7fd0",
                 width=2, opacity=1 - 0.6 * t)


CELLS = [
    ("Explosion1", 5, 14, lambda s, t: burst(s, t, "#ffb02e", "#fff3a0")),
    ("Gain1", 5, 14, lambda s, t: ring(s, t, "#f2c23a")),
    ("Smoke1", 6, 10, puff),
    ("Twinkle1", 5, 12, lambda s, t: twinkle(s, t, "#f2c23a")),
    ("Twinkle2", 5, 12, lambda s, t: twinkle(s, t, "#f27ab8")),
    ("Bubble1", 4, 10, bubbles),
]


def glyph(text, fill, outline):
    svg = Svg(30, 40)
    svg.text(15, 33, text, 34, fill, outline=outline, width=6, family="Noto Sans CJK KR")
    return svg


def particles(atlas):
    svg = Svg(24, 24)
    svg.flat(poly(star_points(12, 12, 11, 5)), "#f2c23a", width=2)
    atlas.frame("Particle_Star1", svg)
    for i, colour in enumerate(("#e8453a", "#3f7fd0", "#4cb04a", "#f27ab8"), 1):
        svg = Svg(16, 20)
        svg.flat(rect(3, 2, 10, 16, 2), colour, width=2)
        atlas.frame(f"Particle_Confetti{i}", svg)
    svg = Svg(24, 24)
    svg.flat(circle(12, 12, 10), "#fff3a0", width=0, opacity=0.5)
    svg.flat(circle(12, 12, 5), "#ffffff", width=0)
    atlas.frame("Particle_Spark1", svg)


def atlases():
    atlas = Atlas("Effects", max_width=1024)
    for name, count, fps, draw in CELLS:
        frames = []
        for i in range(count):
            svg = Svg(64, 64)
            draw(svg, i / (count - 1))
            frames.append(atlas.frame(f"Effect_{name}_{i}", svg))
        atlas.clip("EffectCellSprite_" + name, frames, fps, False)
    fonts = (("FontScore", "#fff3a0", "#c9851f", "+"),
             ("FontDamaged1", "#ff6a5a", "#7a1a12", "-"),
             ("FontDamaged2", "#ffb02e", "#7a3a12", "-"))
    for prefix, fill, outline, sign in fonts:
        for ch in GLYPHS:
            atlas.frame(f"{prefix}_{ch}", glyph(ch, fill, outline))
        atlas.frame(f"{prefix}_{'Plus' if sign == '+' else 'Minus'}", glyph(sign, fill, outline))
    particles(atlas)
    return [atlas]
