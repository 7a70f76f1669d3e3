#!/usr/bin/env python3
"""Writes the loader's splash image: a vertical gradient with the game's name in block letters.

Usage: make_splash.py [OUTPUT]   (default: assets/Resources/Textures/Splash.png)
Only the standard library is used (zlib + struct), so the image can be rebuilt anywhere.
"""
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 270, 480
CELL = 6  # pixels per letter block

# 5x7 block letters of the name.
GLYPHS = {
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
}


def gradient(y):
    t = y / (HEIGHT - 1)  # 0 at the top
    top, bottom = (255, 176, 64), (200, 48, 96)
    return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))


def draw_word(pixels, word, top):
    width = len(word) * 6 * CELL - CELL
    left = (WIDTH - width) // 2
    for n, letter in enumerate(word):
        rows = GLYPHS[letter]
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                x0 = left + (n * 6 + gx) * CELL
                y0 = top + gy * CELL
                for y in range(y0, y0 + CELL):
                    for x in range(x0, x0 + CELL):
                        pixels[y][x] = (255, 255, 255)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "Resources", "Textures", "Splash.png")
    pixels = [[gradient(y)] * WIDTH for y in range(HEIGHT)]
    pixels = [list(row) for row in pixels]
    draw_word(pixels, "ZARVO", 150)
    draw_word(pixels, "RUNNER", 150 + 9 * CELL)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    png = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)) +
           png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
