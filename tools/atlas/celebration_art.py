#!/usr/bin/env python3
"""The reward celebration's art: the striped backdrop that turns behind the boxes and the sparkle its
cloner copies round it (both in the Menu atlas), and the golden ray glow behind a revealed prize, a
texture of its own in assets/Resources/Textures/Celebration/ that its additive quad is drawn with.

Standard library only and deterministic. Usage: celebration_art.py [--check] (writes or checks the
textures; the sprites are written with the Menu atlas by make_atlases.py).
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from canvas import Canvas, circle, polygon, rgb, rgrad, star  # noqa: E402
from packer import Sprite  # noqa: E402
import png_io  # noqa: E402

FOLDER = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Textures", "Celebration"))
GLOW_NAME = "GlowRays.png"

STRIPE_DEEP = rgb(30, 74, 168)
STRIPE_LIGHT = rgb(74, 146, 238)
STRIPES = 18
SPARKLE = rgb(255, 246, 200)
RAY = rgb(255, 214, 110)


def wedge(cx, cy, radius, start, width):
    """A pie slice from angle `start` (radians, clockwise from 12 o'clock) over `width`."""
    far = radius * 1.5
    points = [(cx, cy)]
    for k in range(5):
        ang = start + width * k / 4
        points.append((cx + far * math.sin(ang), cy - far * math.cos(ang)))
    return polygon(points) & circle(cx, cy, radius)


def stripes():
    """A round sunburst: deep blue, with lighter wedges that fade out towards the rim."""
    size = 256
    c = Canvas(size, size)
    mid = size / 2
    radius = mid - 2
    c.fill(circle(mid, mid, radius), STRIPE_DEEP)
    paint = rgrad(mid, mid, radius, STRIPE_LIGHT, (STRIPE_LIGHT[0], STRIPE_LIGHT[1], STRIPE_LIGHT[2], 0.35))
    step = 2 * math.pi / STRIPES
    for i in range(0, STRIPES, 2):
        c.fill(wedge(mid, mid, radius, i * step, step), paint)
    return c


def sparkle():
    """A four-pointed twinkle with a soft core."""
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 10), rgrad(32, 32, 10, SPARKLE, (SPARKLE[0], SPARKLE[1], SPARKLE[2], 0.0)), soft=4)
    c.fill(star(32, 32, 30, 6, points=4), SPARKLE)
    return c


def glow_rays():
    """Twelve soft golden rays round a bright middle, fading to nothing at the rim, on a clear ground."""
    size = 128
    mid = size / 2
    c = Canvas(size, size)
    fade = rgrad(mid, mid, mid, RAY, (RAY[0], RAY[1], RAY[2], 0.0))
    rays = 12
    step = 2 * math.pi / rays
    for i in range(rays):
        c.fill(wedge(mid, mid, mid - 1, i * step - step * 0.2, step * 0.4), fade, soft=2)
    c.fill(circle(mid, mid, mid * 0.45), rgrad(mid, mid, mid * 0.45, rgb(255, 250, 220), RAY[:3] + (0.0,)),
           soft=3)
    return c


def sprites():
    return [
        Sprite("celebration_stripes", stripes()),
        Sprite("celebration_sparkle", sparkle()),
    ]


def write(folder=FOLDER, check=False):
    """Writes the textures into `folder`; with `check` only reports whether the files there are current."""
    glow = glow_rays()
    data = png_io.encode_rgba(glow.width, glow.height, glow.rgba_bytes())
    return png_io.write_png(os.path.join(folder, GLOW_NAME), data, check, os.path.basename(__file__))


if __name__ == "__main__":
    sys.exit(0 if write(check="--check" in sys.argv[1:]) else 1)
