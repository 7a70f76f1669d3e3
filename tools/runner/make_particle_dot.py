#!/usr/bin/env python3
"""Draws the effects' particle into assets/Resources/Textures/ParticleDot.png: a soft white dot, opaque in
the middle and fading to nothing at the rim, that the emitters' materials tint.

Standard library only and deterministic. Usage: make_particle_dot.py [--check]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atlas"))

from png_io import encode_rgba, write_png  # noqa: E402

SIZE = 32
PATH = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Textures", "ParticleDot.png"))


def pixels():
    out = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot((x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1)
            a = max(0.0, 1.0 - d)
            out += bytes((255, 255, 255, int(round(255 * a * a))))
    return out


def main(argv):
    return 0 if write_png(PATH, encode_rgba(SIZE, SIZE, pixels()), "--check" in argv,
                          os.path.basename(__file__)) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
