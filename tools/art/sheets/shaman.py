"""The shaman, drawn from one rig posed per frame: legs, robe, arms, masked head with feathers and a
bone club. Two looks: character 1001 (ember robe, teal feathers) and 1002 (violet robe, gold
feathers)."""

import math

from svgkit import Atlas, Svg, circle, ellipse, path, poly, rect, OUTLINE

W, H = 120, 140
HIP = (60, 96)
GROUND = 136
# How far each pose is drawn lower so that its planted foot meets the frame's bottom, which is the
# top of what the character stands on.
LIFT = {"attack1": 5, "attack2": 8, "crash1": 10, "down": 12, "jump": 4, "run": 10, "wait": 6}

LOOKS = {
    1001: {"robe": "#d9643a", "trim": "#f2c23a", "feather": "#3fb5a8", "feather2": "#e8553f"},
    1002: {"robe": "#7a5ad0", "trim": "#7fd7e8", "feather": "#f2c23a", "feather2": "#3fb5a8"},
}
SKIN = "#e8b27a"
MASK = "#f2ead0"
BONE = "#efe6c8"
PANTS = "#6b4a2e"


def rot(deg, x, y):
    return f"rotate({deg:.2f} {x:.2f} {y:.2f})"


def limb(svg, x, y, angle, length, width, colour, end=None, end_colour=None, end_r=6):
    """A limb hanging from (x, y), turned by angle degrees (0 = straight down, + = forward)."""
    svg.group(rot(-angle, x, y))
    svg.shaded(rect(x - width / 2, y - 2, width, length + 2, width / 2), colour, shift=(-2, -1))
    if end == "foot":
        svg.shaded(ellipse(x + 4, y + length + 1, 9, 5), "#4a3020", shift=(-2, -2))
    elif end == "hand":
        svg.shaded(circle(x, y + length + 1, end_r), end_colour or SKIN, shift=(-2, -2))
    svg.end()


def club(svg, x, y, angle):
    """The bone club held in the front hand at (x, y), pointing along angle (0 = up)."""
    svg.group(rot(angle, x, y))
    svg.shaded(rect(x - 4, y - 34, 8, 40, 4), BONE, shift=(-2, 0))
    svg.shaded(circle(x - 5, y - 36, 6), BONE, shift=(-2, -2))
    svg.shaded(circle(x + 5, y - 36, 6), BONE, shift=(-2, -2))
    svg.end()


def head(svg, x, y, look, tilt=0, eyes="open", mouth=None):
    svg.group(rot(tilt, x, y + 14))
    for i, (dx, a, col) in enumerate(((-8, -28, look["feather2"]), (0, -5, look["feather"]),
                                       (9, 20, look["feather2"]))):
        svg.group(rot(a, x + dx, y - 10))
        svg.shaded(ellipse(x + dx, y - 26, 5, 14), col, shift=(-2, -2))
        svg.end()
    svg.shaded(circle(x, y, 17), SKIN)
    svg.shaded(path(f"M{x-14},{y-6} Q{x},{y-20} {x+16},{y-6} L{x+15},{y+8} Q{x+2},{y+16} {x-12},{y+8} Z"),
               MASK, shift=(-2, -2))
    svg.flat(rect(x - 14, y - 9, 30, 4, 2), look["trim"], width=1.5)
    if eyes == "open":
        svg.flat(ellipse(x + 1, y + 1, 3, 4), OUTLINE, width=0)
        svg.flat(ellipse(x + 10, y + 1, 3, 4), OUTLINE, width=0)
    elif eyes == "shut":
        svg.line([(x - 2, y + 1), (x + 4, y + 1)], width=2.5)
        svg.line([(x + 7, y + 1), (x + 13, y + 1)], width=2.5)
    elif eyes == "cross":
        for ex in (x + 1, x + 10):
            svg.line([(ex - 3, y - 3), (ex + 3, y + 4)], width=2.5)
            svg.line([(ex + 3, y - 3), (ex - 3, y + 4)], width=2.5)
    if mouth == "open":
        svg.flat(ellipse(x + 6, y + 10, 4, 3), "#8a2a20", width=1.5)
    else:
        svg.line([(x + 2, y + 10), (x + 10, y + 10)], width=2)
    svg.end()


def figure(svg, look, pose):
    """One pose: body_dy, lean, legs (back, front), arms (back, front), club angle or None, eyes."""
    dy = pose.get("dy", 0)
    hx, hy = HIP[0], HIP[1] + dy
    lean = pose.get("lean", 0)
    svg.group(rot(lean, hx, hy))
    leg_b, leg_f = pose.get("legs", (0, 0))
    arm_b, arm_f = pose.get("arms", (10, -10))
    sx, sy = hx, hy - 34
    limb(svg, sx - 6, sy + 4, arm_b, 24, 10, darker_robe(look), "hand")
    limb(svg, hx - 5, hy - 2, leg_b, 30, 12, PANTS, "foot")
    limb(svg, hx + 5, hy - 2, leg_f, 30, 12, PANTS, "foot")
    robe = path(f"M{sx-15},{sy} L{sx+15},{sy} L{hx+20},{hy+8} Q{hx},{hy+14} {hx-20},{hy+8} Z")
    svg.shaded(robe, look["robe"])
    svg.flat(path(f"M{hx-19},{hy+4} Q{hx},{hy+10} {hx+19},{hy+4} L{hx+20},{hy+8} Q{hx},{hy+14} {hx-20},{hy+8} Z"),
             look["trim"], width=2)
    svg.shaded(circle(hx + 3, sy + 14, 4), BONE, shift=(-1, -1), width=2)
    head(svg, sx + 2, sy - 14, look, pose.get("tilt", 0), pose.get("eyes", "open"), pose.get("mouth"))
    fx, fy = sx + 7, sy + 4
    if pose.get("club") is not None:
        a = math.radians(-arm_f)
        hand = (fx + 25 * math.sin(-a), fy + 25 * math.cos(a))
        club(svg, hand[0], hand[1], pose["club"])
    limb(svg, fx, fy, arm_f, 24, 10, darker_robe(look), "hand")
    svg.end()


def darker_robe(look):
    from svgkit import darker
    return darker(look["robe"], 0.85)


def dead_figure(svg, look, step, sink):
    """Knocked over (sink False) or sinking down out of sight (sink True)."""
    if sink:
        clip = svg.uid()
        svg.defs.append(f'<clipPath id="{clip}"><rect x="0" y="0" width="{W}" height="{GROUND - 2}"/></clipPath>')
        svg.add(f'<g clip-path="url(#{clip})">')
        svg.group(f"translate(0 {step * 18})")
        figure(svg, look, {"arms": (150, 160), "legs": (0, 0), "club": None, "eyes": "cross",
                           "mouth": "open"})
        svg.end()
        svg.add("</g>")
        svg.flat(ellipse(60, GROUND - 2, 40 - step * 4, 5), "#3a2a20", width=0, opacity=0.6)
    else:
        angle = (-25, -55, -85, -90)[step]
        tx, ty = ((62, 134), (80, 130), (100, 120), (106, 118))[step]
        scale = (0.95, 0.9, 0.85, 0.85)[step]
        svg.group(f"translate({tx} {ty}) rotate({angle}) scale({scale}) translate(-60 -128)")
        figure(svg, look, {"arms": (60, 80), "legs": (-15, 20), "club": None, "eyes": "cross",
                           "mouth": "open" if step < 2 else None})
        svg.end()


POSES = {
    "wait": [{"dy": 0}, {"dy": 1}, {"dy": 2}, {"dy": 1}],
    "run": [{"legs": (-40, 45), "arms": (45, 20), "lean": 10, "dy": 0},
            {"legs": (-15, 20), "arms": (20, 35), "lean": 10, "dy": -4},
            {"legs": (15, -10), "arms": (-10, 50), "lean": 10, "dy": -2},
            {"legs": (45, -40), "arms": (-35, 60), "lean": 10, "dy": 0},
            {"legs": (20, -15), "arms": (-10, 50), "lean": 10, "dy": -4},
            {"legs": (-10, 15), "arms": (20, 35), "lean": 10, "dy": -2}],
    "jump": [{"dy": 6, "legs": (-25, 30), "arms": (30, 25), "lean": 5},
             {"dy": -6, "legs": (10, -10), "arms": (60, 80), "lean": -3, "club": 10}],
    "jumping": [{"dy": -8, "legs": (-20, 45), "arms": (50, 70), "lean": 0, "club": 5},
                {"dy": -9, "legs": (-25, 50), "arms": (55, 75), "lean": 0, "club": 5}],
    "down": [{"dy": -4, "legs": (-10, 15), "arms": (100, 80), "eyes": "open", "mouth": "open", "club": 15},
             {"dy": -4, "legs": (-15, 10), "arms": (110, 90), "eyes": "open", "mouth": "open", "club": 15}],
    "crash1": [{"lean": -18, "legs": (20, -10), "arms": (60, 70), "eyes": "shut", "mouth": "open"},
               {"lean": -10, "legs": (10, -5), "arms": (40, 50), "eyes": "shut", "mouth": "open"}],
    "attack1": [{"arms": (10, 160), "club": 0, "lean": -8},
                {"arms": (10, 175), "club": -20, "lean": -12},
                {"arms": (20, 90), "club": 60, "lean": 10, "legs": (-15, 25)},
                {"arms": (20, 40), "club": 120, "lean": 14, "legs": (-20, 30)},
                {"arms": (10, 10), "club": 170, "lean": 4}],
    "attack2": [{"arms": (10, 150), "lean": -10},
                {"arms": (10, 170), "lean": -14},
                {"arms": (20, 70), "lean": 12, "legs": (-15, 25)},
                {"arms": (10, 20), "lean": 4}],
}

# Clip name, frames by pose list (None = dead drawings), fps, loop, event frames.
CLIPS = [
    ("basic_wait", "wait", 6, True, []),
    ("basic_run", "run", 14, True, []),
    ("basic_jump", "jump", 12, False, []),
    ("basic_jumping", "jumping", 6, True, []),
    ("basic_down", "down", 8, True, []),
    ("basic_crash1", "crash1", 10, False, []),
    ("basic_attack1", "attack1", 16, False, [(2, "hit")]),
    ("basic_attack2", "attack2", 14, False, [(2, "throw")]),
    ("basic_dead1", "dead1", 8, False, []),
    ("basic_dead2", "dead2", 8, False, []),
]


def shadow(svg):
    svg.flat(ellipse(60, GROUND - 1, 26, 4), "#000000", width=0, opacity=0.18)


def shaman_atlas(number):
    look = LOOKS[number]
    atlas = Atlas(f"Shaman{number}", max_width=1024)
    for clip, key, fps, loop, events in CLIPS:
        names = []
        count = 4 if key.startswith("dead") else len(POSES[key])
        for i in range(count):
            svg = Svg(W, H)
            if key.startswith("dead"):
                dead_figure(svg, look, i, key == "dead2")
            else:
                if key not in ("jump", "jumping", "down") or i == 0 and key == "jump":
                    shadow(svg)
                pose = dict(POSES[key][i])
                if key in ("wait", "run", "jump", "jumping", "down", "crash1"):
                    # Carried upright in front, resting against the shoulder.
                    arm = pose.get("arms", (10, -10))[1]
                    pose.setdefault("club", 10 + arm // 4 if arm < 90 else 170 - arm)
                svg.group(f"translate(0 {LIFT.get(key, 0)})")
                figure(svg, look, pose)
                svg.end()
            names.append(atlas.frame(f"Shaman{number}_{key}_{i}", svg))
        atlas.clip(clip, names, fps, loop, events)
    return atlas


def gear_atlas():
    atlas = Atlas("ShamanGear", max_width=512)
    svg = Svg(150, 150)
    svg.flat(circle(75, 75, 68), "#bfe8ff", width=0, opacity=0.3)
    svg.flat(circle(75, 75, 68), "none", outline="#3f7fd0", width=4, opacity=0.9)
    svg.flat(ellipse(52, 48, 16, 10), "#ffffff", width=0, opacity=0.8)
    svg.flat(circle(100, 108, 6), "#ffffff", width=0, opacity=0.6)
    atlas.frame("Shaman_BubbleShell", svg)
    # The bone of bullet weapon 4001, and the heavier dark bone of 4002.
    for n, colour, size in ((1, BONE, 48), (2, "#d8c9a8", 56)):
        svg = Svg(48, 48, size / 48)
        svg.group("rotate(-35 24 24)")
        svg.shaded(rect(20, 8, 8, 32, 4), colour, shift=(-2, 0))
        for x, y in ((18, 8), (30, 8), (18, 40), (30, 40)):
            svg.shaded(circle(x, y, 6), colour, shift=(-2, -2))
        if n == 2:
            svg.flat(rect(19, 20, 10, 8, 2), "#e8453a", width=2)
        svg.end()
        atlas.frame(f"Bullet_Bone{n}", svg)
    return atlas


def atlases():
    return [shaman_atlas(1001), shaman_atlas(1002), gear_atlas()]
