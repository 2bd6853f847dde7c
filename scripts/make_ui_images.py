#!/usr/bin/env python3
"""Draws the plug-in's pictures into data/: the overlay's headset icons and crossed-out
microphone, and the plain pictures of the About and command-list windows. Run once; the
PNG files are committed."""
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


def about_picture(x, y):
    # A dark card with a blue band at the top and the headset on the left.
    if y < 40:
        return (22, 120, 181)
    if 40 <= x - 20 < 64 * 2 and 0 <= y - 60 < 64 * 2 and headset_shape((x - 20) // 2, (y - 60) // 2):
        return (230, 230, 230)
    if 180 <= x <= 380 and any(abs(y - row) <= 3 for row in (80, 110, 140)):
        return (113, 120, 128)
    return (38, 50, 64)


def command_list_picture(x, y):
    # A table of commands: a header row and striped rows with a grey text bar in each.
    row = y // 24
    if row == 0:
        return (22, 120, 181)
    background = (38, 50, 64) if row % 2 else (71, 79, 89)
    if 10 <= x <= 150 + (row * 37) % 100 and 9 <= y % 24 <= 14:
        return (200, 200, 200)
    return background


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data")
    folder.mkdir(exist_ok=True)
    write_png(folder / "headset_grey.png", 64, 64, icon(headset_shape, (170, 170, 170)), True)
    write_png(folder / "headset.png", 64, 64, icon(headset_shape, (60, 200, 90)), True)
    write_png(folder / "nomic.png", 64, 64, crossed_microphone, True)
    write_png(folder / "about_dialog.png", 400, 200, about_picture, False)
    write_png(folder / "command_list.png", 480, 360, command_list_picture, False)


if __name__ == "__main__":
    main()
