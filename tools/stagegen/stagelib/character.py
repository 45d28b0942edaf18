"""The character's movement, read from the data file the game reads too
(assets/balance/GameCharacterTable.json), so that the plays are planned with the game's own gravity,
jump speed, top speed and speed-up rather than a copy of them."""

import json
from dataclasses import dataclass
from pathlib import Path

TABLE_FILE = 'assets/balance/GameCharacterTable.json'


class CharacterTableError(Exception):
    pass


@dataclass
class Character:
    gravity: float
    jump_speed: float
    max_speed: float
    weight: float


def read_character(source_root):
    """The movement of the first character of the table, the one a new player plays, at level 1."""
    path = Path(source_root, TABLE_FILE)
    try:
        table = json.loads(path.read_text())
        first = table['GameCharacterBalanceList'][0]
        level = next(row for row in first['GameCharacterLevelDataList'] if row['Level'] == 1)
        return Character(float(table['Gravity']), float(level['JumpSpeed']),
                         float(level['MaxCharacterMoveSpeed']), float(level['WeightMoveSpeedValue']))
    except (OSError, ValueError, KeyError, IndexError, TypeError, StopIteration) as error:
        raise CharacterTableError('%s: no character movement (%s)' % (path, error)) from error
