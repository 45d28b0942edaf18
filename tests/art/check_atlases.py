#!/usr/bin/python3
"""Checks the committed atlases and clip libraries: every frame and clip the game names exists, the
untrimmed bounds are the drawings' own sizes, the rectangles fit and never overlap, and the packer
places the frames exactly where the committed files say. Reads only committed files (no rasteriser,
no Pillow)."""

import json
import os
import random
import re
import struct
import sys
import tempfile
import unittest
import zlib

ROOT = os.environ.get("TV_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import packing  # noqa: E402
import pngfile  # noqa: E402

NAME = re.compile(r"^[A-Za-z0-9_]+$")
# Keys of scene and template data whose values name frames, clips or atlases.
FRAME_KEYS = {"sprite", "spriteName", "frame", "_changeSpriteNames"}
CLIP_KEYS = {"clip", "clips", "defaultClip"}
ATLAS_KEYS = {"atlas", "atlases", "clipLibrary", "clipLibraries"}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(400)
    m = re.search(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"', head)
    if not m:
        raise ValueError(f"{path} has no whole-pixel size")
    return int(m.group(1)), int(m.group(2))


class Assets:
    """The atlases and clip libraries under one root, as the game would read them."""

    def __init__(self, root):
        self.root = root
        self.folder = os.path.join(root, "assets", "atlases")
        self.atlases = {}
        self.libraries = {}
        for entry in sorted(os.listdir(self.folder)):
            path = os.path.join(self.folder, entry)
            if entry.endswith(".clips.json"):
                with open(path, encoding="utf-8") as f:
                    self.libraries[entry[:-len(".clips.json")]] = json.load(f)
            elif entry.endswith(".json"):
                with open(path, encoding="utf-8") as f:
                    self.atlases[entry[:-len(".json")]] = json.load(f)

    def frame_owner(self):
        owner = {}
        for atlas, doc in self.atlases.items():
            for name in doc["frames"]:
                owner.setdefault(name, []).append(atlas)
        return owner

    def clip_names(self):
        return {c for lib in self.libraries.values() for c in lib["clips"]}


def atlas_problems(assets):
    problems = []
    for atlas, doc in assets.atlases.items():
        image = os.path.join(assets.folder, doc.get("image", ""))
        if doc.get("image") != atlas + ".png" or not os.path.exists(image):
            problems.append(f"{atlas}: picture {doc.get('image')} missing")
            continue
        width, height = png_size(image)
        rects = []
        for name, f in doc["frames"].items():
            where = f"{atlas}/{name}"
            if not NAME.match(name):
                problems.append(f"{where}: not a valid frame name")
            if f["x"] < 0 or f["y"] < 0 or f["x"] + f["w"] > width or f["y"] + f["h"] > height:
                problems.append(f"{where}: rectangle outside the picture")
            if f["w"] <= 0 or f["h"] <= 0:
                problems.append(f"{where}: empty rectangle")
            if f["offsetX"] < 0 or f["offsetY"] < 0 or f["offsetX"] + f["w"] > f["sourceW"] \
                    or f["offsetY"] + f["h"] > f["sourceH"]:
                problems.append(f"{where}: trimmed rectangle outside the untrimmed one")
            if not (0 <= f["pivotX"] <= 1 and 0 <= f["pivotY"] <= 1):
                problems.append(f"{where}: pivot outside the sprite")
            if "border" in f:
                left, bottom, right, top = f["border"]
                if min(f["border"]) < 0 or left + right > f["sourceW"] or bottom + top > f["sourceH"]:
                    problems.append(f"{where}: nine-slice border larger than the sprite")
                if (f["w"], f["h"], f["offsetX"], f["offsetY"]) != (f["sourceW"], f["sourceH"], 0, 0):
                    problems.append(f"{where}: a sliced frame must not be trimmed")
            rects.append((f["x"], f["y"], f["x"] + f["w"], f["y"] + f["h"], name))
        rects.sort()
        for i, a in enumerate(rects):
            for b in rects[i + 1:]:
                if b[0] >= a[2] + packing.PADDING:
                    break
                if b[1] < a[3] + packing.PADDING and a[1] < b[3] + packing.PADDING:
                    problems.append(f"{atlas}: {a[4]} and {b[4]} overlap or touch")
    for name, owners in assets.frame_owner().items():
        if len(owners) > 1:
            problems.append(f"frame {name} is in several atlases: {owners}")
    return problems


def drawing_problems(assets):
    """Untrimmed sizes are the drawings' sizes, and every drawing is packed."""
    problems = []
    sprites = os.path.join(assets.root, "art", "sprites")
    for atlas, doc in assets.atlases.items():
        folder = os.path.join(sprites, atlas)
        drawn = {e[:-4] for e in os.listdir(folder)} if os.path.isdir(folder) else set()
        for name, f in doc["frames"].items():
            if name not in drawn:
                problems.append(f"{atlas}/{name}: no drawing")
                continue
            size = svg_size(os.path.join(folder, name + ".svg"))
            if size != (f["sourceW"], f["sourceH"]):
                problems.append(f"{atlas}/{name}: untrimmed {f['sourceW']}x{f['sourceH']}, drawing {size}")
        for name in sorted(drawn - set(doc["frames"])):
            problems.append(f"{atlas}/{name}: drawing not packed")
    return problems


def clip_problems(assets):
    problems = []
    for library, doc in assets.libraries.items():
        atlas = assets.atlases.get(doc.get("atlas"))
        if atlas is None:
            problems.append(f"{library}: names unknown atlas {doc.get('atlas')}")
            continue
        for name, clip in doc["clips"].items():
            where = f"{library}/{name}"
            if not clip["frames"]:
                problems.append(f"{where}: no frames")
            for frame in clip["frames"]:
                if frame not in atlas["frames"]:
                    problems.append(f"{where}: frame {frame} not in atlas {doc['atlas']}")
            if not clip["fps"] > 0 or not isinstance(clip["loop"], bool):
                problems.append(f"{where}: bad fps or loop")
            for event in clip.get("events", []):
                if not 0 <= event["frame"] < len(clip["frames"]) or not event.get("name"):
                    problems.append(f"{where}: event {event} outside the clip")
    return problems


def manifest_problems(assets, manifest):
    problems = []
    owner = assets.frame_owner()
    for name in manifest["frames"]:
        if name not in owner:
            problems.append(f"frame {name} is missing")
    for library, clips in manifest["clips"].items():
        lib = assets.libraries.get(library)
        if lib is None:
            problems.append(f"clip library {library} is missing")
            continue
        for name in clips:
            if name not in lib["clips"]:
                problems.append(f"clip {library}/{name} is missing")
    for library, names in manifest.get("once", {}).items():
        for name in names:
            clip = assets.libraries.get(library, {}).get("clips", {}).get(name)
            if clip is not None and clip["loop"]:
                problems.append(f"clip {library}/{name} must play once")
    for library, names in manifest.get("events", {}).items():
        for name in names:
            clip = assets.libraries.get(library, {}).get("clips", {}).get(name)
            if clip is not None and not clip.get("events"):
                problems.append(f"clip {library}/{name} needs event frames")
    return problems


def used_name_problems(assets):
    """Names that scene and template data under assets/ ask for."""
    problems = []
    frames = assets.frame_owner()
    clips = assets.clip_names()
    libraries = set(assets.atlases) | set(assets.libraries)

    def strings(value):
        if isinstance(value, str):
            yield value
        elif isinstance(value, list):
            for v in value:
                yield from strings(v)

    def walk(node, where):
        if isinstance(node, dict):
            for k, v in node.items():
                for s in strings(v):
                    if k in FRAME_KEYS and s not in frames:
                        problems.append(f"{where}: {k} names unknown frame {s}")
                    elif k in CLIP_KEYS and s not in clips:
                        problems.append(f"{where}: {k} names unknown clip {s}")
                    elif k in ATLAS_KEYS and s not in libraries:
                        problems.append(f"{where}: {k} names unknown atlas {s}")
                    elif k == "_animationName" and "EffectCellSprite_" + s not in clips:
                        problems.append(f"{where}: no clip EffectCellSprite_{s}")
                walk(v, where)
        elif isinstance(node, list):
            for v in node:
                walk(v, where)

    base = os.path.join(assets.root, "assets")
    for folder, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) != assets.folder)
        for entry in sorted(files):
            if entry.endswith(".json"):
                path = os.path.join(folder, entry)
                with open(path, encoding="utf-8") as f:
                    walk(json.load(f), os.path.relpath(path, assets.root))
    return problems


def drawn_atlases():
    import sheets
    return {a.name: a for a in sheets.all_atlases()}


def source_problems(assets, drawn):
    """The drawing scripts make exactly the committed drawings and atlases."""
    problems = []
    if set(drawn) != set(assets.atlases):
        problems.append(f"scripts draw {sorted(drawn)}, committed {sorted(assets.atlases)}")
    sprites = os.path.join(assets.root, "art", "sprites")
    for atlas in drawn.values():
        for frame in atlas.frames:
            path = os.path.join(sprites, atlas.name, frame.name + ".svg")
            if not os.path.exists(path):
                problems.append(f"{atlas.name}/{frame.name}: drawing not committed")
                continue
            with open(path, encoding="utf-8") as f:
                if f.read() != frame.svg.render():
                    problems.append(f"{atlas.name}/{frame.name}: committed drawing differs from its script")
    return problems


def layout_problems(assets, drawn):
    """The packer, given the committed trimmed sizes, puts every frame where the files say."""
    problems = []
    for name, doc in assets.atlases.items():
        if name not in drawn:
            continue
        sizes = {n: (f["w"], f["h"]) for n, f in doc["frames"].items()}
        width, height, places = packing.pack(sizes, drawn[name].max_width)
        if (width, height) != png_size(os.path.join(assets.folder, doc["image"])) or \
                any(places[n] != (f["x"], f["y"]) for n, f in doc["frames"].items()):
            problems.append(f"{name}: the packer places its frames differently from the committed file")
    return problems


def png_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, chunks = 8, []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    return chunks


def unfiltered_pixels(data):
    """The pixels of an 8-bit RGBA PNG whose every row is stored unfiltered, else None."""
    chunks = png_chunks(data)
    kinds = [kind for kind, _ in chunks]
    if kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or set(kinds[1:-1]) != {b"IDAT"}:
        return None
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if (depth, colour, interlace) != (8, 6, 0):
        return None
    rows = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * 4 + 1
    if len(rows) != stride * height or any(rows[y * stride] != 0 for y in range(height)):
        return None
    return width, height, b"".join(rows[y * stride + 1:(y + 1) * stride] for y in range(height))


def encoding_problems(assets):
    """Every picture holds unfiltered rows (the game decodes those without undoing filters) and is
    byte for byte what the art tool writes for its pixels."""
    problems = []
    for name, doc in sorted(assets.atlases.items()):
        with open(os.path.join(assets.folder, doc["image"]), "rb") as f:
            data = f.read()
        pixels = unfiltered_pixels(data)
        if pixels is None:
            problems.append(f"{name}: not an unfiltered 8-bit RGBA picture")
        elif pngfile.encode(*pixels) != data:
            problems.append(f"{name}: differs from what tools/art writes for its pixels")
    return problems


class CommittedAtlases(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.assets = Assets(ROOT)
        with open(os.path.join(ROOT, "art", "manifest.json"), encoding="utf-8") as f:
            cls.manifest = json.load(f)

    def test_rectangles_fit_and_never_overlap(self):
        self.assertEqual([], atlas_problems(self.assets))

    def test_untrimmed_bounds_are_the_drawings_sizes(self):
        self.assertEqual([], drawing_problems(self.assets))

    def test_clips_name_frames_of_their_atlas(self):
        self.assertEqual([], clip_problems(self.assets))

    def test_every_name_the_game_asks_for_exists(self):
        self.assertEqual([], manifest_problems(self.assets, self.manifest))

    def test_names_used_in_scene_and_template_data_exist(self):
        self.assertEqual([], used_name_problems(self.assets))

    def test_committed_drawings_are_the_scripts(self):
        self.assertEqual([], source_problems(self.assets, drawn_atlases()))

    def test_committed_layout_is_the_packers(self):
        self.assertEqual([], layout_problems(self.assets, drawn_atlases()))

    def test_pictures_are_stored_as_the_art_tool_writes_them(self):
        self.assertEqual([], encoding_problems(self.assets))


class PictureWriter(unittest.TestCase):
    def test_pixels_come_back_exactly_and_the_bytes_repeat(self):
        rng = random.Random(11)
        width, height = 37, 5
        # Clear margins, flat colour and noise, as atlases hold.
        pixels = bytes(4 * width) + bytes([200, 40, 10, 255] * width) + bytes(
            rng.randrange(256) for _ in range(4 * width * (height - 2)))
        data = pngfile.encode(width, height, pixels)
        self.assertEqual((width, height, pixels), unfiltered_pixels(data))
        self.assertEqual(data, pngfile.encode(width, height, pixels))
        with self.assertRaises(ValueError):
            pngfile.encode(width, height, pixels[:-1])


class Packer(unittest.TestCase):
    def test_layout_ignores_arrival_order(self):
        rng = random.Random(7)
        sizes = {f"f{i}": (rng.randint(4, 300), rng.randint(4, 200)) for i in range(120)}
        shuffled = list(sizes.items())
        rng.shuffle(shuffled)
        self.assertEqual(packing.pack(sizes, 1024), packing.pack(dict(shuffled), 1024))

    def test_frames_keep_their_padding_apart(self):
        rng = random.Random(3)
        sizes = {f"f{i}": (rng.randint(1, 90), rng.randint(1, 90)) for i in range(200)}
        width, height, places = packing.pack(sizes, 512)
        boxes = [(x, y, x + sizes[n][0], y + sizes[n][1]) for n, (x, y) in places.items()]
        for i, a in enumerate(boxes):
            self.assertTrue(a[0] >= packing.PADDING and a[1] >= packing.PADDING)
            self.assertTrue(a[2] <= width - packing.PADDING + 3 and a[3] <= height - packing.PADDING)
            for b in boxes[i + 1:]:
                apart = (b[0] >= a[2] + packing.PADDING or a[0] >= b[2] + packing.PADDING
                         or b[1] >= a[3] + packing.PADDING or a[1] >= b[3] + packing.PADDING)
                self.assertTrue(apart, (a, b))

    def test_a_frame_wider_than_its_atlas_is_refused(self):
        with self.assertRaises(ValueError):
            packing.pack({"wide": (600, 10)}, 512)


class CheckerFindsFaults(unittest.TestCase):
    """The checks above would notice a missing or mismatched name in a small made-up tree."""

    def make_tree(self, root, frames, clips, scene):
        os.makedirs(os.path.join(root, "assets", "atlases"))
        os.makedirs(os.path.join(root, "assets", "scenes"))
        os.makedirs(os.path.join(root, "art", "sprites", "Tiny"))
        png = b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", 64, 32)
        with open(os.path.join(root, "assets", "atlases", "Tiny.png"), "wb") as f:
            f.write(png)
        doc = {"image": "Tiny.png", "pixelsPerUnit": 100, "frames": frames}
        with open(os.path.join(root, "assets", "atlases", "Tiny.json"), "w") as f:
            json.dump(doc, f)
        with open(os.path.join(root, "assets", "atlases", "Tiny.clips.json"), "w") as f:
            json.dump({"atlas": "Tiny", "clips": clips}, f)
        with open(os.path.join(root, "assets", "scenes", "S.json"), "w") as f:
            json.dump(scene, f)
        for name in frames:
            with open(os.path.join(root, "art", "sprites", "Tiny", name + ".svg"), "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"></svg>')

    def frame(self, x, w=10, source=20):
        return {"x": x, "y": 2, "w": w, "h": 10, "sourceW": source, "sourceH": 20, "offsetX": 0,
                "offsetY": 0, "pivotX": 0.5, "pivotY": 0.5}

    def test_faults_are_reported(self):
        with tempfile.TemporaryDirectory() as root:
            frames = {"A_0": self.frame(2), "A_1": self.frame(8, source=24)}
            frames["A_0"]["border"] = [2, 2, 2, 2]
            clips = {"A_idle": {"frames": ["A_0", "A_9"], "fps": 8, "loop": True,
                                "events": [{"frame": 5, "name": "hit"}]}}
            scene = {"objects": [{"components": [{"type": "Sprite", "fields": {
                "atlas": "Tiny", "sprite": "A_2", "clip": "A_idle"}}]}]}
            self.make_tree(root, frames, clips, scene)
            assets = Assets(root)
            found = atlas_problems(assets)
            self.assertIn("Tiny: A_0 and A_1 overlap or touch", found)
            self.assertIn("Tiny/A_0: a sliced frame must not be trimmed", found)
            self.assertIn("Tiny/A_1: untrimmed 24x20, drawing (20, 20)", drawing_problems(assets))
            found = clip_problems(assets)
            self.assertIn("Tiny/A_idle: frame A_9 not in atlas Tiny", found)
            self.assertTrue(any("event" in p for p in found))
            self.assertEqual(["S.json: sprite names unknown frame A_2"],
                             [p.replace(os.path.join("assets", "scenes") + os.sep, "") for p in used_name_problems(assets)])
            manifest = {"frames": ["A_0", "B_0"], "clips": {"Tiny": ["A_idle", "A_move"], "Other": []},
                        "once": {"Tiny": ["A_idle"]}, "events": {}}
            self.assertEqual(["frame B_0 is missing", "clip Tiny/A_move is missing",
                              "clip library Other is missing", "clip Tiny/A_idle must play once"],
                             manifest_problems(assets, manifest))


if __name__ == "__main__":
    unittest.main(verbosity=1)
