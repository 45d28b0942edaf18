"""The character's run through a main map, frame by frame, as the game moves it: the run and air
steering, the jump and the fall, the ground, wall and ceiling probes, moving bridges, gates that
sink for their key, and the keys the gates ask for. Places the run must keep away from (traps, the monkeys' beats,
springs and lifts) count as a fall: a plan that touches them is no plan.

The order inside a frame follows the game: the horizontal step with last frame's speed, then the
controls, then the state routines (a routine started by a change of state does only its entry
that frame), then the ride on a moving platform."""

import copy
import struct

from .world import STANDS, RIDES, WALLS, CEILINGS

DT = 1.0 / 60.0
DECAY = 4.0
FALL_CAP = -7.0
HALF_W = 0.25  # the sprite's half extents
HALF_H = 140 / 240 / 2
BODY_HALF = (0.2, 0.25)  # the trigger collider's half size
PLATFORM_UNIT_SPEED = 0.533333


def f32(value):
    """The game keeps speeds in single precision; its top-speed test depends on the rounding."""
    return struct.unpack('f', struct.pack('f', value))[0]


class Gate:
    def __init__(self, box):
        self.box = copy.copy(box)
        self.y0 = (box.bottom, box.top)
        self.state = 'Idle'
        self.t = 0.0
        self.open = False


class Mover:
    def __init__(self, box):
        self.box = copy.copy(box)
        self.kind = box.data['type']
        self.distance = box.data['distance']
        self.speed = box.data['speed']
        self.wait_time = box.data['wait']
        self.start = (box.left + box.right) / 2
        self.end = self.start + self.distance
        self.state = 'Move' if self.kind == 1 else 'Detect'
        self.routine = 'Idle'
        self.toward_end = self.distance > 0
        self.origin = self.start
        self.target = self.end
        self.t = 0.0
        self.rate = 0.0
        self.wait = 0.0
        self.dx = 0.0
        self.clash = False

    @property
    def x(self):
        return (self.box.left + self.box.right) / 2

    def move_to(self, x):
        half = (self.box.right - self.box.left) / 2
        self.dx = x - self.x
        self.box.left, self.box.right = x - half, x + half

    def begin_leg(self):
        self.origin = self.x
        self.target = self.end if self.toward_end else self.start
        remaining = abs(self.target - self.origin)
        full = abs(self.start - self.end)
        self.rate = (self.speed * PLATFORM_UNIT_SPEED / full) * full / remaining if remaining > 1e-9 else 0.0
        self.t = 0.0
        self.wait = 0.0

    def step(self):
        self.dx = 0.0
        if self.routine != self.state:
            self.routine = self.state
            if self.state == 'Clash':
                self.state = 'Move'  # the move's routine starts the frame after
            elif self.state == 'Move':
                self.begin_leg()
            return
        if self.state == 'Clash':
            return
        if self.state != 'Move':
            return
        arrived = abs(self.x - self.target) < 1e-5 or self.rate == 0.0
        if not arrived:
            self.t += DT * self.rate
            self.move_to(self.origin + (self.target - self.origin) * min(self.t, 1.0))
            return
        self.wait += DT
        if self.wait < self.wait_time:
            return
        self.toward_end = not self.toward_end
        self.origin = self.x
        self.target = self.end if self.toward_end else self.start
        self.t = 0.0
        self.rate = self.speed * PLATFORM_UNIT_SPEED / max(abs(self.start - self.end), 1e-9)
        self.wait = 0.0
        if self.kind == 6 and abs(self.x - self.start) < 1e-6:
            self.state = 'Detect'


class Sim:
    def __init__(self, world):
        self.world = world
        self.character = world.character
        self.frame = 0
        self.x, self.y = world.start
        self.v = 0.0
        self.vy = 0.0
        self.state = 'Wait'
        self.routine = 'Wait'
        self.playing = False
        self.gates = [Gate(g) for g in world.gates]
        self.movers = [Mover(m) for m in world.movers]
        self.riding = None
        self.keys = set()
        self.keys_left = list(world.keys)
        self.dead = False
        self.done = False
        self.blocked = 0  # frames pushed against a wall in a row
        self.blocker = None

    def clone(self):
        twin = copy.copy(self)
        twin.gates = [copy.copy(g) for g in self.gates]
        for g, mine in zip(twin.gates, self.gates):
            g.box = copy.copy(mine.box)
        twin.movers = [copy.copy(m) for m in self.movers]
        for m, mine in zip(twin.movers, self.movers):
            m.box = copy.copy(mine.box)
        twin.riding = None if self.riding is None else twin.movers[self.movers.index(self.riding)]
        twin.keys = set(self.keys)
        twin.keys_left = list(self.keys_left)
        return twin

    # --- what the probes see -----------------------------------------------------------------
    def solids(self):
        for b in self.world.near(self.x):
            yield b
        for g in self.gates:
            if not g.open:
                yield g.box
        for m in self.movers:
            yield m.box

    def ray_down(self, x):
        """The standable or ridable tops the ground ray from (x, y) meets, nearest first."""
        length = HALF_H + 0.02
        hits = []
        for b in self.solids():
            if b.tag not in STANDS and b.tag not in RIDES:
                continue
            if b.left - 1e-6 <= x <= b.right + 1e-6 and b.bottom <= self.y and b.top >= self.y - length:
                hits.append(b)
        hits.sort(key=lambda b: max(0.0, self.y - b.top))
        return hits

    def check_ground(self):
        self.check_front()
        for sx in (self.x, self.x + 0.5 * HALF_W):
            # A spring would throw the run off its plan, and so would a lift.
            for sp in self.world.springs if self.state == 'Down' else []:
                if sp.left <= sx <= sp.right and sp.bottom <= self.y and sp.top >= self.y - HALF_H - 0.02:
                    self.dead = True
            for c in self.world.columns:
                if c.left <= sx <= c.right and c.bottom <= self.y and c.top >= self.y - HALF_H - 0.02:
                    self.dead = True
        hits = self.ray_down(self.x) or self.ray_down(self.x + 0.5 * HALF_W)
        if not hits:
            self.riding = None
            return False
        last = hits[-1]
        self.y = last.top + HALF_H
        rider = None
        for b in hits:
            for m in self.movers:
                if m.box is b:
                    rider = m
        self.riding = rider
        return True

    def check_front(self):
        ox, oy = self.x + 0.5 * HALF_W, self.y - 0.5 * HALF_H
        hit = None
        for b in self.solids():
            if b.tag not in WALLS:
                continue
            if b.bottom <= oy <= b.top and b.left <= ox + 0.75 * HALF_W and b.right >= ox:
                if hit is None or b.left < hit.left:
                    hit = b
        if hit is not None:
            for g in self.gates:
                if g.box is hit and g.state == 'Idle' and g.box.data['key'] in self.keys:
                    g.state = 'Clash'
            self.v = 0.0
            self.x = hit.left - 0.75 * HALF_W
            self.blocker = hit
            return True
        back = None
        for b in self.solids():
            if b.tag not in WALLS:
                continue
            if b.bottom <= oy <= b.top and b.left <= ox and b.right >= ox - 0.6 * HALF_W:
                back = b
        if back is not None:
            self.v = 0.0
            self.x = back.right + 0.6 * HALF_W
            return True
        return False

    def check_ceiling(self):
        for x in (self.x, self.x + 0.5 * HALF_W):
            for b in self.solids():
                if b.tag in CEILINGS and b.left <= x <= b.right and b.bottom <= self.y + 0.5 * HALF_H and b.top >= self.y:
                    self.y = b.bottom - 0.5 * HALF_H
                    return True
        return False

    # --- one frame ---------------------------------------------------------------------------
    def step(self, right=False, jump=False):
        self.frame += 1
        self.blocker = None
        x_before = self.x
        if self.playing and self.state in ('Wait', 'Run', 'Jump', 'Down'):
            self.x += self.v * DT
            self.x = min(max(self.x, self.world.left), self.world.right)
        if self.playing:
            # Buttons answer before the held keys.
            if jump and self.state in ('Wait', 'Run'):
                self.state = 'Jump'
            if right:
                self.move_right()
            elif self.state in ('Wait', 'Run'):
                if self.v > 0:
                    self.v = max(0.0, f32(self.v - f32(DECAY * DT)))
                if self.v == 0.0 and self.state == 'Run':
                    self.state = 'Wait'
        self.routines()
        for m in self.movers:
            # The rider's landing report of the last late pass.
            if m.clash and m.state == 'Detect':
                m.state = 'Clash'
            m.clash = False
            m.step()
        for g in self.gates:
            if g.state == 'Clash':
                g.t += DT * 0.5
                drop = g.box.data['sink'] * min(g.t, 1.0)
                g.box.bottom, g.box.top = g.y0[0] - drop, g.y0[1] - drop
                if g.t >= 1.0:
                    g.state, g.open = 'Open', True
        if self.riding is not None and self.state in ('Wait', 'Run'):
            self.x += self.riding.dx
            self.riding.clash = True
        self.touch()
        moved = abs(self.x - x_before) > 1e-6
        self.blocked = self.blocked + 1 if (self.playing and right and not moved and self.state in ('Wait', 'Run')) else 0

    def move_right(self):
        top = f32(self.character.max_speed)
        step = f32(self.character.weight * f32(DT))
        if self.state == 'Wait':
            self.state = 'Run'
        elif self.state == 'Run':
            self.v = f32(self.v + step) if self.v < top else top
        elif self.state in ('Jump', 'Down'):
            if self.v >= top:
                self.v = top
            elif 0.0 <= self.v < f32(0.1):
                self.v = f32(0.1)
            else:
                self.v = f32(self.v + step)

    def routines(self):
        if self.routine != self.state:
            self.routine = self.state
            if self.state == 'Jump':
                self.vy = self.character.jump_speed
            elif self.state == 'Down':
                self.vy = 0.0
            return
        if self.state in ('Wait', 'Run'):
            if not self.check_ground():
                self.state = 'Down'
        elif self.state == 'Jump':
            if self.check_ceiling():
                self.state = 'Down'
                return
            self.vy -= self.character.gravity * DT
            self.y += self.vy * DT
            if self.vy <= 0:
                self.state = 'Down'
            else:
                self.check_front()
        elif self.state == 'Down':
            if self.check_ground():
                self.state = 'Run' if self.v != 0 else 'Wait'
                return
            self.vy = self.vy - self.character.gravity * DT if self.vy > FALL_CAP else FALL_CAP
            self.y += self.vy * DT

    def touch(self):
        l, r = self.x - BODY_HALF[0], self.x + BODY_HALF[0]
        b, t = self.y - BODY_HALF[1], self.y + BODY_HALF[1]
        for d in self.world.deadly + self.world.hazards:
            if d.left < r and d.right > l and d.bottom < t and d.top > b:
                self.dead = True
        if self.y < -3.0:
            self.dead = True
        for item in list(self.keys_left):
            if abs(item[0] - self.x) < BODY_HALF[0] + 0.107 and abs(item[1] - self.y) < BODY_HALF[1] + 0.107:
                self.keys.add(item[2])
                self.keys_left.remove(item)
        if self.state in ('Wait', 'Run') and abs(self.world.end_x - self.x) < 0.18 + BODY_HALF[0]:
            self.done = True
