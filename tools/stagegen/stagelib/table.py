"""The stage-map table, read from the game's own source so that the names, entrances and exit
positions are written down once (src/balance/GameMapTable.cpp)."""

import re
from dataclasses import dataclass, field
from pathlib import Path

STAGE_ROW = re.compile(r'\{(\d+), (\d+), "(BG_\w+)", "(BG_\w+)", (?:"BG_\w+"|nullptr), (?:"BG_\w+"|nullptr), \{')
MAP_ROW = re.compile(r'\{(\d+), MapList::(Underground|Inner), (\d+), "(\w+)", (\d), "([^"]*)", (\d+)\}')
ENTRANCE_ROW = re.compile(
    r'\{(\d+), (\d+), (true|false), (-?[\d.]+)f, (-?[\d.]+)f, (\d+), (\d+), (\d+)\}')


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


def read_table(source_root):
    text = Path(source_root, 'src/balance/GameMapTable.cpp').read_text()
    stages = {}
    for m in STAGE_ROW.finditer(text):
        level = int(m.group(1))
        stages[level] = Stage(level, int(m.group(2)))
    for m in MAP_ROW.finditer(text):
        level = int(m.group(1))
        stages[level].sections.append(
            SectionMap(int(m.group(3)), m.group(2) == 'Inner', m.group(4), int(m.group(5)), m.group(6), int(m.group(7))))
    for m in ENTRANCE_ROW.finditer(text):
        level = int(m.group(1))
        stages[level].entrances.append(
            Entrance(int(m.group(2)), m.group(3) == 'true', float(m.group(4)), float(m.group(5)), int(m.group(6)),
                     int(m.group(7)), int(m.group(8))))
    if sorted(stages) != list(range(1, 21)):
        raise SystemExit('the stage table in GameMapTable.cpp did not read as 20 stages')
    return [stages[level] for level in sorted(stages)]
