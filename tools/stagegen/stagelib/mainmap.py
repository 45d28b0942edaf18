"""The main map of a stage: its sets laid side by side, the fixed places the stage table asks for
(entrance signs, cave lids, come-out points), keys before gates, save points, stars, and chunks on
the free ground between them."""

from dataclasses import dataclass, field

from .chunks import lay_object
from .rng import Rng
from .setbuilder import SetBuilder, BASE_TOP, CHARACTER_HALF_HEIGHT

COLOURS = ['Yellow', 'Blue', 'Red', 'Green']
# The main map's worlds, five stages each: the frames and platforms a stage's sets are drawn with.
WORLDS = ['Forest', 'Autumn', 'Jungle', 'Moor']
STAGES_PER_WORLD = 5
SCREEN_BELOW_BASE = 0.65  # the screen's bottom edge lies 0.61 under the base top when the camera is lowest (4:3)
FLAT = 0.05  # a come-out point this close to the base top stands on the ground itself
STEP = 0.5  # height between the platforms of a stair up to a raised point
SIGN_KIND = {1: 'SignEntrance_Entrance_Swipe', 2: 'SignEntrance_Exit_Swipe'}
HINTS = {'gap': 26, 'water': 15, 'lava': 55, 'step': 3, 'enemy': 5, 'thrower': 51, 'spider': 34, 'ghost': 54,
         'piranha': 33, 'trap': 3, 'fire': 27, 'moving': 32, 'lift': 31, 'spring': 8, 'bubble': 61, 'save': 25,
         'gate': 13, 'sign': 11, 'lid': 53, 'star': 9, 'food': 4}
# The start: flat ground, then a low step the character runs into: a first jump to learn, and a wall
# that every run meets in the same place.
START_WIDTH = 3.0
START_STEP = (2.2, 2.8, 0.25)
# A gate, and a low step after it: the gate trembles as it sinks, and the step evens that out.
GATE_WIDTH = 2.8
GATE_AT = 0.9
GATE_STEP = (1.9, 2.5, 0.25)
PRIORITY = {'enemy': 0, 'gap': 0, 'trap': 1, 'moving': 1, 'step': 2}
CHUNK_HINT = {'gap_half_water': 'water', 'gap_wide_lava': 'lava', 'thrower': 'thrower', 'sniper': 'thrower',
              'spider': 'spider', 'ghost': 'ghost', 'piranha_pool': 'piranha', 'fireball_pool': 'lava',
              'bonfire_bridge': 'fire', 'lift_star': 'lift', 'spring_star': 'spring', 'bubble_trail': 'bubble',
              'monkey_strong': 'enemy'}


@dataclass
class Feature:
    kind: str  # start, end, sign, lid, exit, gate, key, save
    x: float  # in the main map's coordinates (the first set's own)
    height: float = 0.0
    half: float = 0.6  # half the width of flat ground it needs
    data: dict = field(default_factory=dict)


class StageContext:
    """What chunks ask of the stage while they are laid: the next fruit, this set's star, hints."""

    def __init__(self, level, difficulty):
        self.level = level
        self.food_cycle = difficulty['foodCycle']
        self.food_index = level * 5
        self.star = None
        self.hints_shown = set()

    def next_food(self):
        name = self.food_cycle[self.food_index % len(self.food_cycle)]
        self.food_index += 1
        return name

    def take_star(self):
        star, self.star = self.star, None
        return star

    def hint(self, topic):
        """The information marker's number for a topic met for the first time in an early stage."""
        if self.level > 4 or topic in self.hints_shown or topic not in HINTS:
            return None
        self.hints_shown.add(topic)
        return HINTS[topic]


def set_span(width, k):
    return -width / 2 + width * k, width / 2 + width * k


def raised(y):
    """Height above the base top of the ground under a come-out point at character height y."""
    return y - CHARACTER_HALF_HEIGHT - BASE_TOP


class MainMap:
    def __init__(self, stage, library, difficulty, assets):
        self.stage = stage
        self.library = library
        self.difficulty = difficulty
        self.assets = assets
        self.width = difficulty['mainSetWidth']
        self.level = stage.level
        self.count = stage.main_set_count
        self.names = stage.main_names()
        self.rng = Rng('main%d' % self.level)
        self.context = StageContext(self.level, difficulty)
        self.features = [[] for _ in range(self.count)]  # at the places the stage table gives
        self.loose = [[] for _ in range(self.count)]  # anywhere in their set, laid with the chunks
        self.carried_loose = []
        self.stars = {}  # set index -> star template
        self.carried = []  # wishes a crowded set had no room for, tried again in the next

    # --- where things go ---------------------------------------------------------------------
    def set_of(self, x):
        k = int((x + self.width / 2) // self.width)
        return min(max(k, 0), self.count - 1)

    def add(self, feature):
        k = self.set_of(feature.x)
        left, _ = set_span(self.width, k)
        feature.x -= left + self.width / 2  # into the set's own coordinates
        self.features[k].append(feature)
        return feature

    def plan(self, section_kinds):
        n = self.count
        self.add(Feature('start', -self.width / 2 + START_WIDTH / 2, half=START_WIDTH / 2))
        self.add(Feature('end', self.width * (n - 0.5) - 1.6, half=1.6))
        entrances = {e.entrance_id: e for e in self.stage.entrances}
        free = []
        for e in self.stage.entrances:
            kind = section_kinds[e.map_index]
            if not e.same:
                # The point where the character comes back out through the other side.
                self.add(Feature('exit', e.exit_x, raised(e.exit_y), data={'id': e.entrance_id}))
            sibling = entrances.get(e.map_index * 10 + (2 if e.running_number == 1 else 1))
            if kind == 'drop':
                free.append(Feature('lid', 0.0, half=2.2, data={'id': e.entrance_id}))
            elif sibling is not None and not sibling.same:
                # The sign stands where its sibling's travellers come back out.
                self.add(Feature('sign', sibling.exit_x, raised(sibling.exit_y),
                                 data={'id': e.entrance_id, 'n': e.running_number}))
            else:
                free.append(Feature('sign', 0.0, data={'id': e.entrance_id, 'n': e.running_number}))
        self.separate_signs()
        # Free signs and lids go to the middle sets in turn; they are laid with the chunks.
        middle = list(range(1, n - 1)) or [0]
        for i, feature in enumerate(free):
            self.loose[middle[(i * 2 + self.level) % len(middle)]].append(feature)
        gate_count = next(g for lo, hi, g in self.difficulty['gates'] if lo <= self.level <= hi)
        for j in range(gate_count):
            gate_set = max(1, min(n - 1, round(1 + (j + 1) * (n - 2) / (gate_count + 1))))
            colour = COLOURS[(self.level + j) % len(COLOURS)]
            self.loose[gate_set - 1].append(Feature('key', 0.0, half=0.4, data={'colour': colour}))
            self.loose[gate_set].append(Feature('gate', 0.0, half=GATE_WIDTH / 2, data={'colour': colour}))
        for k in range(2, n - 1, 3):
            self.loose[k].append(Feature('save', 0.0, half=0.6))
        s0 = max(1, n // 3)
        s1 = min(n - 2, max(s0 + 1, (2 * n) // 3))
        self.stars = {s0: 'Objects/Collection_Star1_0', s1: 'Objects/Collection_Star1_1'}

    def separate_signs(self):
        """Two signs (or a sign and a come-out point at another height) a hand apart would share the
        character's trigger: the later sign steps aside."""
        for features in self.features:
            signs = [f for f in features if f.kind == 'sign']
            for s in signs:
                for other in features:
                    if other is s or other.kind not in ('sign', 'exit'):
                        continue
                    if abs(other.x - s.x) < 0.6 and 0.05 < abs(other.height - s.height) < 1.0:
                        s.x += 0.7 if s.x < 3.0 else -0.7

    # --- laying one set ------------------------------------------------------------------------
    def build(self):
        sets = []
        for k in range(self.count):
            sets.append(self.build_set(k))
        return sets

    def build_set(self, k):
        name = self.names[k]
        skin = WORLDS[min((self.level - 1) // STAGES_PER_WORLD, len(WORLDS) - 1)]
        builder = SetBuilder(name, 'Forest', -self.width / 2, self.width / 2, self.assets, Rng(name), skin)
        # The main map's camera never looks lower than a screen half below the base top's height.
        builder.hidden_below = BASE_TOP - SCREEN_BELOW_BASE
        features = sorted(self.features[k], key=lambda f: f.x)
        fixed = []  # [x0, x1] of ground the features need flat
        for f in features:
            half = f.half
            if f.height > FLAT:
                half = max(half, 1.2)
            x0 = max(builder.left, f.x - half)
            x1 = min(builder.right, f.x + half)
            if f.kind == 'start':
                x0 = builder.left
            if f.kind == 'end':
                x1 = builder.right
            if fixed and x0 <= fixed[-1][1] + 0.5:
                fixed[-1][1] = max(fixed[-1][1], x1)
            else:
                fixed.append([x0, x1])
        for x0, x1 in fixed:
            if k == 0 and x0 == builder.left:
                a, b, h = (builder.left + START_STEP[0], builder.left + START_STEP[1], START_STEP[2])
                builder.ground(x0, a)
                builder.ground(a, b, h)
                builder.ground(b, x1)
            else:
                builder.ground(x0, x1)
        self.lay_features(builder, features, k)
        # Chunks on the free ground between.
        free = []
        cursor = builder.left
        for x0, x1 in fixed:
            if x0 > cursor + 1e-6:
                free.append([cursor, x0])
            cursor = x1
        if cursor < builder.right - 1e-6:
            free.append([cursor, builder.right])
        self.context.star = self.stars.get(k)
        self.fill(builder, free, k)
        if self.context.star:
            self.place_loose_star(builder, free)
        return builder

    def lay_features(self, builder, features, k):
        towers = [f for f in features if f.height > FLAT and f.kind in ('exit', 'sign')]
        platforms = self.lay_towers(builder, towers)
        for f in features:
            top = f.height if f.height > FLAT else 0.0
            if f.kind == 'sign' and top > 0.0:
                # A sign that shares a platform a little off its point's height stands on that platform.
                under = [t for x, t, w in platforms if abs(x - f.x) <= w / 2 and abs(t - top) < 0.3]
                if under:
                    top = min(under, key=lambda t: abs(t - top))
            if f.kind == 'start':
                builder.end_tile(True)
                builder.marker(builder.left + 0.75, True, 1, 0)
                builder.sprite('Forest', builder.skin + '_Deco_Flower1', builder.left + 1.6, 0.0)
                # The world's own sign at the opening, on the first step.
                builder.sprite('Forest', builder.skin + '_Deco_Mushroom1', builder.left + (START_STEP[0] + START_STEP[1]) / 2,
                               START_STEP[2])
                if self.level == 1:
                    self.hint_marker(builder, builder.left + 1.3, 1)
            elif f.kind == 'end':
                builder.place('Objects/Point_EndPoint', f.x - 0.2, 0.0)
                builder.marker(f.x + 0.5, False, 1, 0)
                builder.end_tile(False)
                builder.sprite('Forest', builder.skin + '_Deco_Flower1', f.x + 1.2, 0.0)
            elif f.kind == 'sign':
                template = 'Objects/' + SIGN_KIND[f.data['n']]
                builder.place(template, f.x, top, {'StagePatternObjectSignsObjectEntrance': {'_entranceID': str(f.data['id'])}},
                              name='Entrance')
                number = self.context.hint('sign')
                if number and top == 0.0:
                    self.hint_marker(builder, f.x - 0.6, number)
            elif f.kind == 'lid':
                self.lay_lid(builder, f)
            elif f.kind == 'gate':
                builder.place('Objects/Gate1_%s' % f.data['colour'], f.x, 0.0, name='Gate')
                number = self.context.hint('gate')
                if number:
                    self.hint_marker(builder, f.x - 0.7, number)
            elif f.kind == 'key':
                builder.place('Objects/KeyCollection_%sKey1' % f.data['colour'], f.x, 0.1, name='Key')
            elif f.kind == 'save':
                builder.place('Objects/SavePoint', f.x, 0.0, name='SavePoint')
                number = self.context.hint('save')
                if number:
                    self.hint_marker(builder, f.x - 0.5, number)
            elif f.kind == 'exit' and top == 0.0:
                builder.sprite('Forest', builder.skin + '_Deco_Grass1', f.x + 0.35, 0.0)

    def lay_lid(self, builder, f):
        # The lid stands a little proud of the ground, so that once smashed the character's front
        # probe meets it and drops in.
        entry = builder.assets.template_copy('Objects/Trap_EnterCave')
        for component in entry['components']:
            if component['type'] == 'StagePatternObjectBrokenTrapDropEntranceCave':
                component['fields']['_entranceID'] = str(f.data['id'])
        cx, cy, w, h = builder.assets.collider('Objects/Trap_EnterCave')
        entry['name'] = builder.next_name('CaveLid')
        y = BASE_TOP + 0.17 - (cy + h / 2)
        entry['position'] = [round(f.x, 4), round(y, 4), 0]
        builder.raw(entry)
        number = self.context.hint('lid')
        if number:
            self.hint_marker(builder, f.x - 0.9, number)

    def lay_towers(self, builder, points):
        """Platforms under every raised point, in stairs of STEP so that each can be climbed."""
        platforms = []  # (x, top, width)

        def near(x, top, reach=0.9):
            return any(abs(px - x) < reach and abs(pt - top) < 0.3 for px, pt, _ in platforms)

        def inside(x):
            # Platforms stay within the set's ground, which alone gives the set its edges.
            return min(max(x, builder.left + 0.5), builder.right - 0.5)

        for p in sorted(points, key=lambda p: -p.height):
            # The point itself needs a platform right under it; the stairs below may share.
            if not near(p.x, p.height, 0.35):
                platforms.append((inside(p.x), p.height, 1.0))
            h = p.height - STEP
            side = 1
            while h >= 0.35:
                x = inside(p.x + 0.6 * side)
                if not near(x, h):
                    platforms.append((x, h, 1.0))
                h -= STEP
                side = -side
        for i, (x, top, _) in enumerate(sorted(platforms, key=lambda q: q[1])):
            builder.platform('{look}/Platform%d' % (1 + i % 2), x, top)
            if i % 2 == 0:
                builder.place('Objects/Coin_GoldCoin1', x, top + 0.12)
        return platforms

    def hint_marker(self, builder, x, number):
        builder.place('Objects/Marker_Hint', x, 0.35, {'StagePatternObjectInformationObject': {'_informationNumber': number}},
                      name='Hint')

    def wishes(self, k):
        band = next(b for b in self.difficulty['bands'] if b['levels'][0] <= self.level <= b['levels'][1])
        wish = []
        rng = Rng('%s/wish' % self.names[k])
        for family, (lo, hi) in sorted(band['main'].items()):
            wish += [family] * (lo + rng.below(hi - lo + 1))
        # Hazards first, one family after another, so that a crowded set still gets a mix; what
        # the last set could not take comes first.
        by_family = {}
        for family in wish:
            by_family.setdefault(family, []).append(family)
        families = sorted(by_family, key=lambda f: (PRIORITY.get(f, 9), rng.below(1000)))
        mixed = []
        while any(by_family.values()):
            for family in families:
                if by_family[family]:
                    mixed.append(by_family[family].pop())
        carried = [f for f in self.carried if f not in mixed[:len(families)]]
        return carried + mixed

    def fill(self, builder, free, k):
        loose = self.carried_loose + self.loose[k]
        wishes = loose + self.wishes(k)
        if self.context.star:
            wishes.insert(len(loose), 'star')
        if k == 0:
            wishes = [w for w in wishes if w not in ('enemy', 'trap')]
        wishes += ['pickup', 'route', 'pickup', 'pickup', 'route', 'pickup']
        self.carried = []
        food_laid = False
        for interval in free:
            cursor, end = interval
            for wish in list(wishes):
                room = end - cursor
                if isinstance(wish, Feature):
                    if 2 * wish.half <= room + 1e-6:
                        wishes.remove(wish)
                        if wish.kind == 'gate':
                            a, b, h = GATE_STEP
                            wish.x = cursor + GATE_AT
                            builder.ground(cursor, cursor + a)
                            builder.ground(cursor + a, cursor + b, h)
                            builder.ground(cursor + b, cursor + GATE_WIDTH)
                        else:
                            wish.x = cursor + wish.half
                            builder.ground(cursor, cursor + 2 * wish.half)
                        self.lay_features(builder, [wish], k)
                        cursor += 2 * wish.half
                    continue
                if wish == 'star':
                    choices = (self.library.choices('route', self.level, builder.look, room, star=True) +
                               self.library.choices('moving', self.level, builder.look, room, star=True))
                else:
                    choices = self.library.choices(wish, self.level, builder.look, room)
                    if wish in ('route', 'moving'):
                        choices = [c for c in choices if not c.has_star]
                if not choices:
                    continue
                chunk = builder.rng.weighted([(c, c.weight) for c in choices])
                wishes.remove(wish)
                self.lay_chunk(builder, chunk, cursor)
                food_laid = food_laid or any(o['t'] == 'food' for o in chunk.objects)
                cursor += chunk.width
            if end - cursor > 1e-6:
                if not food_laid and end - cursor >= 2.0:
                    self.lay_chunk(builder, self.library.by_name('food_stop'), cursor)
                    cursor += 2.0
                    food_laid = True
                builder.ground(cursor, end)
                self.sprinkle(builder, cursor, end)
        hazards = [w for w in wishes if isinstance(w, str) and w in PRIORITY]
        self.carried = sorted(set(hazards), key=lambda f: PRIORITY[f]) if k + 2 < self.count else []
        self.carried_loose = [w for w in wishes if isinstance(w, Feature)]
        if self.carried_loose and k + 1 >= self.count:
            raise SystemExit('stage %d has no room for its %s' % (self.level, self.carried_loose[0].kind))
        if not food_laid:
            # Any set without a food stop still feeds the character on its flattest stretch.
            spot = self.flat_spot(builder, free)
            if spot is not None:
                builder.place(self.context.next_food(), spot, 0.08)

    def lay_chunk(self, builder, chunk, x0):
        topic = CHUNK_HINT.get(chunk.name, chunk.family)
        number = self.context.hint(topic)
        chunk.lay(builder, x0, self.context)
        if number:
            self.hint_marker(builder, x0 + 0.3, number)

    def sprinkle(self, builder, x0, x1):
        """Coins and flowers along plain ground."""
        width = x1 - x0
        if width >= 1.2:
            n = int((width - 0.4) / 0.4)
            for i in range(min(n, 4)):
                builder.place('Objects/Coin_GoldCoin1', x0 + 0.4 + 0.4 * i, 0.12)
        if width >= 0.8 and builder.rng.chance(60):
            lay_object(builder, x0, {'t': 'deco', 'x': width / 2}, self.context, None)

    def flat_spot(self, builder, free):
        for x0, x1 in free:
            for i in range(int((x1 - x0) / 0.25)):
                x = x0 + 0.3 + 0.25 * i
                if x + 0.3 < x1 and builder.height_at(x) == 0.0 and builder.height_at(x - 0.3) == 0.0 \
                        and builder.height_at(x + 0.3) == 0.0:
                    return x
        return None

    def place_loose_star(self, builder, free):
        spot = self.flat_spot(builder, free) or 0.0
        builder.platform('{look}/Platform3', spot, 0.5)
        builder.place(self.context.take_star(), spot, 0.62)
