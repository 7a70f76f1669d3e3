#!/usr/bin/env python3
"""Draws the jetpack clouds' strip into assets/Resources/Textures/CloudStrip.png: soft white puffs along a
band that tiles sideways (the clouds scroll it), fading out towards the top and bottom edges.

Standard library only and deterministic. Usage: make_cloud_strip.py [--check]
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atlas"))

import png_io  # noqa: E402

WIDTH, HEIGHT = 256, 64
PATH = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Textures", "CloudStrip.png"))


def puffs():
    rng = random.Random("CloudStrip")
    return [(rng.uniform(0, WIDTH), rng.uniform(24, 40), rng.uniform(10, 20)) for _ in range(18)]


def density(x, y, circles):
    total = 0.0
    for cx, cy, r in circles:
        for shift in (-WIDTH, 0, WIDTH):  # wrapped, so the strip tiles sideways
            d = math.hypot(x - cx - shift, y - cy) / r
            if d < 1:
                total += (1 - d * d) ** 2
    return min(1.0, total)


CIRCLES = puffs()


def colour_at(x, y):
    edge = math.sin(math.pi * (y + 0.5) / HEIGHT)  # 0 at the top and bottom edges
    a = density(x + 0.5, y + 0.5, CIRCLES) * edge
    shade = int(round(225 + 30 * a))
    return shade, shade, min(255, shade + 6), int(round(255 * a))


def main(argv):
    return png_io.main(argv, PATH, WIDTH, HEIGHT, colour_at, os.path.basename(__file__))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
