"""The hand-made chunks under art/stages/chunks and how one is laid into a set."""

import json
from pathlib import Path

from .setbuilder import SetBuilder

DECOS = {
    'Forest': ['Forest_Deco_Flower1', 'Forest_Deco_Grass1', 'Forest_Deco_Mushroom1', 'Forest_Deco_Grass1'],
    'Cave': ['Cave_Deco_Crystal1', 'Cave_Deco_Mushroom1', 'Cave_Deco_Stalagmite1'],
}
COIN = 'Objects/Coin_GoldCoin1'
BIG_COIN = 'Objects/Coin_GoldCoin3'


class Chunk:
    def __init__(self, data, source):
        self.name = data['name']
        self.family = data['family']
        self.width = float(data['width'])
        self.levels = data.get('levels', [1, 20])
        self.weight = data.get('weight', 1)
        self.looks = data.get('looks', ['Forest', 'Cave'])
        self.ground = data['ground']
        self.pits = data.get('pits', [])
        self.objects = data.get('objects', [])
        self.has_star = bool(data.get('star'))
        self.source = source
        self._check()

    def _check(self):
        runs = [tuple(r) for r in self.ground]
        if abs(runs[0][0]) > 1e-6 or abs(runs[-1][1] - self.width) > 1e-6:
            raise SystemExit('%s: chunk %s must have ground at both ends' % (self.source, self.name))
        if (runs[0][2] if len(runs[0]) > 2 else 0) != 0 or (runs[-1][2] if len(runs[-1]) > 2 else 0) != 0:
            raise SystemExit('%s: chunk %s must begin and end on base ground' % (self.source, self.name))

    def fits(self, level, look):
        return self.levels[0] <= level <= self.levels[1] and look in self.looks

    def lay(self, builder: SetBuilder, x0, context):
        for run in self.ground:
            builder.ground(x0 + run[0], x0 + run[1], run[2] if len(run) > 2 else 0.0)
        for at, kind in self.pits:
            builder.mark_pit(x0 + at, kind)
        for spec in self.objects:
            lay_object(builder, x0, spec, context, self)


def ground_height(chunk, x):
    best = None
    for run in chunk.ground:
        if run[0] - 1e-6 <= x <= run[1] + 1e-6:
            h = run[2] if len(run) > 2 else 0.0
            best = h if best is None else max(best, h)
    return best


def lay_object(builder, x0, spec, context, chunk=None):
    kind = spec['t']
    x = x0 + spec.get('x', 0.0)
    y = spec.get('y', 0.0)
    if kind == 'coin':
        builder.place(COIN, x, y)
    elif kind == 'coins':
        for i in range(spec['n']):
            builder.place(COIN, x + spec.get('dx', 0.4) * i, y + spec.get('dy', 0.0) * i)
    elif kind == 'arc':
        n = spec['n']
        for i in range(n):
            t = (i / (n - 1)) if n > 1 else 0.5
            builder.place(COIN, x + spec['dx'] * i, y + spec['h'] * 4 * t * (1 - t))
    elif kind == 'food':
        builder.place(context.next_food(), x, y)
    elif kind == 'star':
        star = context.take_star()
        builder.place(star if star else BIG_COIN, x, y)
    elif kind == 'deco':
        local = spec.get('x', 0.0)
        h = ground_height(chunk, local) if chunk is not None else 0.0
        if h is not None and builder.rng.chance(70):
            frame = builder.skin + builder.rng.pick(DECOS[builder.look])[len(builder.look):]
            builder.sprite(builder.look, frame, x + 0.1 * (builder.rng.below(5) - 2), h, flip=builder.rng.chance(50))
    elif kind == 'platform':
        overrides = {'StagePatternObjectPlatformMove': spec['fields']} if 'fields' in spec else None
        builder.platform(spec['p'], x, spec['top'], overrides)
    elif kind == 'enemy':
        if spec.get('centre'):
            builder.place_centre(spec['e'], x, y)
        else:
            builder.place(spec['e'], x, y)
    else:
        builder.place(kind, x, y)


class Library:
    def __init__(self, source_root):
        self.chunks = []
        folder = Path(source_root, 'art/stages/chunks')
        for path in sorted(folder.glob('*.json')):
            data = json.loads(path.read_text())
            for item in data['chunks']:
                self.chunks.append(Chunk(item, path.name))
        names = [c.name for c in self.chunks]
        if len(names) != len(set(names)):
            raise SystemExit('two chunks share a name')

    def choices(self, family, level, look, room, star=None):
        found = [c for c in self.chunks if c.family == family and c.fits(level, look) and c.width <= room + 1e-6]
        if star is not None:
            found = [c for c in found if c.has_star == star]
        return found

    def by_name(self, name):
        for c in self.chunks:
            if c.name == name:
                return c
        raise SystemExit('no chunk named %s' % name)
