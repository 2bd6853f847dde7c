#!/usr/bin/env python3
"""Draws the overlay's icons into data/: the headset in two colours and the crossed-out
microphone. Run once; the PNG files are committed. The pictures of the About and "Commands"
windows are drawn at build time by tools/ui_pictures."""
import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixels, alpha):
    """pixels(x, y) -> (r, g, b[, a]); y = 0 is the top row."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels(x, y)[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                     + chunk(b"IEND", b""))


def headset_shape(x, y):
    """True where a 64 x 64 headset is: a headband arc, two ear cups and a microphone boom."""
    cx, cy = 32.0, 34.0
    r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    band = 20 <= r <= 25 and y + 0.5 < cy
    cups = (8 <= x <= 17 or 46 <= x <= 55) and 30 <= y <= 48
    boom = (14 <= x <= 17 and 48 <= y <= 56) or (14 <= x <= 30 and 53 <= y <= 56)
    mic = math.hypot(x + 0.5 - 32, y + 0.5 - 54.5) <= 4
    return band or cups or boom or mic


def microphone_shape(x, y):
    body = math.hypot(x + 0.5 - 32, max(abs(y + 0.5 - 24) - 8, 0)) <= 8
    cradle = 11 <= math.hypot(x + 0.5 - 32, y + 0.5 - 30) <= 14 and y >= 30
    stand = 30 <= x <= 33 and 44 <= y <= 52
    base = 22 <= x <= 41 and 52 <= y <= 55
    return body or cradle or stand or base


def icon(shape, colour):
    def pixel(x, y):
        return (*colour, 255) if shape(x, y) else (0, 0, 0, 0)
    return pixel


def crossed_microphone(x, y):
    if abs((x - 6) - (y - 6)) <= 3 and 6 <= x <= 58:
        return (220, 40, 40, 255)
    return (230, 230, 230, 255) if microphone_shape(x, y) else (0, 0, 0, 0)


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data")
    folder.mkdir(exist_ok=True)
    write_png(folder / "headset_grey.png", 64, 64, icon(headset_shape, (170, 170, 170)), True)
    write_png(folder / "headset.png", 64, 64, icon(headset_shape, (60, 200, 90)), True)
    write_png(folder / "nomic.png", 64, 64, crossed_microphone, True)


if __name__ == "__main__":
    main()
