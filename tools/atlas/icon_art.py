"""The Icons atlas: currencies, shop packs, power-ups, mystery boxes, medals, runner symbols and portraits."""
import colorsys
import math

from canvas import (Canvas, arc, circle, ellipse, polygon, rgb, rgrad, rounded_rect, segment, shade,
                    star, union, vgrad)
from packer import Sprite
from pixel_font import centred_text
from sources import runners, upgrade_icon_names

SIZE = 96
WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)
INK = rgb(36, 24, 20)
GOLD = rgb(255, 206, 60)
GEM = rgb(60, 200, 255)


# --- currencies ---------------------------------------------------------------------------------------

def coin(c, cx, cy, r):
    face = circle(cx, cy, r)
    c.fill(face.grown(1.5), rgb(120, 70, 0))
    c.fill(face, rgb(214, 138, 16))
    c.fill(circle(cx, cy - r * 0.06, r * 0.9), vgrad(cy - r, cy + r, rgb(255, 236, 120), rgb(240, 164, 24)))
    c.fill(circle(cx, cy, r * 0.66), rgb(222, 146, 20))
    c.fill(circle(cx, cy + r * 0.04, r * 0.6), vgrad(cy - r, cy + r, rgb(255, 214, 80), rgb(255, 190, 40)))
    emblem = star(cx, cy + r * 0.02, r * 0.42, r * 0.19)
    c.fill(emblem.moved(0, r * 0.05), rgb(190, 112, 8))
    c.fill(emblem, rgb(255, 244, 170))
    c.fill(arc(cx, cy, r * 0.78, r * 0.12, -1.2, -0.3), WHITE, alpha=0.7)


def coin_edge(c, cx, cy, rx, ry, thick):
    """A coin seen from the side, lying flat: an edge band below an elliptic top face."""
    c.fill(ellipse(cx, cy + thick, rx, ry).grown(1.2) | rounded_rect(cx - rx - 1.2, cy, cx + rx + 1.2,
                                                                       cy + thick), rgb(120, 70, 0))
    c.fill(ellipse(cx, cy + thick, rx, ry) | rounded_rect(cx - rx, cy, cx + rx, cy + thick),
           rgb(214, 138, 16))
    c.fill(ellipse(cx, cy, rx, ry), vgrad(cy - ry, cy + ry, rgb(255, 236, 120), rgb(240, 170, 30)))
    c.fill(ellipse(cx, cy, rx * 0.62, ry * 0.6), rgb(230, 156, 24), alpha=0.6)


def coin_stack(c, cx, bottom, count, rx=18.0):
    for i in range(count):
        coin_edge(c, cx, bottom - 7 - i * 6, rx, rx * 0.42, 6)


def sparkle(c, cx, cy, r, alpha=1.0):
    c.fill(star(cx, cy, r, r * 0.22, 4), WHITE, alpha=alpha)


def gem(c, cx, cy, w, color=GEM):
    """A cut gem: a crown above a pointed pavilion, its facets lit from the top left."""
    h = w * 0.95
    top, girdle, tip = cy - h * 0.42, cy - h * 0.12, cy + h * 0.5
    x0, x1 = cx - w * 0.5, cx + w * 0.5
    t0, t1 = cx - w * 0.28, cx + w * 0.28
    outline = polygon([(t0, top), (t1, top), (x1, girdle), (cx, tip), (x0, girdle)])
    c.fill(outline.grown(1.8), shade(color, -0.7))
    c.fill(outline, shade(color, -0.1))
    c.fill(polygon([(t0, top), (t1, top), (cx + w * 0.18, girdle), (cx - w * 0.18, girdle)]), shade(color, 0.45))
    c.fill(polygon([(x0, girdle), (t0, top), (cx - w * 0.18, girdle)]), shade(color, 0.2))
    c.fill(polygon([(x1, girdle), (t1, top), (cx + w * 0.18, girdle)]), shade(color, -0.25))
    c.fill(polygon([(x0, girdle), (cx - w * 0.18, girdle), (cx, tip)]), shade(color, 0.05))
    c.fill(polygon([(cx + w * 0.18, girdle), (x1, girdle), (cx, tip)]), shade(color, -0.45))
    c.fill(polygon([(cx - w * 0.18, girdle), (cx + w * 0.18, girdle), (cx, tip)]), shade(color, -0.15))
    sparkle(c, t0 + w * 0.06, top + h * 0.08, w * 0.16)


def sack(c, color):
    body = ellipse(48, 62, 32, 28) | polygon([(32, 40), (64, 40), (74, 60), (22, 60)])
    neck = rounded_rect(36, 22, 60, 34, 5)
    c.shadow(body, dy=3, blur=3)
    c.fill((body | neck).grown(2), INK)
    c.fill(body, vgrad(36, 90, shade(color, 0.25), shade(color, -0.25)))
    c.fill(neck, shade(color, 0.1))
    c.fill(rounded_rect(33, 33, 63, 39, 3), rgb(150, 40, 30))
    c.fill(ellipse(36, 58, 7, 12), WHITE, soft=6.0, alpha=0.45)


def chest(c, open_lid):
    base = rounded_rect(12, 50, 84, 88, 6)
    c.shadow(base, dy=3, blur=3)
    if open_lid:
        lid = polygon([(14, 50), (82, 50), (76, 28), (20, 28)])
        c.fill(lid.grown(2), INK)
        c.fill(lid, vgrad(28, 50, rgb(120, 62, 24), rgb(170, 92, 36)))
    c.fill(base.grown(2), INK)
    c.fill(base, vgrad(50, 88, rgb(190, 106, 42), rgb(120, 62, 24)))
    for x in (20, 70):
        c.fill(rounded_rect(x, 50, x + 6, 88, 1), rgb(236, 184, 60))
    c.fill(rounded_rect(12, 50, 84, 56, 2), rgb(236, 184, 60))
    c.fill(rounded_rect(42, 56, 54, 68, 3), rgb(250, 214, 90))
    c.fill(circle(48, 61, 2.2), INK)


def crate(c):
    box = rounded_rect(10, 44, 86, 88, 4)
    c.shadow(box, dy=3, blur=3)
    c.fill(box.grown(2), INK)
    c.fill(box, vgrad(44, 88, rgb(214, 160, 96), rgb(164, 110, 56)))
    for y in (56, 70):
        c.fill(rounded_rect(10, y, 86, y + 1.5), rgb(120, 76, 36), alpha=0.6)
    c.fill(segment(16, 50, 80, 82, 3), rgb(186, 130, 70))
    c.fill(rounded_rect(10, 44, 86, 50, 2), rgb(236, 190, 130), alpha=0.7)


def coins_icon(kind):
    c = Canvas(SIZE, SIZE)
    if kind == "coins2":
        coin(c, 38, 40, 24)
        coin(c, 58, 58, 26)
    elif kind == "jinbi":
        coin_stack(c, 48, 86, 5, 22)
        coin(c, 48, 30, 16)
    elif kind == "jinbi1":
        coin_stack(c, 30, 80, 4)
        coin_stack(c, 66, 80, 6)
        coin_stack(c, 48, 86, 2)
        coin(c, 30, 38, 14)
    elif kind == "jinbi2":
        sack(c, rgb(200, 150, 80))
        coin(c, 48, 64, 14)
        coin(c, 70, 80, 12)
    elif kind == "jinbi3":
        chest(c, True)
        for cx, cy in ((28, 46), (44, 40), (60, 44), (74, 48), (36, 52), (52, 50), (66, 54)):
            coin(c, cx, cy, 10)
        chest_front = Canvas(SIZE, SIZE)
        chest(chest_front, False)
        _over(c, chest_front, 48)
        sparkle(c, 76, 26, 9)
    return c


def gems_icon(kind):
    c = Canvas(SIZE, SIZE)
    if kind == "diamond":
        gem(c, 48, 50, 72)
    elif kind == "diamond1":
        gem(c, 30, 58, 38)
        gem(c, 66, 58, 38)
        gem(c, 48, 44, 44)
    elif kind == "diamond2":
        for cx, cy, w in ((22, 70, 30), (48, 72, 32), (74, 70, 30), (34, 50, 32), (62, 50, 32), (48, 30, 34)):
            gem(c, cx, cy, w)
    elif kind == "diamond3":
        sack(c, rgb(110, 120, 200))
        gem(c, 40, 60, 26)
        gem(c, 60, 66, 24)
        gem(c, 48, 22, 24)
    elif kind == "diamond4":
        for cx, cy, w in ((26, 40, 26), (46, 34, 28), (68, 40, 26), (36, 48, 24), (58, 48, 24)):
            gem(c, cx, cy, w)
        crate(c)
        sparkle(c, 80, 22, 8)
    return c


def _over(dst, src, from_row):
    """Copies the drawn rows of `src` at and below `from_row` over `dst`."""
    for y in range(from_row, src.height):
        for x in range(src.width):
            i = y * src.width + x
            sa = src.a[i]
            if sa <= 0.0:
                continue
            da = dst.a[i]
            keep = da * (1.0 - sa)
            oa = sa + keep
            dst.r[i] = (src.r[i] * sa + dst.r[i] * keep) / oa
            dst.g[i] = (src.g[i] * sa + dst.g[i] * keep) / oa
            dst.b[i] = (src.b[i] * sa + dst.b[i] * keep) / oa
            dst.a[i] = oa


# --- power-ups ----------------------------------------------------------------------------------------

def badge(c, color):
    disc = circle(48, 48, 42)
    c.shadow(disc, dy=3, blur=3, alpha=0.4)
    c.fill(disc, shade(color, -0.5))
    c.fill(circle(48, 48, 39), vgrad(9, 87, shade(color, 0.3), shade(color, -0.15)))
    c.fill(ellipse(48, 28, 28, 15) & circle(48, 48, 38), WHITE, soft=4.0, alpha=0.3)


def outlined(c, shape, paint, width=2.5):
    c.fill(shape.grown(width), INK)
    c.fill(shape, paint)


def helmet(c):
    dome = circle(48, 54, 26) & rounded_rect(10, 20, 86, 60)
    outlined(c, dome | rounded_rect(18, 56, 80, 64, 3), vgrad(28, 64, rgb(255, 90, 70), rgb(190, 20, 20)))
    c.fill(rounded_rect(44, 28, 52, 58, 3), WHITE, alpha=0.9)
    outlined(c, rounded_rect(48, 46, 80, 58, 5), vgrad(46, 58, rgb(120, 220, 255), rgb(30, 120, 200)), 2)
    c.fill(ellipse(36, 38, 6, 9), WHITE, soft=3.0, alpha=0.6)


def jetpack(c):
    flame = lambda x: polygon([(x - 7, 66), (x + 7, 66), (x, 88)])  # noqa: E731
    for x in (36, 60):
        c.fill(flame(x).grown(2), rgb(255, 120, 20))
        c.fill(flame(x), rgb(255, 230, 90))
    for x in (36, 60):
        outlined(c, rounded_rect(x - 11, 20, x + 11, 68, 10), vgrad(20, 68, rgb(230, 236, 244), rgb(140, 150, 170)))
        c.fill(rounded_rect(x - 11, 34, x + 11, 40), rgb(220, 40, 40))
        c.fill(rounded_rect(x - 7, 24, x - 3, 60, 2), WHITE, alpha=0.6)


def magnet(c):
    horseshoe = arc(48, 44, 20, 16, -math.pi * 0.5, math.pi * 0.5) | rounded_rect(20, 44, 36, 74) | \
        rounded_rect(60, 44, 76, 74)
    outlined(c, horseshoe, vgrad(16, 74, rgb(255, 86, 70), rgb(190, 20, 30)))
    for x in (20, 60):
        c.fill(rounded_rect(x, 62, x + 16, 74), vgrad(62, 74, rgb(244, 246, 250), rgb(160, 170, 186)))
    c.fill(arc(48, 44, 20, 4, -math.pi * 0.45, -math.pi * 0.1), WHITE, alpha=0.55)


def multiplier(c):
    """"x2" in round strokes."""
    x = segment(20, 40, 40, 64, 5) | segment(40, 40, 20, 64, 5)
    two = arc(62, 38, 11, 9, -math.pi * 0.45, math.pi * 0.55) | segment(72.9, 39.7, 52, 64, 4.5) | \
        segment(52, 64, 76, 64, 4.5)
    text = (x | two).cached()
    c.fill(text.grown(3).moved(0, 2), BLACK, soft=2.0, alpha=0.4)
    c.fill(text.grown(3), INK)
    c.fill(text, vgrad(24, 70, rgb(255, 250, 180), rgb(255, 190, 30)))


def rocket(c, mega):
    flame = polygon([(38, 64), (58, 64), (48, 92 if mega else 84)])
    c.fill(flame.grown(3), rgb(255, 110, 20), alpha=0.9)
    c.fill(flame, rgb(255, 232, 100))
    fins = polygon([(30, 66), (38, 46), (58, 46), (66, 66)])
    outlined(c, fins, rgb(210, 30, 40))
    body = polygon([(48, 8), (60, 26), (60, 64), (36, 64), (36, 26)])
    outlined(c, body, vgrad(8, 64, WHITE, rgb(190, 198, 214)))
    c.fill(circle(48, 36, 7), INK)
    c.fill(circle(48, 36, 5), vgrad(31, 41, rgb(130, 220, 255), rgb(30, 120, 200)))
    c.fill(polygon([(48, 8), (60, 26), (36, 26)]), rgb(220, 40, 50))
    if mega:
        for dx in (-26, 26):
            sparkle(c, 48 + dx, 30, 9)


def score_booster(c):
    outlined(c, star(48, 50, 34, 15), vgrad(16, 84, rgb(255, 244, 150), rgb(250, 170, 20)))
    up = polygon([(48, 30), (62, 46), (54, 46), (54, 64), (42, 64), (42, 46), (34, 46)])
    outlined(c, up, rgb(60, 170, 40), 1.8)


def box(c, cx, cy, w, body, ribbon, mark=True):
    half = w * 0.5
    front = rounded_rect(cx - half, cy - half * 0.55, cx + half, cy + half, w * 0.08)
    lid = rounded_rect(cx - half - w * 0.06, cy - half * 0.9, cx + half + w * 0.06, cy - half * 0.45, w * 0.06)
    c.shadow(front, dy=3, blur=3)
    c.fill((front | lid).grown(2), INK)
    c.fill(front, vgrad(cy - half, cy + half, shade(body, 0.15), shade(body, -0.3)))
    c.fill(lid, vgrad(cy - half, cy - half * 0.45, shade(body, 0.35), body))
    strip = rounded_rect(cx - w * 0.08, cy - half * 0.9, cx + w * 0.08, cy + half)
    c.fill(strip, ribbon)
    bow = ellipse(cx - w * 0.16, cy - half * 1.02, w * 0.15, w * 0.09) | ellipse(cx + w * 0.16, cy - half * 1.02,
                                                                                w * 0.15, w * 0.09)
    c.fill(bow.grown(1.6), INK)
    c.fill(bow, shade(ribbon, 0.15))
    if mark:
        q = centred_text("?", cx + w * 0.26, cy + half * 0.2, max(2, int(w * 0.055)))
        c.fill(q.grown(1.5), INK)
        c.fill(q, WHITE)


def skip(c, number):
    chevrons = union(polygon([(x, 28), (x + 20, 48), (x, 68), (x, 58), (x + 10, 48), (x, 38)])
                     for x in (20, 40))
    outlined(c, chevrons, WHITE)
    digit = centred_text(str(number), 70, 68, 3)
    c.fill(circle(70, 68, 14), INK)
    c.fill(circle(70, 68, 12), rgb(255, 200, 40))
    c.fill(digit, INK)


def spring_shoe(c):
    for y in range(62, 84, 6):
        c.fill(segment(34, y, 62, y + 3, 2.5), INK)
        c.fill(segment(34, y, 62, y + 3, 1.4), rgb(220, 226, 236))
    shoe = (rounded_rect(18, 40, 80, 62, 10) | rounded_rect(18, 22, 46, 52, 8))
    outlined(c, shoe, vgrad(22, 62, rgb(120, 230, 255), rgb(20, 130, 220)))
    c.fill(rounded_rect(16, 56, 82, 64, 4), WHITE)
    c.fill(segment(26, 34, 40, 34, 1.6) | segment(28, 42, 44, 42, 1.6), WHITE)


def powerup_icon(name):
    c = Canvas(SIZE, SIZE)
    looks = {
        "powerup_helmet": (rgb(90, 150, 230), helmet),
        "powerup_jetpack": (rgb(250, 150, 40), jetpack),
        "powerup_magnet": (rgb(120, 80, 200), magnet),
        "powerup_multiplier": (rgb(220, 60, 140), multiplier),
        "powerup_headstart": (rgb(40, 170, 210), lambda c: rocket(c, False)),
        "powerup_megaheadstart": (rgb(230, 60, 50), lambda c: rocket(c, True)),
        "powerup_scorebooster": (rgb(60, 120, 220), score_booster),
        "powerup_mysterybox": (rgb(250, 190, 40), lambda c: box(c, 48, 54, 48, rgb(130, 70, 200),
                                                                 rgb(255, 210, 60))),
        "powerup_key": (rgb(40, 90, 190), lambda c: gem(c, 48, 50, 56)),
        "powerup_springshoes": (rgb(110, 200, 70), spring_shoe),
    }
    if name.startswith("powerup_skip") and name[-1].isdigit():
        color, draw = rgb(50, 170, 120), (lambda c: skip(c, int(name[-1])))
    elif name in looks:
        color, draw = looks[name]
    else:
        # A new power-up gets a plain badge with a question mark until it has art of its own.
        color, draw = rgb(150, 150, 160), (lambda c: c.fill(centred_text("?", 48, 48, 6), WHITE))
    badge(c, color)
    draw(c)
    return c


# --- boxes and medals ---------------------------------------------------------------------------------

MYSTERY_BOXES = (
    ("mysterybox_normal", rgb(130, 70, 200), rgb(255, 210, 60), 64),
    ("mysterybox_super", rgb(250, 190, 40), rgb(220, 40, 60), 70),
    ("mysterybox_mini", rgb(60, 170, 90), rgb(250, 250, 250), 50),
)


def mystery_box(body, ribbon, width, shine):
    c = Canvas(SIZE, SIZE)
    if shine:
        c.fill(circle(48, 50, 46), lambda x, y: (1.0, 0.95, 0.6, max(0.0, 0.7 - math.hypot(x - 48, y - 50) / 66)))
    box(c, 48, 56, width, body, ribbon)
    if shine:
        sparkle(c, 16, 24, 9)
        sparkle(c, 82, 30, 7)
    return c


MEDALS = (("icon_gold", rgb(255, 200, 40)), ("icon_silver", rgb(200, 208, 220)), ("icon_bronze", rgb(214, 130, 60)))


def medal(color):
    c = Canvas(SIZE, SIZE)
    for points, ribbon in (([(22, 4), (40, 4), (56, 46), (40, 52)], rgb(40, 90, 200)),
                           ([(74, 4), (56, 4), (40, 46), (56, 52)], rgb(220, 50, 50))):
        shape = polygon(points)
        c.fill(shape.grown(1.5), INK)
        c.fill(shape, ribbon)
    disc = circle(48, 62, 28)
    c.shadow(disc, dy=3, blur=3)
    c.fill(disc.grown(2), INK)
    c.fill(disc, shade(color, -0.35))
    c.fill(circle(48, 62, 23), vgrad(36, 88, shade(color, 0.45), shade(color, -0.1)))
    emblem = star(48, 63, 15, 6.5)
    c.fill(emblem.moved(0, 1.5), shade(color, -0.45))
    c.fill(emblem, shade(color, 0.55))
    c.fill(arc(48, 62, 19, 3, -1.3, -0.3), WHITE, alpha=0.7)
    return c


# --- runners ------------------------------------------------------------------------------------------

def runner_color(index):
    """A hue of its own for each runner, stepped by the golden angle along the display order."""
    r, g, b = colorsys.hsv_to_rgb((0.58 + index * 0.618034) % 1.0, 0.62, 0.92)
    return (r, g, b, 1.0)


def _heart(cx, cy, s):
    return circle(cx - s * 0.5, cy - s * 0.2, s * 0.55) | circle(cx + s * 0.5, cy - s * 0.2, s * 0.55) | \
        polygon([(cx - s * 1.02, cy), (cx + s * 1.02, cy), (cx, cy + s * 1.15)])


EMBLEMS = (
    lambda: star(48, 50, 26, 11),
    lambda: _heart(48, 46, 20),
    lambda: polygon([(54, 18), (30, 54), (46, 54), (40, 80), (66, 40), (50, 40), (58, 18)]),
    lambda: polygon([(22, 66), (22, 32), (35, 48), (48, 26), (61, 48), (74, 32), (74, 66)]),
    lambda: ellipse(48, 54, 18, 24) | polygon([(48, 16), (62, 42), (34, 42)]),
    lambda: circle(40, 66, 10) | rounded_rect(45, 24, 51, 66) | polygon([(45, 24), (68, 32), (68, 42), (51, 36)]),
)


def runner_symbol(index):
    c = Canvas(SIZE, SIZE)
    color = runner_color(index)
    token = regular_polygon_token()
    c.shadow(token, dy=3, blur=3)
    c.fill(token, shade(color, -0.55))
    c.fill(token.grown(-4), rgrad(40, 34, 50, shade(color, 0.35), shade(color, -0.2)))
    emblem = EMBLEMS[index % len(EMBLEMS)]()
    c.fill(emblem.grown(2.5), shade(color, -0.6))
    c.fill(emblem, vgrad(16, 80, WHITE, rgb(230, 234, 244)))
    c.fill(ellipse(48, 26, 24, 10), WHITE, soft=5.0, alpha=0.3)
    return c


def regular_polygon_token():
    points = [(48 + 42 * math.sin(math.pi / 3 * i + math.pi / 6), 48 - 42 * math.cos(math.pi / 3 * i + math.pi / 6))
              for i in range(6)]
    return polygon(points)


def portrait(index, key):
    """A stand-in portrait: a head and shoulders against the runner's colour, the initial on the shirt."""
    c = Canvas(SIZE, SIZE)
    color = runner_color(index)
    frame = rounded_rect(2, 2, 94, 94, 14)
    c.fill(frame, shade(color, -0.5))
    c.fill(rounded_rect(5, 5, 91, 91, 11), rgrad(48, 30, 80, shade(color, 0.45), shade(color, -0.1)))
    clip = rounded_rect(5, 5, 91, 91, 11)
    body = ellipse(48, 96, 36, 30) & clip
    c.fill(body, shade(color, -0.35))
    c.fill(rounded_rect(42, 52, 54, 68, 5), rgb(236, 190, 150))
    head = circle(48, 40, 18)
    c.fill(head.grown(1.5), rgb(120, 76, 50))
    c.fill(head, rgrad(42, 34, 22, rgb(255, 222, 190), rgb(226, 170, 130)))
    c.fill(circle(48, 32, 19) & rounded_rect(20, 10, 76, 34), shade(color, -0.65))
    initial = centred_text(key[:1].upper(), 48, 82, 2)
    c.fill(initial.grown(1.2), shade(color, -0.7))
    c.fill(initial, WHITE)
    return c


# --- the atlas ----------------------------------------------------------------------------------------

def sprites():
    out = [Sprite(name, coins_icon(name)) for name in ("coins2", "jinbi", "jinbi1", "jinbi2", "jinbi3")]
    out += [Sprite(name, gems_icon(name)) for name in ("diamond", "diamond1", "diamond2", "diamond3", "diamond4")]
    out += [Sprite(name, powerup_icon(name)) for name in upgrade_icon_names()]
    out += [Sprite(name, mystery_box(body, ribbon, width, name.endswith("super")))
            for name, body, ribbon, width in MYSTERY_BOXES]
    out += [Sprite(name, medal(color)) for name, color in MEDALS]
    for index, (key, symbol) in enumerate(runners()):
        if symbol:
            out.append(Sprite(symbol, runner_symbol(index)))
        out.append(Sprite("portrait_" + key, portrait(index, key)))
    return out
