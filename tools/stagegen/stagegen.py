#!/usr/bin/python3
"""Builds the 288 pattern sets of the 20 stages from the hand-made chunks under art/stages.

    stagegen.py                 writes assets/templates/StagePatternSet (the committed output)
    stagegen.py --out DIR       writes DIR/templates/StagePatternSet instead
    stagegen.py --check         regenerates into a temporary folder and compares with the committed files

The map table (names, entrances, come-out points) is read from assets/balance/StageMapTable.json, the
file the game reads. The
output depends only on the sources: same chunks, same bytes."""

import argparse
import filecmp
import json
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from stagelib.assets import Assets  # noqa: E402
from stagelib.chunks import Library  # noqa: E402
from stagelib.mainmap import MainMap  # noqa: E402
from stagelib.sections import SectionBuilder  # noqa: E402
from stagelib.table import read_table  # noqa: E402

SOURCE_ROOT = HERE.parent.parent
STAR_IN_SECTION = 'Objects/Collection_Star1_2'


def build_stage(stage, library, difficulty, assets):
    """{relative path: text} of every set of one stage."""
    kinds = {s.index: s.kind for s in stage.sections}
    main = MainMap(stage, library, difficulty, assets)
    main.plan(kinds)
    files = {}
    for builder in main.build():
        files['%d/Main/%s.json' % (stage.level, builder.name)] = builder.emit()
    for i, section in enumerate(stage.sections):
        star = STAR_IN_SECTION if i == 0 else None
        builder = SectionBuilder(stage, section, library, difficulty, assets, main.context, star).build()
        files['%d/Mode/%s.json' % (stage.level, builder.name)] = builder.emit()
    return files


def generate(source_root):
    assets = Assets(source_root)
    library = Library(source_root)
    difficulty = json.loads(Path(source_root, 'art/stages/difficulty.json').read_text())
    files = {}
    for stage in read_table(source_root):
        files.update(build_stage(stage, library, difficulty, assets))
    return files


def write(files, folder):
    if folder.exists():
        shutil.rmtree(folder)
    for relative, text in sorted(files.items()):
        path = folder / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def compare(files, folder):
    """Lines naming every file that differs, is missing or is not generated."""
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / 'StagePatternSet'
        write(files, fresh)
        expected = {p.relative_to(fresh).as_posix() for p in fresh.rglob('*.json')}
        present = {p.relative_to(folder).as_posix() for p in folder.rglob('*.json')} if folder.exists() else set()
        for name in sorted(expected - present):
            problems.append('missing: %s' % name)
        for name in sorted(present - expected):
            problems.append('not generated: %s' % name)
        for name in sorted(expected & present):
            if not filecmp.cmp(fresh / name, folder / name, shallow=False):
                problems.append('differs: %s' % name)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--out', type=Path, help='an assets folder to write into instead of the shipped one')
    parser.add_argument('--check', action='store_true', help='compare with the committed sets')
    parser.add_argument('--source', type=Path, default=SOURCE_ROOT, help='the source tree (default: this one)')
    args = parser.parse_args()
    files = generate(args.source)
    committed = args.source / 'assets/templates/StagePatternSet'
    if args.check:
        problems = compare(files, committed)
        for line in problems:
            print(line)
        if problems:
            print('the pattern sets are not what the chunks make: run make stages')
            return 1
        print('%d pattern sets match their chunks' % len(files))
        return 0
    target = (args.out / 'templates/StagePatternSet') if args.out else committed
    write(files, target)
    print('wrote %d pattern sets to %s' % (len(files), target))
    return 0


if __name__ == '__main__':
    sys.exit(main())
