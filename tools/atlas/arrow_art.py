#!/usr/bin/env python3
"""Draws the tutorial's guiding arrow into assets/Resources/Textures/TutorialArrow.png: two chevrons
pointing up, white with a dark rim on a clear ground. The texture tiles along v, so the arrow's material
can scroll it while the arrow slides.

Standard library only and deterministic. Usage: arrow_art.py [--check]
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from canvas import Canvas, polyline, rgb  # noqa: E402
import png_io  # noqa: E402

SIZE = 64
NAME = "TutorialArrow.png"
FOLDER = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Textures"))
RIM = rgb(40, 40, 60, 230)
FACE = rgb(255, 255, 255)


def png_bytes():
    canvas = Canvas(SIZE, SIZE)
    # One chevron every half of the height, so the pattern repeats when the texture wraps.
    for top in (6, 38):
        chevron = polyline([(10, top + 20), (32, top), (54, top + 20)], 5.5)
        canvas.fill(chevron.grown(2.5), RIM)
        canvas.fill(chevron, FACE)
    return png_io.encode_rgba(SIZE, SIZE, canvas.rgba_bytes())


def write(folder=FOLDER, check=False):
    """Writes the arrow into `folder`; with `check` only reports whether the file there is current."""
    return png_io.write_png(os.path.join(folder, NAME), png_bytes(), check, os.path.basename(__file__))


if __name__ == "__main__":
    sys.exit(0 if write(check="--check" in sys.argv[1:]) else 1)
