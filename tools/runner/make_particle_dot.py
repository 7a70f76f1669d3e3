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

import png_io  # noqa: E402

SIZE = 32
PATH = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Textures", "ParticleDot.png"))


def colour_at(x, y):
    d = math.hypot((x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1)
    a = max(0.0, 1.0 - d)
    return 255, 255, 255, int(round(255 * a * a))


def main(argv):
    return png_io.main(argv, PATH, SIZE, SIZE, colour_at, os.path.basename(__file__))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
