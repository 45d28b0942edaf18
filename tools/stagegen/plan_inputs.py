#!/usr/bin/python3
"""Writes the recorded plays tests/e2e/stages/stageNN.txt: for each stage an input script that runs
the character from the start marker through the main map to the end point, planned on the stage's
generated sets (stagelib/planner.py).

    plan_inputs.py              every stage
    plan_inputs.py 3 7          stages 3 and 7
    plan_inputs.py --check      plans every stage again and compares with the committed scripts"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from stagelib.planner import Planner, PlanError  # noqa: E402
from stagelib.table import read_table  # noqa: E402
from stagelib.world import read_main  # noqa: E402

SOURCE_ROOT = HERE.parent.parent


def plan_stage(source_root, stage, width):
    world = read_main(source_root, stage, width)
    planner = Planner(world)
    end = planner.plan()
    seconds = end.frame / 60.0
    header = ['Stage %d: the main map from the start marker to the end point, planned on its pattern sets' % stage.level,
              'by tools/stagegen/plan_inputs.py; %d jumps, the end point near frame %d (%.0f s).' %
              (len(planner.jumps), end.frame, seconds),
              'D is held (let go only on a moving bridge); the jump button is tapped on a 1280x720 screen.']
    return planner.script(header)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('levels', nargs='*', type=int)
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--source', type=Path, default=SOURCE_ROOT)
    parser.add_argument('--out', type=Path, default=None, help='folder for the scripts (default tests/e2e/stages)')
    args = parser.parse_args()
    difficulty = json.loads((args.source / 'art/stages/difficulty.json').read_text())
    width = difficulty['mainSetWidth']
    stages = read_table(args.source)
    levels = args.levels or [s.level for s in stages]
    folder = args.out or args.source / 'tests/e2e/stages'
    folder.mkdir(parents=True, exist_ok=True)
    failed = 0
    for level in levels:
        stage = stages[level - 1]
        try:
            text = plan_stage(args.source, stage, width)
        except PlanError as error:
            print('stage %d: %s' % (level, error))
            failed += 1
            continue
        path = folder / ('stage%02d.txt' % level)
        if args.check:
            if not path.is_file() or path.read_text() != text:
                print('stage %d: the committed play is not what the sets plan' % level)
                failed += 1
            continue
        path.write_text(text)
        print('stage %d: %s' % (level, text.splitlines()[1][2:]))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
