#!/usr/bin/env python3
"""Draws the game's application icon: two worm trails curling over the dark
arena inside a rounded frame. Standard library only; deterministic.

    python3 tools/genicon/genicon.py [outdir]     (default: resources/icons/)
writes the freedesktop hicolor theme's layout under outdir:
hicolor/NxN/apps/vlnovec.png for N in 16, 22, 24, 32, 48, 64, 128 and 256
(RGBA), and hicolor/scalable/apps/vlnovec.svg. The 256 one is also the
window icon embedded into the program.

The picture is laid out on a 256-unit square and rendered at each size with
supersampling. Below 48 pixels the trails get thicker and lose their outline
ring, so that they still read as two worms at a glance in a menu.
"""
import math
import os
import struct
import sys
import zlib

DESIGN = 256  # units of the layout, one per pixel of the largest size
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

OUTER = (4, 4, 252, 252, 56)  # the frame's rounded rectangle: x0, y0, x1, y1, radius
INNER = (16, 16, 240, 240, 46)  # the arena inside the rim
DOT_R = 7.0
RING = 2.2  # width of a dot's outline ring
HEAD = 1.5  # the head dot is this much larger than the trail's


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


def inside_round_rect(x, y, rect):
    x0, y0, x1, y1, r = rect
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


def trails():
    """The two trails, in the first two slots' colours: points, outline, fill."""
    red = trail(50, 205, math.pi * 0.62, [0.0] * 8 + [0.06] * 20 + [0.0] * 6 + [-0.09] * 16 + [0.0] * 6)
    green = trail(210, 40, -math.pi * 0.15, [0.0] * 6 + [0.08] * 14 + [0.0] * 4 + [-0.1] * 16 + [0.0] * 6)
    return [
        (red, (250, 100, 100), (125, 50, 50)),
        (green, (100, 250, 100), (50, 125, 50)),
    ]


def rim_colour(t):
    """The rim is light on the top left and dark on the bottom right; t runs 0..1 along the diagonal."""
    c = int(150 - 110 * t)
    return (c // 3, c // 2, c)


def render(size):
    ss = 4 if size >= 48 else 8  # samples per pixel and axis
    n = size * ss
    scale = n / DESIGN
    small = size < 48
    # Thick enough to cover about two pixels, and drawn without the ring.
    dot_r = max(DOT_R, 1.15 * DESIGN / size) if small else DOT_R
    px = [None] * (n * n)
    for y in range(n):
        fy = (y + 0.5) / scale
        for x in range(n):
            fx = (x + 0.5) / scale
            if not inside_round_rect(fx, fy, OUTER):
                px[y * n + x] = (0, 0, 0, 0)
                continue
            if not inside_round_rect(fx, fy, INNER):
                px[y * n + x] = (*rim_colour((fx + fy) / 512), 255)
                continue
            shade = 28 + int(10 * math.sin(fx * 0.05) * math.cos(fy * 0.04))
            px[y * n + x] = (8, 14, shade + 30, 255)
    for pts, outline, fill in trails():
        for i, (tx, ty) in enumerate(pts):
            r = dot_r * (HEAD if i == len(pts) - 1 else 1.0)
            x0, x1 = int((tx - r - 1) * scale), int((tx + r + 1) * scale)
            y0, y1 = int((ty - r - 1) * scale), int((ty + r + 1) * scale)
            for y in range(max(y0, 0), min(y1, n)):
                for x in range(max(x0, 0), min(x1, n)):
                    if px[y * n + x][3] == 0:
                        continue
                    d = math.hypot((x + 0.5) / scale - tx, (y + 0.5) / scale - ty)
                    if d <= r:
                        c = outline if small or d >= r - RING else fill
                        px[y * n + x] = (*c, 255)
    # Average the supersampled pixels down, weighting colour by coverage.
    rgba = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    p = px[(y * ss + sy) * n + x * ss + sx]
                    a = p[3]
                    acc[0] += p[0] * a
                    acc[1] += p[1] * a
                    acc[2] += p[2] * a
                    acc[3] += a
            i = (y * size + x) * 4
            if acc[3]:
                rgba[i:i + 4] = bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] // (ss * ss)))
    return rgba


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg():
    """The same picture as vectors. The arena's faint ripple is left flat."""
    def rect(r, fill):
        x0, y0, x1, y1, radius = r
        return (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                f'rx="{radius}" fill="{fill}"/>')

    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{DESIGN}" height="{DESIGN}" '
        f'viewBox="0 0 {DESIGN} {DESIGN}">',
        '<title>Vlnovec</title>',
        '<defs>',
        f'<linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{DESIGN}" y2="{DESIGN}">',
        f'<stop offset="0" stop-color="{hex_colour(rim_colour(0))}"/>',
        f'<stop offset="1" stop-color="{hex_colour(rim_colour(1))}"/>',
        '</linearGradient>',
        '<clipPath id="frame">' + rect(OUTER, "#000") + '</clipPath>',
        '</defs>',
        rect(OUTER, "url(#rim)"),
        rect(INNER, hex_colour((8, 14, 58))),
        '<g clip-path="url(#frame)">',
    ]
    for pts, outline, fill in trails():
        # A dot is its fill with a ring of the outline colour just inside its edge.
        lines.append(f'<g fill="{hex_colour(fill)}" stroke="{hex_colour(outline)}" stroke-width="{RING}">')
        for i, (tx, ty) in enumerate(pts):
            r = DOT_R * (HEAD if i == len(pts) - 1 else 1.0)
            lines.append(f'<circle cx="{tx:.2f}" cy="{ty:.2f}" r="{r - RING / 2:.2f}"/>')
        lines.append('</g>')
    lines += ['</g>', '</svg>', '']
    return "\n".join(lines)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("resources", "icons")
    for size in SIZES:
        folder = os.path.join(out, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        png(os.path.join(folder, "vlnovec.png"), size, size, render(size))
    folder = os.path.join(out, "hicolor", "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "vlnovec.svg"), "w", encoding="utf-8") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
