"""RGBA PNG writing with zlib and struct: no time stamps or other chunks, so equal pixels give equal bytes."""
import os
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_rgba(width, height, pixels):
    """`pixels`: width * height * 4 bytes, rows top first. Each row is stored with the Up filter (the
    first with none), which keeps flat areas and vertical gradients small."""
    stride = width * 4
    raw = bytearray()
    previous = bytes(stride)
    for y in range(height):
        row = bytes(pixels[y * stride:(y + 1) * stride])
        if y == 0:
            raw += b"\x00" + row
        else:
            raw += b"\x02" + bytes((a - b) & 0xFF for a, b in zip(row, previous))
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))


def write_png(path, data, check, script):
    """Writes the PNG bytes `data` to `path`; with `check`, only reports (and returns False) when the file
    differs, naming `script` to run."""
    if check:
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    return True
        except FileNotFoundError:
            pass
        print(f"{path} is out of date; run {script}")
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return True


def draw(width, height, colour_at):
    """width * height * 4 bytes, rows top first, from `colour_at(x, y)`: a pixel's (r, g, b, a)."""
    out = bytearray()
    for y in range(height):
        for x in range(width):
            out += bytes(colour_at(x, y))
    return out


def main(argv, path, width, height, colour_at, script):
    """A texture generator's command line: draws the texture into `path`; with --check fails when it differs."""
    return 0 if write_png(path, encode_rgba(width, height, draw(width, height, colour_at)), "--check" in argv,
                          script) else 1
