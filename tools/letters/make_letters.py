#!/usr/bin/env python3
"""Writes the block letters "A" to "Z" as extruded meshes, one YAML mesh file per letter.

Usage: make_letters.py [FOLDER]   (default: assets/Resources/Meshes/Letters)
Each letter is a 5x7 grid of blocks, 1 unit high, centred on the origin, with its face towards -z (the
camera's side) and DEPTH deep. Every block face that is not shared with a neighbour gets its own four
vertices with the outward normal, wound clockwise as seen from outside, as the engine draws front faces.
Only the standard library is used, and the output depends on nothing but this file.
"""
import os
import sys

GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
}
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
    for letter, rows in sorted(GLYPHS.items()):
        with open(os.path.join(folder, letter + ".yaml"), "w", newline="\n") as out:
            out.write(letter_yaml(letter, letter_mesh(rows)))


if __name__ == "__main__":
    main()
