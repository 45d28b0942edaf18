"""One pattern set: its ground runs, pits and objects, written as the set's template JSON.

Heights are measured from the base ground top BASE_TOP: a character standing on it has y = -0.2958,
the height of the lowest come-out points of the stage table."""

import json

TILE = 0.5
CHARACTER_HALF_HEIGHT = 140 / 240 / 2
BASE_TOP = -0.2958327 - CHARACTER_HALF_HEIGHT
DEPTH = 1.0  # ground reaches this far below the base top: past the bottom of a screen 2 units high
BOTTOM = BASE_TOP - DEPTH
DECO_Z = 0.05
PIT_Z = 0.01  # the inside of a pit lies behind the ground tiles at its edges
TOP_FRAMES = (('_Ground_Top', 50), ('_Ground_Top2', 30), ('_Ground_Top3', 20))
# Things the character walks past stand behind it.
BEHIND = ('Objects/Sign', 'Objects/SavePoint', 'Objects/Point_EndPoint', 'Objects/Marker_Hint')
SINKEN = {'cliff': 'SinkenCliff', 'water': 'SinkenDeepWater', 'lava': 'SinkenLava'}


def r4(value):
    value = round(value, 4)
    return 0.0 if value == 0 else value


def tiles_over(x0, x1, lo=None, hi=None):
    """Centres of tiles covering [x0, x1]; the last one is pulled back so that none sticks out. A
    run narrower than a tile gets one tile over its middle, kept within [lo, hi]."""
    if x1 - x0 < TILE - 1e-6:
        centre = (x0 + x1) / 2
        if lo is not None:
            centre = max(centre, lo + TILE / 2)
        if hi is not None:
            centre = min(centre, hi - TILE / 2)
        return [centre]
    count = max(1, int(round((x1 - x0) / TILE + 0.4999)))
    centres = [x0 + TILE / 2 + TILE * i for i in range(count)]
    centres[-1] = min(centres[-1], x1 - TILE / 2)
    return centres


class SetBuilder:
    def __init__(self, name, look, left, right, assets, rng, skin=None):
        self.name = name
        self.look = look  # 'Forest' or 'Cave'
        self.skin = skin or look  # the world whose frames and platforms the set is drawn with
        self.left = left
        self.right = right
        self.assets = assets
        self.rng = rng
        self.runs = []  # (x0, x1, height)
        self.pit_kinds = {}  # x0 of a gap -> cliff, water or lava
        self.objects = []
        self.terrain = []
        self.ceiling = None  # height of the ceiling's underside
        self.ceiling_from = None  # no ceiling left of this x (where a drop falls in)
        self.counter = {}
        self.hidden_below = None  # fill rows whose tops lie below this are never on screen: left out

    # --- names -----------------------------------------------------------------------------
    def next_name(self, stem):
        n = self.counter.get(stem, 0)
        self.counter[stem] = n + 1
        return '%s%02d' % (stem, n)

    def look_template(self, short):
        """"{look}/Platform1" names the template of the set's own world, or of its look where the world
        has none of its own."""
        own = short.replace("{look}", "Objects/" + self.skin)
        return own if self.assets.has_template(own) else short.replace("{look}", "Objects/" + self.look)

    # --- ground ----------------------------------------------------------------------------
    def ground(self, x0, x1, height=0.0):
        self.runs.append((x0, x1, height))

    def height_at(self, x):
        """Top of the ground under x, relative to the base top, or None over a pit."""
        best = None
        for x0, x1, h in self.runs:
            if x0 - 1e-6 <= x <= x1 + 1e-6:
                best = h if best is None else max(best, h)
        return best

    def mark_pit(self, x0, kind):
        self.pit_kinds[round(x0, 3)] = kind

    def _sorted_runs(self):
        runs = []
        for run in sorted(self.runs):
            if runs and run[0] < runs[-1][1] - 1e-6:
                raise SystemExit('%s: ground runs overlap at x %.2f' % (self.name, run[0]))
            if runs and abs(run[0] - runs[-1][1]) < 1e-6 and abs(run[2] - runs[-1][2]) < 1e-6:
                runs[-1] = (runs[-1][0], run[1], run[2])  # one run, one collider
            else:
                runs.append(run)
        return runs

    def _build_ground(self):
        runs = self._sorted_runs()
        prefix = self.skin
        for i, (x0, x1, h) in enumerate(runs):
            top = BASE_TOP + h
            left_h = runs[i - 1][2] if i > 0 and abs(runs[i - 1][1] - x0) < 1e-6 else None
            right_h = runs[i + 1][2] if i + 1 < len(runs) and abs(runs[i + 1][0] - x1) < 1e-6 else None
            centres = tiles_over(x0, x1, self.left, self.right)
            # Rows from the top down to the bottom of the set.
            # The top tile, then fill rows up from the bottom of the set; the highest fill row tucks
            # under the top tile when the height is not a whole number of tiles.
            rows = [top - TILE / 2]
            y = BOTTOM + TILE / 2
            fills = []
            while y < top - TILE / 2 - 1e-6:
                fills.append(y)
                y += TILE
            rows += reversed(fills)
            for ci, cx in enumerate(centres):
                at_left = ci == 0
                at_right = ci == len(centres) - 1
                for ri, cy in enumerate(rows):
                    row_top = cy + TILE / 2
                    if ri > 0 and self.hidden_below is not None and row_top <= self.hidden_below + 1e-6:
                        continue
                    open_left = at_left and (left_h is None or BASE_TOP + left_h < row_top - 1e-6)
                    open_right = at_right and (right_h is None or BASE_TOP + right_h < row_top - 1e-6)
                    if ri == 0:
                        if open_left and not open_right and len(centres) > 1:
                            frame = prefix + '_Ground_TopLeft'
                        elif open_right and not open_left and len(centres) > 1:
                            frame = prefix + '_Ground_TopRight'
                        else:
                            frame = prefix + self.rng.weighted(TOP_FRAMES)
                        kind = 1
                        stem = 'Ground'
                    else:
                        if open_left and not open_right:
                            frame = prefix + '_Ground_Left'
                        elif open_right and not open_left:
                            frame = prefix + '_Ground_Right'
                        else:
                            frame = prefix + ('_Ground_Fill2' if self.rng.chance(15) else '_Ground_Fill')
                        kind = 10
                        stem = 'Fill'
                    self.terrain.append(self._tile(stem, cx, cy, kind, frame))
            # One collider for the whole run: the character's probes see a single wall and top.
            self.terrain.append({
                'name': self.next_name('GroundBody'), 'tag': 'GROUND',
                'position': [r4((x0 + x1) / 2), r4((top + BOTTOM) / 2), 0],
                'components': [{'type': 'BoxCollider', 'fields': {'size': [r4(x1 - x0), r4(top - BOTTOM)]}}]})
        # Deadly ground at the foot of every pit.
        for a, b in zip(runs, runs[1:]):
            gap0, gap1 = a[1], b[0]
            if gap1 - gap0 < 1e-6:
                continue
            kind = self.pit_kinds.get(round(gap0, 3), 'cliff')
            template = 'Objects/%s/%s' % (self.look, SINKEN[kind])
            for cx in tiles_over(gap0, gap1, self.left, self.right):
                if kind == 'cliff':
                    # Hung from the lower edge's top, the pit's inside hides the backdrop below it.
                    self.terrain.append({'name': self.next_name('Pit'),
                                         'position': [r4(cx), r4(BASE_TOP + min(a[2], b[2])), PIT_Z],
                                         'components': [{'type': 'Sprite',
                                                         'fields': {'atlas': self.look, 'frame': self.skin + '_Pit'}}]})
                    cy = BOTTOM + TILE / 2
                else:
                    cy = BASE_TOP + min(a[2], b[2]) - TILE / 2
                    # The pool's bed below the surface.
                    y = cy - TILE
                    while y + TILE / 2 > BOTTOM + 1e-6:
                        self.terrain.append(self._tile('Fill', cx, y, 10, self.skin + '_Ground_Fill'))
                        y -= TILE
                self.terrain.append({'template': template, 'name': self.next_name('Sinken'),
                                     'position': [r4(cx), r4(cy), 0]})
        if self.ceiling is not None:
            self._build_ceiling()

    def _tile(self, stem, x, y, kind, frame):
        return {'name': self.next_name(stem), 'position': [r4(x), r4(y), 0],
                'components': [{'type': 'PatternObject', 'fields': {'patternObjectType': kind}},
                               {'type': 'Sprite', 'fields': {'atlas': self.look, 'frame': frame}}]}

    def _build_ceiling(self):
        underside = BASE_TOP + self.ceiling
        left = self.left if self.ceiling_from is None else self.ceiling_from
        for cx in tiles_over(left, self.right):
            self.terrain.append(self._tile('Ceiling', cx, underside + TILE / 2, 5, self.skin + '_Ground_Bottom'))
            self.terrain.append(self._tile('Ceiling', cx, underside + TILE * 1.5, 10, self.skin + '_Ground_Fill'))
        self.terrain.append({
            'name': self.next_name('CeilingBody'), 'tag': 'GROUND',
            'position': [r4((left + self.right) / 2), r4(underside + TILE), 0],
            'components': [{'type': 'BoxCollider', 'fields': {'size': [r4(self.right - left), TILE * 2]}}]})

    # --- objects ---------------------------------------------------------------------------
    def template_z(self, template):
        position = self.assets.template(template).get('position')
        return position[2] if position and len(position) > 2 else 0

    def place(self, template, x, bottom, overrides=None, name=None, z=None):
        """A template standing with its sprite's bottom at `bottom` above the base top."""
        template = self.look_template(template)
        _, half_h = self.assets.box(template)
        y = BASE_TOP + bottom + half_h
        return self.place_at(template, x, y, overrides, name, z)

    def place_centre(self, template, x, centre, overrides=None, name=None, z=None):
        template = self.look_template(template)
        return self.place_at(template, x, BASE_TOP + centre, overrides, name, z)

    def platform(self, template, x, top, overrides=None, name=None):
        """A platform whose collider top is `top` above the base top."""
        template = self.look_template(template)
        cx, cy, w, h = self.assets.collider(template)
        y = BASE_TOP + top - (cy + h / 2)
        return self.place_at(template, x, y, overrides, name)

    def place_at(self, template, x, y, overrides=None, name=None, z=None):
        if z is None:
            z = DECO_Z if template.startswith(BEHIND) else self.template_z(template)
        stem = name or template.split('/')[-1]
        if overrides:
            entry = self.assets.template_copy(template)
            for component in entry.get('components', []):
                fields = overrides.get(component['type'])
                if fields:
                    component.setdefault('fields', {}).update(fields)
            entry['name'] = self.next_name(stem)
            entry['position'] = [r4(x), r4(y), z]
        else:
            entry = {'template': template, 'name': self.next_name(stem), 'position': [r4(x), r4(y), z]}
        self.objects.append(entry)
        return entry

    def raw(self, entry):
        self.objects.append(entry)
        return entry

    def sprite(self, atlas, frame, x, bottom, z=DECO_Z, flip=False, name='Deco'):
        _, h = self.assets.frame_size(atlas, frame)
        fields = {'atlas': atlas, 'frame': frame}
        if flip:
            fields['flipX'] = True
        return self.raw({'name': self.next_name(name), 'position': [r4(x), r4(BASE_TOP + bottom + h / 2), z],
                         'components': [{'type': 'Sprite', 'fields': fields}]})

    def marker(self, x, start, direction, motion, height=0.0):
        return self.raw({'name': 'StartPoint' if start else 'EndMarker',
                         'position': [r4(x), r4(BASE_TOP + height + CHARACTER_HALF_HEIGHT), 0],
                         'components': [{'type': 'StartingInfoObject',
                                         'fields': {'_startOrEnd': 1 if start else 2,
                                                    '_characterDirectionType': direction,
                                                    '_stageMapEntryMotionType': motion}}]})

    def end_tile(self, at_left):
        x = self.left + TILE / 2 if at_left else self.right - TILE / 2
        return self.raw({'name': 'EndTileLeft' if at_left else 'EndTileRight', 'tag': 'END_TILE',
                         'position': [r4(x), r4(BASE_TOP + 2.0), 0],
                         'components': [{'type': 'BoxCollider', 'fields': {'size': [TILE, 6.0]}}]})

    # --- output ----------------------------------------------------------------------------
    def emit(self):
        self._build_ground()
        children = self.terrain + self.objects
        head = {'name': self.name, 'components': [{'type': 'StagePatternObjectSet',
                                                   'fields': {'isFullScreenSizeWidth': False,
                                                              'isFullScreenSizeHeight': True}}]}
        text = json.dumps(head, sort_keys=True, separators=(', ', ': '))
        lines = [text[:-1] + ', "children": [']
        body = [json.dumps(child, sort_keys=True, separators=(', ', ': ')) for child in children]
        lines.append(',\n'.join('  ' + line for line in body))
        lines.append(']}')
        return '\n'.join(lines) + '\n'
