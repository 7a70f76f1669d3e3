"""Packs sprites into one atlas image on shelves and writes it as PNG beside its JSON table."""
import json
import os

from png_io import encode_rgba

PADDING = 2
MAX_SIDE = 2048


class Sprite:
    def __init__(self, name, canvas, border=(0, 0, 0, 0)):
        self.name = name
        self.width, self.height = canvas.width, canvas.height
        self.pixels = bleed_transparent(canvas.rgba_bytes(), self.width, self.height)
        self.border = tuple(int(b) for b in border)  # left, bottom, right, top
        self.x = self.y = 0


def bleed_transparent(pixels, width, height, passes=2):
    """Gives fully transparent pixels next to drawn ones their neighbours' colour (alpha stays 0), so
    filtering at a shape's edge does not pull in black."""
    px = bytearray(pixels)
    for _ in range(passes):
        source = bytes(px)
        for y in range(height):
            for x in range(width):
                i = (y * width + x) * 4
                if source[i + 3] != 0 or (source[i] | source[i + 1] | source[i + 2]) != 0:
                    continue
                total = [0, 0, 0]
                count = 0
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < width and 0 <= ny < height:
                        j = (ny * width + nx) * 4
                        if source[j + 3] != 0 or (source[j] | source[j + 1] | source[j + 2]) != 0:
                            total[0] += source[j]
                            total[1] += source[j + 1]
                            total[2] += source[j + 2]
                            count += 1
                if count:
                    px[i] = (total[0] + count // 2) // count
                    px[i + 1] = (total[1] + count // 2) // count
                    px[i + 2] = (total[2] + count // 2) // count
    return px


def _shelf_pack(sprites, width):
    """Places sprites (tallest first) left to right in rows; returns the height used or None."""
    x = y = shelf = 0
    for s in sprites:
        w, h = s.width + 2 * PADDING, s.height + 2 * PADDING
        if w > width:
            return None
        if x + w > width:
            y += shelf
            x = shelf = 0
        s.x, s.y = x + PADDING, y + PADDING
        x += w
        shelf = max(shelf, h)
    return y + shelf


def _power_of_two(n):
    p = 1
    while p < n:
        p *= 2
    return p


def pack(sprites):
    """Chooses the smallest power-of-two atlas (squarer on ties) that holds every sprite."""
    order = sorted(sprites, key=lambda s: (-s.height, -s.width, s.name))
    best = None
    width = 64
    while width <= MAX_SIDE:
        used = _shelf_pack(order, width)
        if used is not None and used <= MAX_SIDE:
            height = _power_of_two(used)
            key = (width * height, max(width, height), width)
            if best is None or key < best[0]:
                best = (key, width, height)
        width *= 2
    if best is None:
        raise SystemExit("sprites do not fit in %d x %d" % (MAX_SIDE, MAX_SIDE))
    _, width, height = best
    _shelf_pack(order, width)
    return width, height


def compose(sprites, width, height):
    """The atlas pixels: each sprite with its edge pixels repeated into the padding around it."""
    stride = width * 4
    image = bytearray(stride * height)
    for s in sprites:
        row_bytes = s.width * 4
        rows = []
        for sy in range(s.height):
            row = s.pixels[sy * row_bytes:(sy + 1) * row_bytes]
            rows.append(bytes(row[:4]) * PADDING + bytes(row) + bytes(row[-4:]) * PADDING)
        for py in range(-PADDING, s.height + PADDING):
            row = rows[min(max(py, 0), s.height - 1)]
            start = (s.y + py) * stride + (s.x - PADDING) * 4
            image[start:start + len(row)] = row
    return image


def write_atlas(name, sprites, folder):
    names = [s.name for s in sprites]
    if len(set(names)) != len(names):
        raise SystemExit("%s: sprite names repeat" % name)
    width, height = pack(sprites)
    pixels = compose(sprites, width, height)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(encode_rgba(width, height, pixels))
    lines = []
    for s in sorted(sprites, key=lambda s: s.name):
        lines.append(json.dumps({"name": s.name, "x": s.x, "y": s.y, "w": s.width, "h": s.height,
                                 "border": list(s.border)}))
    text = ('{"atlas": %s, "width": %d, "height": %d, "padding": %d,\n "sprites": [\n  %s\n ]}\n' %
            (json.dumps(name), width, height, PADDING, ",\n  ".join(lines)))
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return width, height
