#!/usr/bin/env python3
"""Writes the block letters "A" to "Z" as extruded meshes, one YAML mesh file per letter.

Usage: make_letters.py [FOLDER]   (default: assets/Resources/Meshes/Letters)
Each letter is a 5x7 grid of blocks, 1 unit high, centred on the origin, with its face towards -z (the
camera's side) and DEPTH deep. Every block face that is not shared with a neighbour gets its own four
vertices with the outward normal, wound clockwise as seen from outside, as the engine draws front faces.
Only the standard library is used; the letter grids come from tools/atlas/glyphs.py.
"""
import os
import sys

# The letter grids are shared with the 2D art.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atlas"))
from glyphs import GLYPHS  # noqa: E402


LETTERS = [chr(ord("A") + i) for i in range(26)]
COLUMNS, ROWS = 5, 7
CELL = 1.0 / ROWS  # the letter is 1 unit high
DEPTH = 0.2
WIDTH, HEIGHT = COLUMNS * CELL, ROWS * CELL


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


class MeshBuilder:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.triangles = [], [], [], []

    def face(self, corners, normal):
        """A flat quad; its texture coordinates map the letter's box onto the face's two long axes."""
        first = len(self.vertices)
        for p in corners:
            self.vertices.append(p)
            self.normals.append(normal)
            axes = [i for i in range(3) if normal[i] == 0]
            size = (WIDTH, HEIGHT, DEPTH)
            self.uv.append(tuple(p[i] / size[i] + 0.5 for i in axes))
        for a, b, c in ((0, 1, 2), (0, 2, 3)):
            a, b, c = first + a, first + b, first + c
            facing = cross(sub(self.vertices[b], self.vertices[a]), sub(self.vertices[c], self.vertices[a]))
            # Clockwise seen from outside: the winding's own normal points inwards.
            if dot(facing, normal) > 0:
                b, c = c, b
            self.triangles += [a, b, c]


def letter_mesh(rows):
    filled = {(x, y) for y, row in enumerate(rows) for x, bit in enumerate(row) if bit == "1"}
    mesh = MeshBuilder()
    near, far = -DEPTH / 2, DEPTH / 2
    for y in range(ROWS):
        for x in range(COLUMNS):
            if (x, y) not in filled:
                continue
            # Row 0 is the top of the letter.
            x0 = x * CELL - WIDTH / 2
            x1 = x0 + CELL
            y1 = HEIGHT / 2 - y * CELL
            y0 = y1 - CELL
            mesh.face([(x0, y0, near), (x1, y0, near), (x1, y1, near), (x0, y1, near)], (0, 0, -1))
            mesh.face([(x0, y0, far), (x1, y0, far), (x1, y1, far), (x0, y1, far)], (0, 0, 1))
            if (x - 1, y) not in filled:
                mesh.face([(x0, y0, near), (x0, y1, near), (x0, y1, far), (x0, y0, far)], (-1, 0, 0))
            if (x + 1, y) not in filled:
                mesh.face([(x1, y0, near), (x1, y1, near), (x1, y1, far), (x1, y0, far)], (1, 0, 0))
            if (x, y - 1) not in filled:
                mesh.face([(x0, y1, near), (x1, y1, near), (x1, y1, far), (x0, y1, far)], (0, 1, 0))
            if (x, y + 1) not in filled:
                mesh.face([(x0, y0, near), (x1, y0, near), (x1, y0, far), (x0, y0, far)], (0, -1, 0))
    return mesh


def number(value):
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vector_list(name, items):
    lines = [f"{name}:"]
    lines += ["  - [" + ", ".join(number(v) for v in item) + "]" for item in items]
    return lines


def letter_yaml(letter, mesh):
    lines = [f"# Block letter {letter}, made by tools/letters/make_letters.py: rerun it, don't edit."]
    lines += vector_list("vertices", mesh.vertices)
    lines += vector_list("normals", mesh.normals)
    lines += vector_list("uv", mesh.uv)
    # One triangle a line, in a flat list of indices.
    rows = [", ".join(str(t) for t in mesh.triangles[i:i + 3]) for i in range(0, len(mesh.triangles), 3)]
    lines.append("triangles: [")
    lines += ["  " + row + "," for row in rows[:-1]] + ["  " + rows[-1], "]"]
    return "\n".join(lines) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets/Resources/Meshes/Letters")
    os.makedirs(folder, exist_ok=True)
    for letter in LETTERS:
        rows = GLYPHS[letter]
        with open(os.path.join(folder, letter + ".yaml"), "w", newline="\n") as out:
            out.write(letter_yaml(letter, letter_mesh(rows)))


if __name__ == "__main__":
    main()
