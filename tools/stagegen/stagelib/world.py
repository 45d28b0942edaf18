"""The main map of a stage as the character meets it, read back from the generated sets: the boxes
its probes see, the gates and keys on the way, the moving bridges, and where the run must not go."""

import copy
import json
from dataclasses import dataclass, field
from pathlib import Path

from .character import Character, read_character


STANDS = {'GROUND', 'PLATFORM1', 'PLATFORM2', 'PLATFORM3', 'STATIC_OBJECT', 'BROKEN_OBJECT', 'GATE_OBJECT'}
RIDES = {'GROUND_MOVE_H', 'PLATFORM_MOVE_H', 'GROUND_MOVE_V', 'PLATFORM_MOVE_V'}
WALLS = {'GROUND', 'GROUND_MOVE_H', 'GROUND_MOVE_V', 'STATIC_OBJECT', 'BUBBLE_ITEM', 'GATE_OBJECT', 'BROKEN_OBJECT'}
CEILINGS = {'GROUND', 'STATIC_OBJECT', 'GROUND_MOVE_H', 'GROUND_MOVE_V', 'GATE_OBJECT', 'BUBBLE_ITEM'}


@dataclass
class Box:
    left: float
    right: float
    bottom: float
    top: float
    tag: str
    data: dict = field(default_factory=dict)


@dataclass
class World:
    boxes: list = field(default_factory=list)
    deadly: list = field(default_factory=list)
    gates: list = field(default_factory=list)  # Box with data colour key
    keys: list = field(default_factory=list)  # (x, y, key index)
    movers: list = field(default_factory=list)  # Box with data: type, distance, speed, wait
    monkeys: list = field(default_factory=list)  # (x, y, kind): kind 3 for the big ones
    hazards: list = field(default_factory=list)  # Box: where the run must never be (traps, monkeys' beats)
    springs: list = field(default_factory=list)
    columns: list = field(default_factory=list)
    left: float = 0.0
    right: float = 0.0
    start: tuple = (0.0, 0.0)
    end_x: float = 0.0
    buckets: dict = field(default_factory=dict)
    character: Character = None  # how the character moves (the game's character table)

    def index(self):
        """Boxes by the whole units of x they span, so that a probe looks only nearby."""
        self.buckets = {}
        for b in self.boxes:
            for u in range(int(b.left // 1) - 1, int(b.right // 1) + 2):
                self.buckets.setdefault(u, []).append(b)

    def near(self, x):
        return self.buckets.get(int(x // 1), [])


def _expand(entry, templates):
    if 'template' not in entry:
        return entry
    base = copy.deepcopy(templates(entry['template']))
    for key, value in entry.items():
        if key in ('components', 'children'):
            base.setdefault(key, []).extend(value)
        elif key != 'template':
            base[key] = value
    return base


def _fields(entry):
    merged = {}
    for component in entry.get('components', []):
        merged.update(component.get('fields', {}))
    return merged


def _collider(entry, x, y):
    for component in entry.get('components', []):
        if component['type'] == 'BoxCollider':
            f = component.get('fields', {})
            cx, cy = (f.get('center', [0, 0]) + [0, 0])[:2]
            w, h = f.get('size', [1, 1])[:2]
            return (x + cx - w / 2, x + cx + w / 2, y + cy - h / 2, y + cy + h / 2), f.get('isTrigger', False)
    return None, False


def read_main(source_root, stage, set_width):
    root = Path(source_root, 'assets/templates')
    cache = {}

    def templates(name):
        if name not in cache:
            cache[name] = json.loads((root / (name + '.json')).read_text())
        return cache[name]

    world = World()
    world.character = read_character(source_root)
    names = stage.main_names()
    world.left = -set_width / 2
    world.right = -set_width / 2 + set_width * len(names)
    for k, name in enumerate(names):
        data = json.loads((root / 'StagePatternSet' / str(stage.level) / 'Main' / (name + '.json')).read_text())
        shift = set_width * k
        for raw in data['children']:
            entry = _expand(raw, templates)
            if entry.get('active', True) is False:
                continue
            px, py = entry.get('position', [0, 0, 0])[:2]
            x, y = px + shift, py
            tag = entry.get('tag', '')
            fields = _fields(entry)
            types = {c['type'] for c in entry.get('components', [])}
            box, trigger = _collider(entry, x, y)
            template = raw.get('template', '')
            if 'StartingInfoObject' in types and fields.get('_startOrEnd', 1) == 1:
                world.start = (x, y)
            if tag == 'POINT_OBJECT' and fields.get('_pointObjectType') == 2:
                world.end_x = x
            if template.startswith('Enemies/Monkey') or 'StagePatternObjectEnemyMove' in ' '.join(types):
                kind = 3 if template.endswith(('Monkey3', 'Monkey4')) else 1
                world.monkeys.append((x, y, kind))
                continue
            if tag == 'KEY_COLLECTIONS':
                world.keys.append((x, y, fields.get('_keyCollectionsIndexNumber')))
                continue
            if box is None:
                continue
            b = Box(box[0], box[1], box[2], box[3], tag)
            if tag in ('DAMAGED_OBJECT', 'EXPLOSION_OBJECT', 'BUBBLE_ITEM') or tag.startswith('ENEMY'):
                world.hazards.append(b)
                continue
            if tag == 'SPRING_OBJECT':
                world.springs.append(b)
                continue
            if tag == 'PLATFORM_SINKEN':
                world.deadly.append(b)
            elif tag in RIDES:
                b.data = {'type': fields.get('_platformMoveType', 0), 'distance': fields.get('_moveDistance', 0.0),
                          'speed': fields.get('_moveSpeed', 1.0), 'wait': fields.get('_waitMoveTime', 0.1)}
                if b.data['type'] in (1, 4, 6):
                    world.movers.append(b)
                else:
                    # Lifts and dropping platforms are not for the way: the whole column they move in
                    # is kept out of the ground probe's reach.
                    d = b.data['distance'] if b.data['type'] != 3 else 0.0  # a dropping one waits for a rider
                    world.columns.append(Box(b.left, b.right, b.bottom + min(0.0, d), b.top + max(0.0, d), tag))
            elif tag == 'GATE_OBJECT':
                b.data = {'key': fields.get('_keyIndexNumber'), 'sink': _sprite_height(entry, templates)}
                world.gates.append(b)
            elif not trigger and tag in STANDS | WALLS | {'END_TILE'}:
                world.boxes.append(b)
    for mx, my, kind in world.monkeys:
        # A walking monkey keeps to the ground it stands on, to its ends; on a branch it may lean out
        # over them, in a ditch the walls hold it.
        under = [b for b in world.boxes if b.tag in STANDS and b.left <= mx <= b.right and b.top <= my + 0.05]
        if under:
            g = max(under, key=lambda b: b.top)
            reach = 0.0 if g.tag == 'GROUND' else 0.3
            height = 0.41 if kind == 1 else 0.65
            world.hazards.append(Box(g.left - reach, g.right + reach, g.top, g.top + height, 'MONKEY_BEAT'))
    world.index()
    return world


def _sprite_height(entry, templates):
    for component in entry.get('components', []):
        if component['type'] == 'Sprite':
            f = component['fields']
            atlas = json.loads((Path(__file__).resolve().parents[3] / 'assets/atlases' / (f['atlas'] + '.json')).read_text())
            frame = atlas['frames'][f['frame']]
            return frame['sourceH'] / atlas['pixelsPerUnit']
    return 0.8
