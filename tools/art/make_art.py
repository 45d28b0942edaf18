#!/usr/bin/python3
"""Draws every sprite of the game as SVG under art/, rasterises the drawings with rsvg-convert and packs
them with Pillow into assets/atlases/<name>.png and .json, with the clip libraries beside them, and
writes a contact sheet of every frame to build/art/contact-sheet.png.

The same sources give the same bytes: drawings are written in a fixed order, the packer's layout
depends only on the frames, and the pictures carry no time stamps or other metadata.

    /usr/bin/python3 tools/art/make_art.py [--only ATLAS ...]
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import packing  # noqa: E402
import pngfile  # noqa: E402
import sheets  # noqa: E402

ART = os.path.join(ROOT, "art", "sprites")
OUT = os.path.join(ROOT, "assets", "atlases")
BUILD = os.path.join(ROOT, "build", "art")


def write_if_changed(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    new = data if isinstance(data, bytes) else data.encode("utf-8")
    if old != new:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(new)


def write_sources(atlas):
    folder = os.path.join(ART, atlas.name)
    os.makedirs(folder, exist_ok=True)
    names = set()
    for frame in atlas.frames:
        names.add(frame.name + ".svg")
        write_if_changed(os.path.join(folder, frame.name + ".svg"), frame.svg.render())
    for stale in sorted(set(os.listdir(folder)) - names):
        os.remove(os.path.join(folder, stale))


def rasterise(svg_path):
    with open(svg_path, "rb") as f:
        digest = hashlib.sha1(f.read()).hexdigest()
    png = os.path.join(BUILD, "raster", digest + ".png")
    if not os.path.exists(png):
        os.makedirs(os.path.dirname(png), exist_ok=True)
        tmp = f"{png}.{threading.get_ident()}.tmp"
        subprocess.run(["rsvg-convert", "--format", "png", "-o", tmp, svg_path], check=True)
        os.replace(tmp, png)
    return png


def build_atlas(atlas, pool, image_module):
    Image = image_module
    paths = [os.path.join(ART, atlas.name, f.name + ".svg") for f in atlas.frames]
    pngs = list(pool.map(rasterise, paths))
    pictures = {}
    for frame, png in zip(atlas.frames, pngs):
        with Image.open(png) as im:
            im = im.convert("RGBA")
        if im.size != (frame.svg.width, frame.svg.height):
            raise SystemExit(f"{frame.name}: raster {im.size} differs from its drawing")
        box = im.getchannel("A").getbbox()
        if box is None:
            raise SystemExit(f"{frame.name}: the drawing is empty")
        if frame.border:
            # A nine-slice border counts from the drawing's edges, so sliced frames keep them.
            box = (0, 0, im.width, im.height)
        pictures[frame.name] = (frame, im, box)
    sizes = {n: (b[2] - b[0], b[3] - b[1]) for n, (_, _, b) in pictures.items()}
    width, height, places = packing.pack(sizes, atlas.max_width)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = {}
    for name in sorted(pictures):
        frame, im, box = pictures[name]
        x, y = places[name]
        sheet.paste(im.crop(box), (x, y))
        entry = {"x": x, "y": y, "w": sizes[name][0], "h": sizes[name][1],
                 "sourceW": frame.svg.width, "sourceH": frame.svg.height,
                 "offsetX": box[0], "offsetY": box[1],
                 "pivotX": frame.pivot[0], "pivotY": frame.pivot[1]}
        if frame.border:
            entry["border"] = list(frame.border)
        frames[name] = entry
    os.makedirs(OUT, exist_ok=True)
    png_path = os.path.join(OUT, atlas.name + ".png")
    pngfile.save(sheet, png_path + ".tmp")
    os.replace(png_path + ".tmp", png_path)
    doc = {"image": atlas.name + ".png", "pixelsPerUnit": atlas.pixels_per_unit, "frames": frames}
    write_if_changed(os.path.join(OUT, atlas.name + ".json"), json.dumps(doc, indent=1) + "\n")
    clips_path = os.path.join(OUT, atlas.name + ".clips.json")
    if atlas.clips:
        clips = {}
        for name in sorted(atlas.clips):
            c = atlas.clips[name]
            missing = [f for f in c["frames"] if f not in frames]
            if missing:
                raise SystemExit(f"clip {name} of {atlas.name} names missing frames {missing}")
            entry = {"frames": c["frames"], "fps": c["fps"], "loop": c["loop"]}
            if c["events"]:
                entry["events"] = [{"frame": i, "name": n} for i, n in c["events"]]
            clips[name] = entry
        doc = {"atlas": atlas.name, "clips": clips}
        write_if_changed(clips_path, json.dumps(doc, indent=1) + "\n")
    elif os.path.exists(clips_path):
        os.remove(clips_path)
    return [(atlas.name, name, pictures[name][1]) for name in sorted(pictures)]


def contact_sheet(entries, image_module, draw_module, font_module):
    Image, ImageDraw, ImageFont = image_module, draw_module, font_module
    font = ImageFont.load_default()
    cell_w, cell_h, label = 168, 150, 28
    columns = 12
    rows = (len(entries) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * cell_w, rows * (cell_h + label)), (96, 104, 112, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (atlas, name, im) in enumerate(entries):
        cx, cy = (i % columns) * cell_w, (i // columns) * (cell_h + label)
        # A checkerboard behind each frame shows its transparent parts.
        for yy in range(0, cell_h - 4, 10):
            for xx in range(0, cell_w - 4, 10):
                shade = (150, 156, 162, 255) if (xx // 10 + yy // 10) % 2 else (176, 182, 188, 255)
                draw.rectangle([cx + 2 + xx, cy + 2 + yy, cx + 11 + xx, cy + 11 + yy], fill=shade)
        thumb = im.copy()
        thumb.thumbnail((cell_w - 8, cell_h - 8))
        sheet.alpha_composite(thumb, (cx + (cell_w - thumb.width) // 2, cy + (cell_h - thumb.height) // 2))
        draw.text((cx + 3, cy + cell_h + 1), name[:27], fill=(255, 255, 255, 255), font=font)
        draw.text((cx + 3, cy + cell_h + 13), f"{atlas} {im.width}x{im.height}", fill=(210, 220, 230, 255), font=font)
    path = os.path.join(BUILD, "contact-sheet.png")
    sheet.convert("RGB").save(path, format="PNG")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="atlases to rebuild")
    args = parser.parse_args()
    try:
        from PIL import Image, ImageDraw, ImageFont
    except ImportError:
        raise SystemExit("make_art needs Pillow (python3-pil from scripts/deps.sh) under /usr/bin/python3")
    if shutil.which("rsvg-convert") is None:
        raise SystemExit("make_art needs rsvg-convert (librsvg2-bin from scripts/deps.sh)")
    atlases = sheets.all_atlases()
    names = [f.name for a in atlases for f in a.frames]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise SystemExit(f"frame names used twice: {dupes}")
    wanted = [a for a in atlases if not args.only or a.name in args.only]
    os.makedirs(BUILD, exist_ok=True)
    entries = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        for atlas in wanted:
            write_sources(atlas)
            entries += build_atlas(atlas, pool, Image)
            print(f"{atlas.name}: {len(atlas.frames)} frames, {len(atlas.clips)} clips")
    known = {a.name for a in atlases}
    for folder in sorted(os.listdir(ART)):
        if folder not in known:
            shutil.rmtree(os.path.join(ART, folder))
    print("contact sheet:", contact_sheet(entries, Image, ImageDraw, ImageFont))


if __name__ == "__main__":
    main()
