#!/usr/bin/env python3
"""Draws the game's application icon: two worm trails curling over the dark
arena inside a rounded frame. Standard library only; deterministic.

    python3 tools/genicon/genicon.py [outdir]     (default: resources/)
writes vlnovec.png, 256 x 256 RGBA.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256
SS = 4  # supersampling per axis


def png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[y * width * 4:(y + 1) * width * 4]
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def trail(x, y, heading, turns, steps=3.0):
    """Points of a worm's path: heading changes by the given turn per step."""
    pts = []
    for turn in turns:
        heading += turn
        x += math.sin(heading) * steps
        y += math.cos(heading) * steps
        pts.append((x, y))
    return pts


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources"
    n = SIZE * SS
    scale = n / SIZE
    # Two trails, in the first two slots' colours.
    red = trail(50, 205, math.pi * 0.62, [0.0] * 8 + [0.06] * 20 + [0.0] * 6 + [-0.09] * 16 + [0.0] * 6)
    green = trail(210, 40, -math.pi * 0.15, [0.0] * 6 + [0.08] * 14 + [0.0] * 4 + [-0.1] * 16 + [0.0] * 6)
    trails = [
        (red, (250, 100, 100), (125, 50, 50)),
        (green, (100, 250, 100), (50, 125, 50)),
    ]
    dot_r = 7.0
    px = [None] * (n * n)
    for y in range(n):
        fy = (y + 0.5) / scale
        for x in range(n):
            fx = (x + 0.5) / scale
            if not inside_round_rect(fx, fy, 4, 4, 252, 252, 56):
                px[y * n + x] = (0, 0, 0, 0)
                continue
            if not inside_round_rect(fx, fy, 16, 16, 240, 240, 46):
                # The rim: light on the top left, dark on the bottom right.
                t = (fx + fy) / 512
                c = int(150 - 110 * t)
                px[y * n + x] = (c // 3, c // 2, c, 255)
                continue
            shade = 28 + int(10 * math.sin(fx * 0.05) * math.cos(fy * 0.04))
            px[y * n + x] = (8, 14, shade + 30, 255)
    for pts, outline, fill in trails:
        for i, (tx, ty) in enumerate(pts):
            r = dot_r * (1.5 if i == len(pts) - 1 else 1.0)
            x0, x1 = int((tx - r - 1) * scale), int((tx + r + 1) * scale)
            y0, y1 = int((ty - r - 1) * scale), int((ty + r + 1) * scale)
            for y in range(max(y0, 0), min(y1, n)):
                for x in range(max(x0, 0), min(x1, n)):
                    if px[y * n + x][3] == 0:
                        continue
                    d = math.hypot((x + 0.5) / scale - tx, (y + 0.5) / scale - ty)
                    if d <= r:
                        c = fill if d < r - 2.2 else outline
                        px[y * n + x] = (*c, 255)
    # Average the supersampled pixels down.
    rgba = bytearray(SIZE * SIZE * 4)
    for y in range(SIZE):
        for x in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    p = px[(y * SS + sy) * n + x * SS + sx]
                    a = p[3]
                    acc[0] += p[0] * a
                    acc[1] += p[1] * a
                    acc[2] += p[2] * a
                    acc[3] += a
            i = (y * SIZE + x) * 4
            if acc[3]:
                rgba[i:i + 4] = bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] // (SS * SS)))
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "vlnovec.png"), SIZE, SIZE, rgba)


if __name__ == "__main__":
    main()
