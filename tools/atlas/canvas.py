"""A floating-point RGBA canvas that paints signed-distance shapes with anti-aliased edges.

Coordinates are pixels, origin top-left, y down; a pixel's centre is at (x + 0.5, y + 0.5). A shape is a
signed distance (negative inside) plus a bounding box, so painting only visits the pixels it can touch.
Colours are (r, g, b, a) floats in 0..1, kept as straight (not premultiplied) alpha.
"""
import math


def rgb(r, g, b, a=255):
    return (r / 255.0, g / 255.0, b / 255.0, a / 255.0)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(color, amount):
    """Lighter towards white for amount > 0, darker towards black for amount < 0; alpha kept."""
    target = (1.0, 1.0, 1.0) if amount > 0 else (0.0, 0.0, 0.0)
    t = abs(amount)
    return tuple(c + (g - c) * t for c, g in zip(color[:3], target)) + (color[3],)


def with_alpha(color, alpha):
    return color[:3] + (alpha,)


class Shape:
    def __init__(self, dist, box):
        self.dist = dist
        self.box = box  # (x0, y0, x1, y1)

    def grown(self, r):
        d = self.dist
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def moved(self, dx, dy):
        d = self.dist
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def cached(self):
        """The same shape remembering its distances: for shapes painted several times (outline, fill)."""
        d = self.dist
        memo = {}

        def dist(x, y):
            key = (x, y)
            v = memo.get(key)
            if v is None:
                v = memo[key] = d(x, y)
            return v

        return Shape(dist, self.box)

    def __or__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _union(self.box, other.box))

    def __and__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _intersection(self.box, other.box))

    def __sub__(self, other):
        a, b = self.dist, other.dist
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)


def _union(p, q):
    return (min(p[0], q[0]), min(p[1], q[1]), max(p[2], q[2]), max(p[3], q[3]))


def _intersection(p, q):
    return (max(p[0], q[0]), max(p[1], q[1]), min(p[2], q[2]), min(p[3], q[3]))


def union(shapes):
    shapes = list(shapes)
    out = shapes[0]
    for s in shapes[1:]:
        out = out | s
    return out


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)

    def dist(x, y):
        return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k

    return Shape(dist, (cx - rx, cy - ry, cx + rx, cy + ry))


def rounded_rect(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r

    def dist(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        if qx > 0.0:
            return (math.hypot(qx, qy) if qy > 0.0 else qx) - r
        if qy > 0.0:
            return qy - r
        return (qx if qx > qy else qy) - r

    return Shape(dist, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def dist(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / length2
        t = 0.0 if t < 0 else (1.0 if t > 1 else t)
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - r

    return Shape(dist, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    return union(segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1))


def polygon(points):
    pts = list(points)
    edges = [(pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts))]

    def dist(x, y):
        best = float("inf")
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) / (ex * ex + ey * ey)
            t = 0.0 if t < 0 else (1.0 if t > 1 else t)
            d = (wx - ex * t) ** 2 + (wy - ey * t) ** 2
            if d < best:
                best = d
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def regular_polygon(cx, cy, r, sides, rotation=0.0):
    return polygon([(cx + r * math.sin(rotation + 2 * math.pi * i / sides),
                     cy - r * math.cos(rotation + 2 * math.pi * i / sides)) for i in range(sides)])


def star(cx, cy, r_out, r_in, points=5, rotation=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        ang = rotation + math.pi * i / points
        pts.append((cx + r * math.sin(ang), cy - r * math.cos(ang)))
    return polygon(pts)


def ring(cx, cy, r, width):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width * 0.5,
                 (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def arc(cx, cy, r, width, start, end):
    """Part of a ring from angle `start` to `end` (radians, clockwise from 12 o'clock), round caps."""
    sx, sy = cx + r * math.sin(start), cy - r * math.cos(start)
    ex, ey = cx + r * math.sin(end), cy - r * math.cos(end)
    half = width * 0.5

    def dist(x, y):
        ang = math.atan2(x - cx, -(y - cy))
        if ang < start:
            ang += 2 * math.pi
        if start <= ang <= end:
            return abs(math.hypot(x - cx, y - cy) - r) - half
        return min(math.hypot(x - sx, y - sy), math.hypot(x - ex, y - ey)) - half

    return Shape(dist, (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def vgrad(y0, y1, c0, c1):
    span = (y1 - y0) or 1.0

    def paint(x, y):
        t = (y - y0) / span
        return mix(c0, c1, 0.0 if t < 0 else (1.0 if t > 1 else t))

    return paint


def hgrad(x0, x1, c0, c1):
    span = (x1 - x0) or 1.0

    def paint(x, y):
        t = (x - x0) / span
        return mix(c0, c1, 0.0 if t < 0 else (1.0 if t > 1 else t))

    return paint


def rgrad(cx, cy, r, c0, c1):
    def paint(x, y):
        t = math.hypot(x - cx, y - cy) / r
        return mix(c0, c1, 1.0 if t > 1 else t)

    return paint


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        n = width * height
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def fill(self, shape, paint, soft=1.0, alpha=1.0):
        """Paints `shape` over what is there; `soft` is the edge width in pixels (1 = crisp anti-aliasing)."""
        x0, y0, x1, y1 = shape.box
        pad = soft + 1.0
        xa, xb = max(0, int(math.floor(x0 - pad))), min(self.width, int(math.ceil(x1 + pad)))
        ya, yb = max(0, int(math.floor(y0 - pad))), min(self.height, int(math.ceil(y1 + pad)))
        dist = shape.dist
        solid = None if callable(paint) else paint
        r, g, b, a = self.r, self.g, self.b, self.a
        inv_soft = 1.0 / soft
        for y in range(ya, yb):
            py = y + 0.5
            row = y * self.width
            for x in range(xa, xb):
                px = x + 0.5
                cover = 0.5 - dist(px, py) * inv_soft
                if cover <= 0.0:
                    continue
                if cover > 1.0:
                    cover = 1.0
                cr, cg, cb, ca = solid or paint(px, py)
                sa = ca * cover * alpha
                if sa <= 0.0:
                    continue
                i = row + x
                da = a[i]
                keep = da * (1.0 - sa)
                oa = sa + keep
                r[i] = (cr * sa + r[i] * keep) / oa
                g[i] = (cg * sa + g[i] * keep) / oa
                b[i] = (cb * sa + b[i] * keep) / oa
                a[i] = oa

    def shadow(self, shape, dx=0.0, dy=2.0, blur=3.0, alpha=0.35):
        self.fill(shape.moved(dx, dy), (0.0, 0.0, 0.0, 1.0), soft=blur, alpha=alpha)

    def rgba_bytes(self):
        """Rows top first, 4 bytes a pixel."""
        out = bytearray(self.width * self.height * 4)
        for i in range(self.width * self.height):
            out[4 * i] = _byte(self.r[i])
            out[4 * i + 1] = _byte(self.g[i])
            out[4 * i + 2] = _byte(self.b[i])
            out[4 * i + 3] = _byte(self.a[i])
        return out


def _byte(v):
    if v <= 0.0:
        return 0
    if v >= 1.0:
        return 255
    return int(v * 255.0 + 0.5)
