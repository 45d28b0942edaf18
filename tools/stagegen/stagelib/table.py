"""The stage-map table, read from the data file the game reads too (assets/balance/StageMapTable.json),
so that the names, entrances and exit positions are written down once."""

import json
from dataclasses import dataclass, field
from pathlib import Path

TABLE_FILE = 'assets/balance/StageMapTable.json'


@dataclass
class Entrance:
    entrance_id: int
    same: bool
    exit_x: float
    exit_y: float
    exit_motion: int
    entrance_direction: int
    exit_direction: int

    @property
    def map_index(self):
        return self.entrance_id // 10

    @property
    def running_number(self):
        return self.entrance_id % 10


@dataclass
class SectionMap:
    index: int
    inner: bool
    name: str
    create_mode: int
    background: str
    parallax: int

    @property
    def kind(self):
        """cave, drop, under_mini, inner, inner_mini or boss."""
        head = self.index // 10000
        if head == 1:
            return 'cave'
        if head == 3:
            return 'drop'
        if head == 5:
            return 'under_mini'
        if head == 6:
            return 'inner_mini'
        return 'boss' if self.name.startswith('Boss') else 'inner'

    @property
    def panels(self):
        """How many background panels stand side by side (vertical maps) or on top of each other."""
        return max(1, self.background.count('BG_Cave_003001'))


@dataclass
class Stage:
    level: int
    main_set_count: int
    sections: list = field(default_factory=list)
    entrances: list = field(default_factory=list)

    def main_names(self):
        return ['Forest%03d00%d1' % (self.level, k) for k in range(self.main_set_count)]

    def section(self, index):
        for s in self.sections:
            if s.index == index:
                return s
        return None


class TableError(Exception):
    pass


def need(row, key, where, kind):
    """The field `key` of `row`, which must be of `kind`; else an error naming the field."""
    if not isinstance(row, dict) or key not in row:
        raise TableError('%s.%s is missing' % (where, key))
    value = row[key]
    if not isinstance(value, kind) or (kind is not bool and isinstance(value, bool)):
        raise TableError('%s.%s is not a %s' % (where, key, kind.__name__ if isinstance(kind, type) else 'number'))
    return value


def read_table(source_root):
    path = Path(source_root, TABLE_FILE)
    number = (int, float)
    try:
        stages = []
        for i, row in enumerate(need(json.loads(path.read_text()), 'Stages', 'file', list)):
            where = 'Stages[%d]' % i
            if need(row, 'Level', where, int) != i + 1:
                raise TableError('%s.Level is out of order' % where)
            stage = Stage(row['Level'], need(row, 'MainSetCount', where, int))
            for key, inner in (('UndergroundMaps', False), ('InnerMaps', True)):
                for j, m in enumerate(need(row, key, where, list)):
                    at = '%s.%s[%d]' % (where, key, j)
                    stage.sections.append(
                        SectionMap(need(m, 'IndexNumber', at, int), inner, need(m, 'StageSet', at, str),
                                   need(m, 'CreateMode', at, int), need(m, 'StageBackground', at, str),
                                   need(m, 'StageParallaxIndexNumber', at, int)))
            for j, e in enumerate(need(row, 'Entrances', where, list)):
                at = '%s.Entrances[%d]' % (where, j)
                stage.entrances.append(
                    Entrance(need(e, 'EntranceID', at, int), need(e, 'Same', at, bool),
                             float(need(e, 'ExitPositionX', at, number)), float(need(e, 'ExitPositionY', at, number)),
                             need(e, 'ExitAppearMotion', at, int), need(e, 'EntranceDirection', at, int),
                             need(e, 'ExitDirection', at, int)))
            stages.append(stage)
    except (OSError, ValueError, TableError) as error:
        raise SystemExit('%s: %s' % (path, error))
    if len(stages) != 20:
        raise SystemExit('%s: Stages does not hold 20 stages' % path)
    return stages
