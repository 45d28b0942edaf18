"""Small SVG builders for the game's drawings: flat colours, a dark outline and two-tone shading.

Every shape is a (tag, attributes) pair so that one geometry can be filled, clipped and outlined.
"""

OUTLINE = "#2a1a12"
STROKE = 3


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def el(shape, **extra):
    tag, attrs = shape
    merged = dict(attrs)
    merged.update({k.replace("_", "-"): v for k, v in extra.items() if v is not None})
    text = " ".join(f'{k}="{fmt(v)}"' for k, v in merged.items())
    return f"<{tag} {text}/>"


def ellipse(cx, cy, rx, ry):
    return ("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry})


def circle(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def rect(x, y, w, h, r=0):
    return ("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r})


def path(d):
    return ("path", {"d": d})


def poly(points):
    return ("polygon", {"points": " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)})


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def darker(colour, amount=0.72):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * amount), int(g * amount), int(b * amount))


def lighter(colour, amount=0.35):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * amount) for c in (r, g, b))


class Svg:
    """A drawing of width x height units, rasterised at zoom pixels per unit."""

    def __init__(self, width, height, zoom=1.0):
        self.view = (width, height)
        self.width = int(round(width * zoom))
        self.height = int(round(height * zoom))
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self):
        self._ids += 1
        return f"s{self._ids}"

    def add(self, text):
        self.body.append(text)

    def group(self, transform=None, opacity=None):
        attrs = ""
        if transform:
            attrs += f' transform="{transform}"'
        if opacity is not None:
            attrs += f' opacity="{fmt(opacity)}"'
        self.body.append(f"<g{attrs}>")

    def end(self):
        self.body.append("</g>")

    def flat(self, shape, fill, outline=OUTLINE, width=STROKE, opacity=None):
        self.add(el(shape, fill=fill, stroke=outline if width else None,
                    stroke_width=width if width else None, stroke_linejoin="round",
                    opacity=opacity))

    def shaded(self, shape, base, shade=None, shift=(-3, -3), outline=OUTLINE, width=STROKE,
               opacity=None):
        """The shape in its shade colour with the base colour over all but a lower-right crescent."""
        shade = shade or darker(base)
        cid = self.uid()
        self.defs.append(f'<clipPath id="{cid}">{el(shape)}</clipPath>')
        self.group(opacity=opacity)
        self.add(el(shape, fill=shade))
        self.add(f'<g clip-path="url(#{cid})">'
                 + el(shape, fill=base, transform=f"translate({fmt(shift[0])},{fmt(shift[1])})")
                 + "</g>")
        if width:
            self.add(el(shape, fill="none", stroke=outline, stroke_width=width,
                        stroke_linejoin="round"))
        self.end()

    def blob(self, shapes, fill, outline=OUTLINE, width=STROKE):
        """Overlapping shapes merged into one outlined form: every outline first, then every fill."""
        for shape in shapes:
            self.add(el(shape, fill=outline, stroke=outline, stroke_width=width * 2,
                        stroke_linejoin="round"))
        for shape in shapes:
            self.add(el(shape, fill=fill))

    def line(self, points, colour=OUTLINE, width=STROKE, cap="round"):
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        self.add(el(path(d), fill="none", stroke=colour, stroke_width=width, stroke_linecap=cap,
                    stroke_linejoin="round"))

    def text(self, x, y, content, size, fill, outline=OUTLINE, width=4, anchor="middle",
             weight="bold", family="Noto Sans CJK KR"):
        esc = content.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        common = (f'x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{fmt(size)}" '
                  f'font-weight="{weight}" text-anchor="{anchor}"')
        if width:
            self.add(f'<text {common} fill="none" stroke="{outline}" stroke-width="{fmt(width)}" '
                     f'stroke-linejoin="round">{esc}</text>')
        self.add(f'<text {common} fill="{fill}">{esc}</text>')

    def render(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {fmt(self.view[0])} {fmt(self.view[1])}">\n'
                + defs + "\n" + "\n".join(self.body) + "\n</svg>\n")


class Frame:
    """One drawing: its name, its SVG text, the pivot (fraction, y from the bottom) and an optional
    nine-slice border (left, bottom, right, top)."""

    def __init__(self, name, svg, pivot=(0.5, 0.5), border=None):
        self.name = name
        self.svg = svg
        self.pivot = pivot
        self.border = border


# Pixels of the picture per world unit: stage sprites are drawn at 240 (a 120-pixel tile is half a unit),
# interface sprites keep the default of 100 and are sized by their pixels.
WORLD_PPU = 240
INTERFACE_PPU = 100


class Atlas:
    def __init__(self, name, max_width=2048, pixels_per_unit=WORLD_PPU):
        self.name = name
        self.pixels_per_unit = pixels_per_unit
        self.frames = []
        self.clips = {}
        self.max_width = max_width

    def frame(self, name, svg, pivot=(0.5, 0.5), border=None):
        self.frames.append(Frame(name, svg, pivot, border))
        return name

    def clip(self, name, frames, fps, loop, events=None):
        self.clips[name] = {"frames": list(frames), "fps": fps, "loop": loop,
                            "events": list(events or [])}
