"""The settings and credits pictures: the icons of the music, effect and language rows, and the
credits' name plate in English and Korean."""

from svgkit import INTERFACE_PPU, Atlas, Svg, circle, ellipse, path, poly, rect

GOLD = "#f2c23a"
TEAL = "#3fb5a8"
BADGE = "#3f7fd0"


def badge(svg):
    svg.shaded(circle(40, 40, 36), BADGE, shift=(0, -5), width=4)


def music_icon(atlas):
    svg = Svg(80, 80)
    badge(svg)
    svg.flat(rect(30, 20, 6, 36, 2), "#ffffff", width=2.5)
    svg.flat(rect(50, 16, 6, 34, 2), "#ffffff", width=2.5)
    svg.flat(poly([(30, 20), (56, 14), (56, 24), (30, 30)]), "#ffffff", width=2.5)
    svg.shaded(ellipse(28, 56, 9, 7), GOLD, width=2.5)
    svg.shaded(ellipse(48, 51, 9, 7), GOLD, width=2.5)
    atlas.frame("Img_Setting_Music", svg)


def sound_icon(atlas):
    svg = Svg(80, 80)
    badge(svg)
    svg.shaded(poly([(18, 32), (30, 32), (44, 20), (44, 60), (30, 48), (18, 48)]), "#ffffff", width=2.5)
    svg.flat(path("M50,30 Q58,40 50,50"), "none", outline=GOLD, width=4)
    svg.flat(path("M55,23 Q68,40 55,57"), "none", outline=GOLD, width=4)
    atlas.frame("Img_Setting_Sound", svg)


def language_icon(atlas):
    svg = Svg(80, 80)
    badge(svg)
    svg.shaded(circle(40, 40, 22), TEAL, width=3)
    svg.flat(ellipse(40, 40, 9, 22), "none", outline="#2a1a12", width=2.5)
    svg.flat(path("M18,40 L62,40 M22,29 L58,29 M22,51 L58,51"), "none", outline="#2a1a12", width=2.5)
    atlas.frame("Img_Setting_Language", svg)


def credits_plates(atlas):
    for lang, text, size in (("en", "TOLLVALE QUEST", 42), ("ko", "\ud1a8\ubca0\uc77c \ud018\uc2a4\ud2b8", 54)):
        svg = Svg(440, 120)
        svg.shaded(path("M24,30 Q220,0 416,30 L404,92 Q220,124 36,92 Z"), "#d9643a", shift=(0, -6), width=5)
        svg.flat(path("M40,40 Q220,14 400,40 L390,84 Q220,110 50,84 Z"), "none", outline=GOLD, width=3)
        svg.text(220, 78, text, size, "#fff3a0", width=9)
        atlas.frame(f"Img_Credits_Logo_{lang}", svg)


def atlases():
    settings = Atlas("Settings", max_width=1024, pixels_per_unit=INTERFACE_PPU)
    music_icon(settings)
    sound_icon(settings)
    language_icon(settings)
    credits_plates(settings)
    return [settings]
