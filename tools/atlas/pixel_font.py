"""5x7 block letters, drawn as shapes so they take outlines and anti-aliased corners."""
import math

from canvas import Shape
from glyphs import GLYPHS

GLYPH_W, GLYPH_H = 5, 7


def text_size(text, cell):
    """Width and height in pixels of `text` with one empty column between letters."""
    return (len(text) * (GLYPH_W + 1) - 1) * cell, GLYPH_H * cell


def text_shape(text, left, top, cell):
    """The set cells of `text` as one shape. A pixel looks only at the cells around it: inside a set cell
    the distance is to the nearest clear cell, outside it is to the nearest set one."""
    left, top = round(left), round(top)
    columns = len(text) * (GLYPH_W + 1) - 1
    on = set()
    for n, letter in enumerate(text):
        for gy, row in enumerate(GLYPHS[letter]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    on.add((n * (GLYPH_W + 1) + gx, gy))
    far = float(cell)

    def dist(x, y):
        u, v = (x - left) / cell, (y - top) / cell
        cx, cy = int(math.floor(u)), int(math.floor(v))
        inside = (cx, cy) in on
        best = far
        for j in (cy - 1, cy, cy + 1):
            for i in (cx - 1, cx, cx + 1):
                if ((i, j) in on) == inside:
                    continue
                qx = abs(u - i - 0.5) - 0.5
                qy = abs(v - j - 0.5) - 0.5
                if qx > 0.0:
                    d = math.hypot(qx, qy) if qy > 0.0 else qx
                else:
                    d = qy if qy > 0.0 else 0.0
                d *= cell
                if d < best:
                    best = d
        return -best if inside else best

    return Shape(dist, (left, top, left + columns * cell, top + GLYPH_H * cell)).cached()


def centred_text(text, cx, cy, cell):
    w, h = text_size(text, cell)
    return text_shape(text, cx - w * 0.5, cy - h * 0.5, cell)
