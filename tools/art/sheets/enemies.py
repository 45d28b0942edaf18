"""Every enemy family from one monkey rig with per-family colours, plus the fish, the fireball, the
spider with its thread and the coconuts. Clip names are the kind's name and the state suffix."""

import math

from svgkit import Atlas, Svg, circle, darker, ellipse, path, poly, rect, OUTLINE

S = 110  # canvas of a monkey; bosses draw the same rig scaled up
GROUND = 106

FAMILIES = {
    "Monkey1": {"fur": "#9a6232", "face": "#f0c99a"},
    "Monkey2": {"fur": "#6f7f94", "face": "#e8c8b0"},
    "Monkey3": {"fur": "#7a3a2a", "face": "#f0b090", "band": "#e8553f"},
    "Monkey4": {"fur": "#c9a23a", "face": "#f5dcb0", "band": "#7a5ad0"},
    "MonkeyThrow1": {"fur": "#5f7f3a", "face": "#eed3a0"},
    "MonkeyThrow2": {"fur": "#b0562a", "face": "#f0c8a0"},
    "MonkeyGhost1": {"fur": "#bcd8f0", "face": "#eef6ff"},
    "MonkeyGhost2": {"fur": "#cdb8ef", "face": "#f6efff"},
}
COCONUT = "#7a4a26"


def rot(deg, x, y):
    return f"rotate({deg:.2f} {x:.2f} {y:.2f})"


def limb(svg, x, y, angle, length, width, colour, end_colour, end_r=5):
    svg.group(rot(-angle, x, y))
    svg.shaded(rect(x - width / 2, y - 2, width, length + 2, width / 2), colour, shift=(-2, -1))
    svg.shaded(circle(x, y + length, end_r), end_colour, shift=(-1, -1), width=2.5)
    svg.end()


def coconut(svg, x, y, r=9):
    svg.shaded(circle(x, y, r), COCONUT, shift=(-2, -2))
    for dx, dy in ((-3, -2), (2, -3), (0, 2)):
        svg.flat(circle(x + dx * r / 9, y + dy * r / 9, r / 7), "#3a2414", width=0)


def face(svg, c, x, y, mood):
    svg.shaded(ellipse(x + 6, y + 6, 13, 10), c["face"], shift=(-2, -2))
    svg.shaded(ellipse(x + 2, y - 4, 11, 8), c["face"], shift=(-2, -2), width=0)
    if mood in ("angry", "ready"):
        for ex in (x - 2, x + 9):
            svg.flat(circle(ex, y - 3, 3.2), "#c0281c", width=0)
        svg.line([(x - 7, y - 10), (x + 2, y - 6)], width=3)
        svg.line([(x + 14, y - 10), (x + 6, y - 6)], width=3)
        svg.flat(path(f"M{x+1},{y+8} L{x+13},{y+8} L{x+11},{y+13} L{x+3},{y+13} Z"), "#ffffff", width=2)
    elif mood == "cross":
        for ex in (x - 2, x + 9):
            svg.line([(ex - 3, y - 6), (ex + 3, y)], width=2.5)
            svg.line([(ex + 3, y - 6), (ex - 3, y)], width=2.5)
        svg.flat(ellipse(x + 7, y + 10, 4, 3), "#8a2a20", width=1.5)
    elif mood == "hurt":
        svg.line([(x - 5, y - 3), (x + 1, y - 3)], width=2.5)
        svg.line([(x + 6, y - 3), (x + 12, y - 3)], width=2.5)
        svg.flat(ellipse(x + 7, y + 10, 4, 3), "#8a2a20", width=1.5)
    else:
        for ex in (x - 2, x + 9):
            svg.flat(ellipse(ex, y - 3, 2.6, 3.4), OUTLINE, width=0)
            svg.flat(circle(ex + 0.8, y - 4.2, 0.9), "#ffffff", width=0)
        svg.add(f'<path d="M{x+2},{y+9} Q{x+7},{y+13} {x+12},{y+9}" fill="none" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>')


def monkey(svg, c, pose, ghost=False):
    dy = pose.get("dy", 0)
    fur, shade = c["fur"], darker(c["fur"])
    if pose.get("angry"):
        fur = mix(fur, "#d04a30", 0.35)
    lean = pose.get("lean", 0)
    svg.group(rot(lean, 55, 90 + dy), opacity=0.85 if ghost else None)
    tail = pose.get("tail", 0)
    if ghost:
        wave = pose.get("wave", 0)
        svg.shaded(path(f"M35,70 Q30,{96+wave} 44,{100-wave} Q52,{92+wave} 58,{101+wave} "
                        f"Q66,{94-wave} 74,{99+wave} Q80,86 75,70 Z"), fur, shift=(-2, -2))
    else:
        svg.add(f'<path d="M38,{84+dy} C{18-tail},{82+dy} {14-tail},{58+dy} {28-tail},{54+dy}" '
                f'fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>')
        svg.add(f'<path d="M38,{84+dy} C{18-tail},{82+dy} {14-tail},{58+dy} {28-tail},{54+dy}" '
                f'fill="none" stroke="{shade}" stroke-width="4" stroke-linecap="round"/>')
        lb, lf = pose.get("legs", (0, 0))
        limb(svg, 47, 84 + dy, lb, 12, 10, shade, c["face"], 6)
        limb(svg, 62, 84 + dy, lf, 12, 10, fur, c["face"], 6)
    ab, af = pose.get("arms", (10, -10))
    limb(svg, 46, 62 + dy, ab, 18, 8, shade, c["face"])
    svg.shaded(ellipse(55, 72 + dy, 20, 20), fur)
    svg.shaded(ellipse(60, 76 + dy, 11, 12), c["face"], shift=(-2, -2), width=2)
    hx, hy = 58, 40 + dy + pose.get("head", 0)
    svg.shaded(circle(hx - 19, hy - 2, 8), fur, shift=(-2, -2))
    svg.shaded(circle(hx - 19, hy - 2, 4), c["face"], shift=(-1, -1), width=0)
    svg.shaded(circle(hx, hy, 20), fur)
    if "band" in c:
        svg.flat(rect(hx - 20, hy - 14, 40, 7, 3), c["band"], width=2)
        svg.shaded(poly([(hx - 12, hy - 19), (hx - 6, hy - 32), (hx, hy - 21), (hx + 6, hy - 34),
                         (hx + 12, hy - 19)]), "#f2c23a", shift=(-2, -2), width=2.5)
    face(svg, c, hx + 4, hy + 2, pose.get("mood", "calm"))
    if pose.get("hold"):
        a = math.radians(af)
        cx, cy = 64 + 20 * math.sin(a), 62 + dy + 20 * math.cos(a)
        coconut(svg, cx, cy)
    limb(svg, 64, 62 + dy, af, 18, 8, fur, c["face"])
    svg.end()


def mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(pa, pb))


def shadow(svg, scale=1.0):
    svg.flat(ellipse(55 * scale, (GROUND - 1) * scale, 24 * scale, 3.5 * scale), "#000000", width=0,
             opacity=0.18)


WALK = [{"legs": (-25, 30), "arms": (30, -25), "dy": 0, "lean": 6, "tail": 0},
        {"legs": (0, 0), "arms": (0, 0), "dy": -3, "lean": 6, "tail": 4},
        {"legs": (30, -25), "arms": (-25, 30), "dy": 0, "lean": 6, "tail": 0},
        {"legs": (0, 0), "arms": (0, 0), "dy": -3, "lean": 6, "tail": -4}]
IDLE = [{"dy": 0, "tail": 0}, {"dy": 1, "tail": 3}, {"dy": 2, "tail": 5}, {"dy": 1, "tail": 3}]
CRASH = [{"mood": "hurt", "lean": -16, "arms": (70, 80), "legs": (20, -10)},
         {"mood": "hurt", "lean": -8, "arms": (40, 50), "legs": (10, -5)}]


def angry_pose(p):
    q = dict(p)
    q.update(mood="angry", angry=True, lean=12)
    return q


class Drawer:
    def __init__(self, atlas):
        self.atlas = atlas

    def monkey_frames(self, kind, poses, size=S, ghost=False, with_shadow=True, lying=None):
        names = []
        scale = size / S
        for i, pose in enumerate(poses):
            svg = Svg(size, size)
            if with_shadow and not ghost:
                shadow(svg, scale)
            svg.group(f"scale({scale:.4f})")
            if lying is not None:
                step = lying[i]
                angle = (-30, -70, -90)[step]
                tx, ty = ((60, 100), (78, 92), (90, 86))[step]
                svg.group(f"translate({tx} {ty}) rotate({angle}) scale(0.82) translate(-55 -96)",
                          opacity=(1, 1, 0.7)[step])
                monkey(svg, FAMILIES[kind], pose, ghost)
                svg.end()
            else:
                monkey(svg, FAMILIES[kind], pose, ghost)
            svg.end()
            names.append(self.atlas.frame(f"{kind}_{self.current}_{i}", svg))
        return names

    def clip(self, kind, suffix, poses, fps, loop, events=None, **kw):
        self.current = suffix.strip("_")
        names = self.monkey_frames(kind, poses, **kw)
        self.atlas.clip(kind + suffix, names, fps, loop, events)


def walkers(d):
    dead = [{"mood": "cross", "arms": (60, 80)}] * 3
    for kind, size in (("Monkey1", S), ("Monkey2", S), ("Monkey3", 170), ("Monkey4", 170)):
        d.clip(kind, "_idle", IDLE, 6, True, size=size)
        d.clip(kind, "_move", WALK, 10, True, size=size)
        if kind == "Monkey1":
            ready = [{"mood": "ready", "angry": True, "arms": (150, 150), "dy": 0},
                     {"mood": "ready", "angry": True, "arms": (160, 140), "dy": -3}]
            d.clip(kind, "_angryReady", ready, 10, True, size=size)
        d.clip(kind, "_angry", [angry_pose(p) for p in WALK], 16, True, size=size)
        d.clip(kind, "_crash", CRASH, 10, False, size=size)
        d.clip(kind, "_dead", dead, 8, False, size=size, lying=[0, 1, 2])


def throwers(d):
    held = [dict(p, hold=True, arms=(10, 40)) for p in IDLE]
    walk = [dict(p, hold=True, arms=(p["arms"][0], 40)) for p in WALK]
    attack = [{"hold": True, "arms": (10, 150), "lean": -4},
              {"hold": True, "arms": (10, 175), "lean": -10},
              {"arms": (20, 80), "lean": 10, "mood": "angry"},
              {"arms": (15, 30), "lean": 4}]
    dead = [{"mood": "cross", "arms": (60, 80)}] * 3
    for kind in ("MonkeyThrow1", "MonkeyThrow2"):
        d.clip(kind, "_idle", held, 6, True)
        d.clip(kind, "_move", walk, 10, True)
        d.clip(kind, "_attack1", attack, 10, False, events=[(2, "fire")])
        d.clip(kind, "_angry", [angry_pose(p) for p in walk], 16, True)
        d.clip(kind, "_crash", CRASH, 10, False)
        d.clip(kind, "_dead", dead, 8, False, lying=[0, 1, 2])


def ghosts(d):
    idle = [{"dy": -2, "wave": 0, "arms": (40, 40)}, {"dy": 0, "wave": 3, "arms": (45, 35)},
            {"dy": 2, "wave": 0, "arms": (40, 40)}, {"dy": 0, "wave": -3, "arms": (35, 45)}]
    move = [{"dy": -2, "wave": 3, "arms": (70, 100), "lean": 10, "mood": "angry"},
            {"dy": 0, "wave": -3, "arms": (80, 110), "lean": 10, "mood": "angry"},
            {"dy": 2, "wave": 3, "arms": (70, 100), "lean": 10, "mood": "angry"},
            {"dy": 0, "wave": -3, "arms": (60, 90), "lean": 10, "mood": "angry"}]
    for kind in ("MonkeyGhost1", "MonkeyGhost2"):
        d.clip(kind, "_idle", idle, 6, True, ghost=True)
        d.clip(kind, "_move", move, 8, True, ghost=True)


def piranha(atlas):
    body, belly = "#3fa0c8", "#f2ead0"

    def fish(svg, jaw, tail, dead=False):
        svg.group("translate(0 80) scale(1 -1)" if dead else None)
        svg.shaded(poly([(18, 40), (2, 24 + tail), (4, 58 + tail)]), "#2c7a9c")
        svg.shaded(path("M24,26 Q40,6 62,12 L58,24 Q40,22 30,30 Z"), "#e8553f", shift=(-2, -2))
        svg.shaded(ellipse(46, 42, 30, 24), body)
        svg.shaded(path("M24,48 Q46,70 74,50 Q58,60 40,58 Z"), belly, shift=(-2, -2), width=2)
        svg.group(rot(jaw, 62, 48))
        svg.shaded(path("M56,48 L86,44 Q84,64 60,62 Z"), "#e8553f")
        for x in (64, 71, 78):
            svg.flat(poly([(x, 48), (x + 3, 48), (x + 1.5, 42)]), "#ffffff", width=1.5)
        svg.end()
        for x in (64, 71, 78):
            svg.flat(poly([(x, 40), (x + 3, 40), (x + 1.5, 46)]), "#ffffff", width=1.5)
        if dead:
            svg.line([(56, 26), (64, 34)], width=2.5)
            svg.line([(64, 26), (56, 34)], width=2.5)
        else:
            svg.flat(circle(60, 30, 5), "#ffffff", width=2)
            svg.flat(circle(62, 30, 2.5), OUTLINE, width=0)
        svg.end()

    names = {}
    for suffix, params, fps, loop in (("move2", [(0, -4), (0, 4)], 6, True),
                                      ("attack1", [(20, 0), (35, 3), (0, -3)], 10, False),
                                      ("dead1", [(10, 0), (10, 0)], 6, False)):
        frames = []
        for i, (jaw, tail) in enumerate(params):
            svg = Svg(92, 80)
            fish(svg, jaw, tail, dead=suffix == "dead1" and i == 1)
            frames.append(atlas.frame(f"Piranha1_{suffix}_{i}", svg))
        atlas.clip("Piranha1_" + suffix, frames, fps, loop)
        names[suffix] = frames


def fireball(atlas):
    def flame(svg, stretch, wobble, size=1.0, face=True, alpha=None):
        svg.group(f"translate(40 {58 + 12}) scale({size:.2f}) translate(-40 -58)", opacity=alpha)
        top = 8 - stretch
        svg.shaded(path(f"M40,{top} Q{60+wobble},34 64,58 Q64,82 40,84 Q16,82 16,58 Q{20+wobble},34 40,{top} Z"),
                   "#f25a1f", "#c93a12")
        svg.shaded(path(f"M40,{top+20} Q{52+wobble},42 54,62 Q54,76 40,77 Q26,76 26,62 Q{30+wobble},44 40,{top+20} Z"),
                   "#ffb02e", "#f28a1f", width=0)
        svg.flat(ellipse(40, 66, 9, 8), "#fff3a0", width=0)
        if face:
            svg.flat(ellipse(34, 58, 3, 4), OUTLINE, width=0)
            svg.flat(ellipse(47, 58, 3, 4), OUTLINE, width=0)
        svg.end()

    def frames(suffix, params, fps, loop):
        out = []
        for i, p in enumerate(params):
            svg = Svg(84, 100)
            svg.group("translate(2 0)")
            flame(svg, *p)
            svg.end()
            out.append(atlas.frame(f"Fireball1_{suffix}_{i}", svg))
        atlas.clip("Fireball1_" + suffix, out, fps, loop)

    frames("idle", [(0, 0), (3, 3), (0, -3)], 8, True)
    frames("move1", [(12, 2), (16, -2)], 10, True)
    frames("attack1", [(0, 0, 1.08), (4, 4, 1.16), (2, -2, 1.08)], 10, False)
    frames("dead1", [(0, 0, 0.8, False), (0, 0, 0.55, False, 0.7), (0, 0, 0.3, False, 0.4)], 8, False)


def spider(atlas):
    def bug(svg, phase, dead=False, alpha=None):
        svg.group(opacity=alpha)
        for side in (-1, 1):
            for k in range(4):
                a = (k - 1.5) * 0.45 + (phase if k % 2 else -phase) * 0.25
                bx = 45 + side * 10
                if dead:
                    pts = [(bx, 40), (45 + side * 18, 30 - k * 2), (45 + side * 12, 22)]
                else:
                    knee = (45 + side * (26 + 4 * math.cos(a)), 34 + 16 * math.sin(a) - 8)
                    pts = [(bx, 42), knee, (45 + side * 36, 54 + 10 * math.sin(a))]
                svg.line(pts, colour=OUTLINE, width=6)
                svg.line(pts, colour="#5a3f7a", width=2.5)
        svg.shaded(ellipse(45, 44, 18, 16), "#5a3f7a")
        svg.shaded(circle(45, 60, 11), "#6f4f96")
        svg.flat(path("M40,34 L45,40 L50,34 L45,28 Z"), "#e8553f", width=1.5)
        if dead:
            for ex in (40, 50):
                svg.line([(ex - 2.5, 58), (ex + 2.5, 63)], width=2)
                svg.line([(ex + 2.5, 58), (ex - 2.5, 63)], width=2)
        else:
            for ex in (40, 50):
                svg.flat(circle(ex, 60, 3.2), "#ffffff", width=1.5)
                svg.flat(circle(ex, 61, 1.5), OUTLINE, width=0)
        svg.end()

    def frames(suffix, params, fps, loop):
        out = []
        for i, p in enumerate(params):
            svg = Svg(90, 80)
            svg.flat(rect(44, 0, 2, 30), "#e6e6f0", width=0)
            bug(svg, *p)
            out.append(atlas.frame(f"Spider1_{suffix}_{i}", svg))
        atlas.clip("Spider1_" + suffix, out, fps, loop)

    frames("idle", [(0,), (0.4,)], 4, True)
    frames("move", [(0,), (1,), (0,), (-1,)], 10, True)
    frames("dead", [(0, True), (0, True, 0.7), (0, True, 0.4)], 6, False)
    svg = Svg(4, 16)
    svg.flat(rect(1, 0, 2, 16), "#e6e6f0", width=0)
    atlas.frame("Spider1_Web", svg, border=(1, 4, 1, 4))


def coconuts(atlas):
    svg = Svg(36, 36)
    coconut(svg, 18, 18, 14)
    atlas.frame("Bullet_Coconut1", svg)
    svg = Svg(48, 36)
    for i, x in enumerate((6, 12)):
        svg.line([(x, 12 + i * 6), (x + 10, 12 + i * 6)], colour="#ffffff", width=2.5)
    coconut(svg, 30, 18, 13)
    atlas.frame("Bullet_Coconut2", svg)
    svg = Svg(44, 36)
    svg.shaded(path("M4,24 Q4,8 18,8 L16,26 Z"), COCONUT)
    svg.shaded(path("M40,24 Q40,8 26,8 L28,26 Z"), COCONUT)
    svg.flat(ellipse(22, 28, 16, 5), "#f2ead0", width=2)
    atlas.frame("Bullet_CoconutBroken1", svg)


def atlases():
    atlas = Atlas("Enemies", max_width=2048)
    d = Drawer(atlas)
    walkers(d)
    throwers(d)
    ghosts(d)
    piranha(atlas)
    fireball(atlas)
    spider(atlas)
    coconuts(atlas)
    return [atlas]
