"""Plans a run through a stage's main map from its start to its end point: when to jump and when to
let go of the controls on a moving bridge. The plan is tried frame by frame on the simulation of
the character (sim.py), which keeps clear of the monkeys' branches and ditches, the traps, springs
and lifts. A jump over a pit is taken
from the middle of the frames that clear it; a wall is pushed against for a while before the jump
up it, so that a run that reaches it a little early or late meets it the same way from there on.

The result is the recorded input script the game plays (engine/input/InputScript.h): the D key held,
and taps on the jump button of a 1280x720 screen."""

import copy

from .sim import Sim

JUMP_BUTTON = (1172, 93)
PLAY_STARTS = 244  # the first frame the game takes the controls in a run that starts the stage
START_WAIT = 120  # frames pushed against the first step: a start up to two seconds late still meets it
WALL_WAIT = 10
HORIZON = 150
LIMIT_FRAMES = 60 * 400


class PlanError(Exception):
    pass


class Run:
    """The simulated run and the walls it has met."""

    def __init__(self, sim):
        self.sim = sim
        self.walls = 0

    def clone(self):
        twin = copy.copy(self)
        twin.sim = self.sim.clone()
        return twin


class Planner:
    def __init__(self, world, play_starts=PLAY_STARTS):
        self.world = world
        self.play_starts = play_starts
        self.jumps = set()
        self.held = {}  # frame -> D held

    # --- the run -----------------------------------------------------------------------------------
    @staticmethod
    def hold_right(sim):
        """Let go on a bridge that is still carrying the character; hold on everywhere else."""
        rider = sim.riding
        if rider is None or rider.kind != 6 or sim.state not in ('Wait', 'Run'):
            return True
        arrived = rider.toward_end and abs(rider.x - rider.end) < 0.01 and rider.state == 'Move'
        going_back = not rider.toward_end
        return arrived or going_back

    def step(self, run, jumps=None, record=True):
        sim = run.sim
        frame = sim.frame + 1
        if frame >= self.play_starts:
            sim.playing = True
        right = self.hold_right(sim)
        jumps = self.jumps if jumps is None else jumps
        if record:
            self.held[frame] = right
        sim.step(right=right, jump=frame in jumps)

    def survives(self, run, at, past_x):
        """Whether a jump at frame `at` carries the run past `past_x` and on for a while."""
        twin = run.clone()
        jumps = {at}
        while twin.sim.frame < at:
            self.step(twin, jumps, record=False)
        if twin.sim.state != 'Jump':
            return False
        for _ in range(HORIZON):
            self.step(twin, jumps, record=False)
            if twin.sim.dead:
                return False
            if twin.sim.done:
                return True
            if twin.sim.state in ('Wait', 'Run') and twin.sim.x > past_x:
                for _ in range(30):
                    self.step(twin, set(), record=False)
                    if twin.sim.dead:
                        return False
                return True
        return False

    def plan(self):
        run = Run(Sim(self.world))
        snapshots = {}
        floor = 0  # no jump is moved before this frame again
        while not run.sim.done:
            sim = run.sim
            if sim.frame > LIMIT_FRAMES:
                raise PlanError('the run does not reach the end point (stuck at x %.2f)' % sim.x)
            snapshots[sim.frame] = run.clone()
            self.step(run)
            sim = run.sim
            if sim.dead:
                at = self.rescue(snapshots, sim, floor)
                floor = at
                run = snapshots[at - 1].clone()
                continue
            wait = START_WAIT if run.walls == 0 else WALL_WAIT
            if sim.blocked >= wait and not self.gate_opening(sim):
                at = sim.frame + 1
                if not self.survives(run, at, sim.x + 0.3):
                    raise PlanError('no jump gets up the wall at x %.2f' % sim.x)
                self.jumps.add(at)
                run.walls += 1
                floor = at
        self.finish = run.sim
        return run.sim

    def gate_opening(self, sim):
        for g in sim.gates:
            if sim.blocker is g.box:
                if g.state == 'Clash':
                    return True
                raise PlanError('the gate at x %.2f is shut and its key is not held' % g.box.left)
        return False

    def rescue(self, snapshots, dead, floor):
        """The jump that saves a run that fell: the middle of the frames whose jump clears the pit."""
        fell_at = dead.frame
        past_x = dead.x + 0.25
        low = max(floor + 1, fell_at - HORIZON, self.play_starts + 1)
        good = []
        for at in range(fell_at, low - 1, -1):
            before = snapshots.get(at - 1)
            if before is None or before.sim.state not in ('Wait', 'Run') or (at - 1) in self.jumps:
                continue
            if self.survives(before, at, past_x):
                good.append(at)
            elif good:
                break
        if not good:
            raise PlanError('no jump clears the pit before x %.2f (frame %d)' % (dead.x, fell_at))
        good.sort()
        at = good[len(good) // 2]
        # Everything planned from there on is planned again.
        self.jumps = {j for j in self.jumps if j < at} | {at}
        self.held = {f: h for f, h in self.held.items() if f < at}
        return at

    # --- the script --------------------------------------------------------------------------------
    def script(self, header):
        lines = ['# ' + line for line in header] + ['1 key D down']
        events = []
        held = True
        for frame in sorted(self.held):
            if self.held[frame] != held:
                held = self.held[frame]
                events.append((frame, 0, 'key D %s' % ('down' if held else 'up')))
        for frame in sorted(self.jumps):
            events.append((frame - 1, 1, 'touch 0 began %d %d' % JUMP_BUTTON))
            events.append((frame, 1, 'touch 0 ended %d %d' % JUMP_BUTTON))
        for frame, _, text in sorted(events):
            lines.append('%d %s' % (frame, text))
        return '\n'.join(lines) + '\n'
