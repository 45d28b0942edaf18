"""Underground and inner sections: caves, drop maps, mini rooms, inner rooms and boss rooms, each one
set in the cave look, walled at both ends, with its start and end markers and the come-out signs
that lead back to the main map."""

from .chunks import lay_object
from .rng import Rng
from .setbuilder import SetBuilder

WALL = 0.5
CAVE_CEILING = 1.45  # underside, above the base top: just under the top of the screen
SHAPES = {
    # kind: (width, ceiling, top floor height of a climbing room)
    'cave': (14.0, CAVE_CEILING, None),
    'drop': (14.0, CAVE_CEILING, None),
    'under_mini': (6.0, CAVE_CEILING, None),
    'inner_mini': (4.5, None, 1.5),
    'inner': (None, None, 2.5),
    'boss': (None, CAVE_CEILING + 0.5, None),
}


class SectionBuilder:
    def __init__(self, stage, section, library, difficulty, assets, context, star):
        self.stage = stage
        self.section = section
        self.library = library
        self.difficulty = difficulty
        self.assets = assets
        self.context = context
        self.level = stage.level
        self.star = star
        self.rng = Rng(section.name)

    def build(self):
        kind = self.section.kind
        vertical = self.section.create_mode == 2
        width, ceiling, top = SHAPES[kind]
        if width is None:
            width = 4.0 * max(2, self.section.panels)
        if kind in ('inner', 'inner_mini') and not vertical:
            width, ceiling, top = (8.0 if kind == 'inner' else 5.0), CAVE_CEILING, None
        b = SetBuilder(self.section.name, 'Cave', -width / 2, width / 2, self.assets, self.rng)
        wall_height = (top + CAVE_CEILING) if top is not None else (ceiling or CAVE_CEILING)
        b.ground(b.left, b.left + WALL, wall_height)
        b.ground(b.right - WALL, b.right, wall_height)
        b.end_tile(True)
        b.end_tile(False)
        if ceiling is not None:
            b.ceiling = ceiling
        self.context.star = self.star
        if top is not None:
            self.climbing_room(b, top)
        elif kind == 'boss':
            self.boss_room(b)
        else:
            self.passage(b, kind)
        if self.context.star:
            b.platform('{look}/Platform3', b.left + 2.2, 0.5)
            b.place(self.context.take_star(), b.left + 2.2, 0.62)
        return b

    # --- a walk from the left end to the right end ----------------------------------------------
    def passage(self, b, kind):
        inner = b.left + WALL
        outer = b.right - WALL
        if kind == 'drop':
            # The character falls in over the middle of the first screen: solid ground below it,
            # and no ceiling over that screen.
            land = b.left + 1.78
            b.ground(inner, b.left + 4.2)
            b.marker(land, True, 1, 0)
            b.place('Objects/Spring_ExitCave', b.left + 3.3, 0.0)
            b.ceiling_from = b.left + 4.5
            cursor = b.left + 4.2
            b.sprite('Cave', 'Cave_Deco_Crystal1', b.left + 0.9, 0.0)
        else:
            b.ground(inner, inner + 1.9)
            b.place('Objects/Sign_ComeOutEntrance_Left', inner + 0.4, 0.0, name='ComeOut')
            b.marker(inner + 1.2, True, 1, 1)
            cursor = inner + 1.9
        b.ground(outer - 1.9, outer)
        b.marker(outer - 1.2, False, 2, 2)
        b.place('Objects/Sign_ComeOutExit_Right', outer - 0.4, 0.0, name='ComeOut')
        self.fill(b, cursor, outer - 1.9, kind)

    def wishes(self, kind):
        band = next(x for x in self.difficulty['bands'] if x['levels'][0] <= self.level <= x['levels'][1])
        wish = []
        if kind in ('cave', 'drop'):
            for family, (lo, hi) in sorted(band['section'].items()):
                wish += [family] * (lo + self.rng.below(hi - lo + 1))
        order = sorted(range(len(wish)), key=lambda i: self.rng.below(1000))
        wish = [wish[i] for i in order]
        if self.context.star:
            wish.insert(0, 'star')
        return wish + ['pickup', 'route', 'pickup', 'pickup']

    def fill(self, b, cursor, end, kind):
        food = False
        for wish in self.wishes(kind):
            room = end - cursor
            if wish == 'star':
                choices = self.library.choices('route', self.level, 'Cave', room, star=True)
            else:
                choices = [c for c in self.library.choices(wish, self.level, 'Cave', room) if not c.has_star]
            if not choices:
                continue
            chunk = b.rng.weighted([(c, c.weight) for c in choices])
            chunk.lay(b, cursor, self.context)
            food = food or any(o['t'] == 'food' for o in chunk.objects)
            cursor += chunk.width
        if end - cursor > 1e-6:
            b.ground(cursor, end)
            if not food and end - cursor >= 0.8:
                b.place(self.context.next_food(), (cursor + end) / 2, 0.08)
                food = True
            for i in range(int((end - cursor - 0.4) / 0.4)):
                if i < 3:
                    b.place('Objects/Coin_GoldCoin1', cursor + 0.3 + 0.4 * i, 0.12)
        if not food:
            b.place(self.context.next_food(), b.left + 1.5, 0.5)

    # --- a room climbed from its floor to a ledge under its top ---------------------------------
    def climbing_room(self, b, top):
        inner = b.left + WALL
        outer = b.right - WALL
        b.ground(inner, outer)
        b.ceiling = top + CAVE_CEILING
        b.place('Objects/Sign_ComeOutEntrance_Left', inner + 0.4, 0.0, name='ComeOut')
        b.marker(inner + 1.2, True, 1, 1)
        # The ledge at the top, along the right wall.
        ledge = [outer - 0.5, outer - 1.5]
        for x in ledge:
            b.platform('{look}/Platform1', x, top)
        b.marker(outer - 1.4, False, 2, 2, height=top)
        b.place('Objects/Sign_ComeOutExit_Right', outer - 0.4, top, name='ComeOut')
        # Stairs up, swinging across the room.
        span = outer - inner
        h = 0.5
        i = 0
        last_x = None
        while h < top - 1e-6:
            t = (i % 4) / 3.0
            x = inner + 1.0 + (span - 3.0) * (t if (i // 4) % 2 == 0 else 1 - t)
            b.platform('{look}/Platform%d' % (1 + i % 2), x, h)
            if i % 2 == 1:
                lay_object(b, 0.0, {'t': 'coins', 'x': x - 0.3, 'y': h + 0.12, 'n': 2, 'dx': 0.6}, self.context)
            h += 0.5
            i += 1
            last_x = x
        # A last step right under the ledge's left end, unless the stairs end there already.
        if last_x is None or abs(last_x - (outer - 2.5)) > 1.0:
            b.platform('{look}/Platform3', outer - 2.5, top - 0.5)
        mid = (inner + outer) / 2
        b.place(self.context.next_food(), mid, 0.08)
        lay_object(b, 0.0, {'t': 'coins', 'x': mid + 0.4, 'y': 0.12, 'n': 3, 'dx': 0.35}, self.context)
        if self.section.kind == 'inner' and self.level >= 3:
            b.place('Enemies/Monkey1', mid + 1.6 if span > 6 else mid, 0.0)
        if self.level >= 9 and span > 6:
            # Hanging from the ceiling over the floor, away from the stairs' foot.
            b.place_centre('Enemies/Spider1', inner + span * 0.55, b.ceiling - 0.35)
        b.sprite('Cave', 'Cave_Deco_Crystal1', inner + 2.0, 0.0)
        b.sprite('Cave', 'Cave_Deco_Stalagmite1', outer - 0.9, 0.0)

    # --- a boss on flat ground, springs to go over it --------------------------------------------
    def boss_room(self, b):
        inner = b.left + WALL
        outer = b.right - WALL
        b.ground(inner, outer)
        b.place('Objects/Sign_ComeOutEntrance_Left', inner + 0.4, 0.0, name='ComeOut')
        b.marker(inner + 1.2, True, 1, 1)
        b.marker(outer - 1.2, False, 2, 2)
        b.place('Objects/Sign_ComeOutExit_Right', outer - 0.4, 0.0, name='ComeOut')
        boss = 'Enemies/BossMonkey3' if self.level <= 10 else 'Enemies/BossMonkey4'
        b.place(boss, (inner + outer) / 2 + 0.5, 0.0)
        b.place('Objects/Spring_Small', inner + 2.4, 0.0)
        b.platform('{look}/Platform1', inner + 3.4, 1.2)
        b.place('Objects/Spring_Small', outer - 2.4, 0.0)
        b.platform('{look}/Platform1', outer - 3.4, 1.2)
        for x in (inner + 1.6, outer - 1.8):
            b.place(self.context.next_food(), x, 0.08)
        lay_object(b, 0.0, {'t': 'coins', 'x': inner + 3.1, 'y': 1.32, 'n': 3, 'dx': 0.3}, self.context)
        self.place_hint(b, inner + 1.0, 101)

    def place_hint(self, b, x, number):
        if self.level <= 10:
            b.place('Objects/Marker_Hint', x, 0.35, {'StagePatternObjectInformationObject': {'_informationNumber': number}},
                    name='Hint')
