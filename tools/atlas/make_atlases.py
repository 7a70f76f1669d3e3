#!/usr/bin/env python3
"""Draws the game's 2D art and writes the Menu, Icons and Flags atlases (PNG beside a JSON sprite table).

Usage: make_atlases.py [OUTPUT_FOLDER]   (default: assets/Resources/Atlases)
Only the standard library is used and nothing is random or dated, so every run writes the same files.
Button colours come from game/startup/global_colors.h, the power-up icon names from "Text/Upgrades" and
the runners from "Characters/data".
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arrow_art  # noqa: E402
import celebration_art  # noqa: E402
import flag_art  # noqa: E402
import icon_art  # noqa: E402
import menu_art  # noqa: E402
from packer import write_atlas  # noqa: E402
from sources import ROOT  # noqa: E402

ATLASES = (("Menu", menu_art.sprites), ("Icons", icon_art.sprites), ("Flags", flag_art.sprites))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Resources", "Atlases")
    os.makedirs(folder, exist_ok=True)
    for name, draw in ATLASES:
        sprites = draw()
        width, height = write_atlas(name, sprites, folder)
        print("%s: %d sprites, %d x %d" % (name, len(sprites), width, height))
    arrow_art.write(folder if len(sys.argv) > 1 else arrow_art.FOLDER)
    celebration_art.write(folder if len(sys.argv) > 1 else celebration_art.FOLDER)


if __name__ == "__main__":
    main()
