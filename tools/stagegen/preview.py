#!/usr/bin/python3
"""Draws a whole map of a stage from its pattern sets, as a quick look between game screenshots.

    preview.py LEVEL [MAP] [--out FILE]     MAP: "main" (default) or a section's name

Needs Pillow (the art tools' dependency); the generator itself does not."""

import argparse
import json
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

from stagelib.table import read_table  # noqa: E402

ROOT = HERE.parent.parent
PPU = 120  # pixels per unit in the preview


class Sheet:
    def __init__(self):
        self.images = {}
        self.atlases = {}

    def frame(self, atlas, name):
        if atlas not in self.atlases:
            self.atlases[atlas] = json.loads((ROOT / 'assets/atlases' / (atlas + '.json')).read_text())
            self.images[atlas] = Image.open(ROOT / 'assets/atlases' / (atlas + '.png')).convert('RGBA')
        data = self.atlases[atlas]
        f = data['frames'].get(name)
        if f is None:
            return None, None
        crop = self.images[atlas].crop((f['x'], f['y'], f['x'] + f['w'], f['y'] + f['h']))
        full = Image.new('RGBA', (f['sourceW'], f['sourceH']))
        full.paste(crop, (f['offsetX'], f['offsetY']))
        return full, data['pixelsPerUnit']


def expand(entry, templates):
    if 'template' in entry:
        base = json.loads(json.dumps(templates(entry['template'])))
        for key, value in entry.items():
            if key in ('components', 'children'):
                base.setdefault(key, []).extend(value)
            elif key != 'template':
                base[key] = value
        return base
    return entry


def walk(entry, origin, out, templates, depth=0):
    entry = expand(entry, templates)
    p = entry.get('position', [0, 0, 0])
    at = (origin[0] + p[0], origin[1] + p[1], (p[2] if len(p) > 2 else 0))
    scale = entry.get('scale', [1, 1, 1])
    for c in entry.get('components', []):
        f = c.get('fields', {})
        if c['type'] == 'Sprite' and 'atlas' in f and entry.get('active', True) and abs(scale[0] - 1) < 1e-6:
            out.append(('sprite', at, f['atlas'], f['frame'], f.get('flipX', False)))
        if c['type'] == 'BoxCollider' and entry.get('tag') in ('GROUND', 'END_TILE', 'CLIFF_OBJECT'):
            size = f.get('size', [1, 1])
            out.append(('box', at, size, entry.get('tag')))
    for child in entry.get('children', []):
        walk(child, at if depth > 0 else (at[0], at[1]), out, templates, depth + 1)


def draw(level, map_name, out_path):
    stage = read_table(ROOT)[level - 1]
    folder = ROOT / 'assets/templates/StagePatternSet' / str(level)
    if map_name == 'main':
        names = [folder / 'Main' / (n + '.json') for n in stage.main_names()]
    else:
        names = [folder / 'Mode' / (map_name + '.json')]
    cache = {}

    def templates(name):
        if name not in cache:
            cache[name] = json.loads((ROOT / 'assets/templates' / (name + '.json')).read_text())
        return cache[name]

    items = []
    offset = 0.0
    for path in names:
        data = json.loads(path.read_text())
        found = []
        walk(data, (0, 0), found, templates)
        xs = [i[1][0] for i in found if i[0] == 'box' and i[3] == 'GROUND']
        ws = [i[2][0] for i in found if i[0] == 'box' and i[3] == 'GROUND']
        left = min(x - w / 2 for x, w in zip(xs, ws))
        right = max(x + w / 2 for x, w in zip(xs, ws))
        shift = offset - left
        for item in found:
            items.append((item[0], (item[1][0] + shift, item[1][1], item[1][2])) + item[2:])
        offset += right - left
    top = max(i[1][1] for i in items) + 1.0
    bottom = -2.0
    width = int(offset * PPU) + 1
    height = int((top - bottom) * PPU) + 1
    image = Image.new('RGBA', (width, height), (140, 200, 235, 255))
    sheet = Sheet()
    pen = ImageDraw.Draw(image)
    # Deeper things first.
    for item in sorted(items, key=lambda i: -i[1][2]):
        if item[0] != 'sprite':
            continue
        sprite, ppu = sheet.frame(item[2], item[3])
        if sprite is None:
            continue
        if item[4]:
            sprite = sprite.transpose(Image.FLIP_LEFT_RIGHT)
        w = int(sprite.width * PPU / ppu)
        h = int(sprite.height * PPU / ppu)
        sprite = sprite.resize((max(1, w), max(1, h)))
        x = int((item[1][0]) * PPU - w / 2)
        y = int((top - item[1][1]) * PPU - h / 2)
        image.alpha_composite(sprite, (max(0, x), max(0, y))) if x >= 0 and y >= 0 else None
    for item in items:
        if item[0] == 'box' and item[3] != 'GROUND':
            (x, y, _), (w, h) = item[1], item[2]
            pen.rectangle([(x - w / 2) * PPU, (top - y - h / 2) * PPU, (x + w / 2) * PPU, (top - y + h / 2) * PPU],
                          outline=(255, 0, 0, 255))
    # The character's height, for scale, at the start.
    pen.line([(0, (top + 0.2958) * PPU), (width, (top + 0.2958) * PPU)], fill=(255, 255, 255, 60))
    image.save(out_path)
    print(out_path, image.size)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('level', type=int)
    parser.add_argument('map', nargs='?', default='main')
    parser.add_argument('--out', default=None)
    args = parser.parse_args()
    draw(args.level, args.map, args.out or '/tmp/stage%02d_%s.png' % (args.level, args.map))


if __name__ == '__main__':
    main()
