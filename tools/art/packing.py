"""Where each trimmed frame goes in its atlas picture: shelves, tallest first, ties by name, so the
same frames always give the same layout whatever order they arrive in."""

PADDING = 2


def pack(sizes, max_width):
    """sizes: {name: (w, h)}. Returns (width, height, {name: (x, y)})."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    places = {}
    x = y = PADDING
    shelf = 0
    used_width = 0
    for name in order:
        w, h = sizes[name]
        if w + 2 * PADDING > max_width:
            raise ValueError(f"frame {name} is wider ({w}) than its atlas allows ({max_width})")
        if x + w + PADDING > max_width:
            x = PADDING
            y += shelf + PADDING
            shelf = 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
        used_width = max(used_width, x)
    height = y + shelf + PADDING
    return round_up(used_width), round_up(height), places


def round_up(v, step=4):
    return (v + step - 1) // step * step
