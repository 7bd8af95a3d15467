#!/usr/bin/env python3
"""Generate the arena pictures of Vlnovec.

Writes two Windows BMP files into the output folder (default: resources/):

  MASK.bmp  800x600, 1 bit per pixel: the collision map of the empty arena,
            black where worms may move, white for the wall.
  BACK.bmp  800x600, 8 bits per pixel: the background the players see,
            a dithered dark-blue floor, a bevelled rim over the wall and the
            game's name embossed near the upper left corner.

Standard library only, and deterministic: every bit of noise comes from an
integer hash with a fixed seed, so a run always yields the same files.

Usage: python3 tools/genart/genart.py [outdir]
"""

import math
import os
import struct
import sys

WIDTH = 800
HEIGHT = 600

# The game window is clipped to a rounded rectangle with this corner radius.
WINDOW_RADIUS = 128.0

# Wall outline: the first black column of rows 8..122 (upper corners). Row
# y and row 598 - y share a value, apart from two rows fixed below.
TOP_CORNER_LEFT = [
    123, 111, 105, 100, 96, 92, 89, 86, 83, 80, 78, 76, 74, 72, 70, 68, 66,
    65, 63, 61, 60, 59, 58, 56, 55, 54, 53, 52, 50, 49, 48, 47, 45, 44, 43,
    42, 41, 40, 40, 39, 38, 37, 36, 36, 35, 34, 33, 32, 31, 31, 30, 29, 28,
    27, 27, 26, 26, 25, 24, 24, 23, 23, 22, 22, 21, 21, 20, 20, 19, 19, 18,
    18, 17, 17, 17, 16, 16, 16, 15, 15, 15, 14, 14, 14, 13, 13, 13, 13, 12,
    12, 12, 12, 11, 11, 11, 11, 11, 10, 10, 10, 10, 10, 10,
] + [9] * 12
FIRST_FREE_ROW = 8
LAST_FREE_ROW = 590
# The lower corners are not a perfect mirror of the upper ones.
LOWER_CORNER_FIXES = {553: 41, 558: 46}

SEED = 0x566C6E6F  # "Vlno"

# --------------------------------------------------------------------------
# The wall outline


def free_runs():
    """Return, for each row, the (first, last) black column, or None."""
    runs = [None] * HEIGHT
    for y in range(FIRST_FREE_ROW, LAST_FREE_ROW + 1):
        if y <= 122:
            left = TOP_CORNER_LEFT[y - FIRST_FREE_ROW]
        elif y <= 475:
            left = 8
        else:
            left = LOWER_CORNER_FIXES.get(
                y, TOP_CORNER_LEFT[598 - y - FIRST_FREE_ROW])
        runs[y] = (left, 798 - left)
    return runs


def mask_rows(runs):
    """The collision map packed 8 pixels a byte, leftmost pixel in the top
    bit; a set bit is wall."""
    rows = []
    for y in range(HEIGHT):
        bits = bytearray(b"\xff" * (WIDTH // 8))
        if runs[y] is not None:
            first, last = runs[y]
            for x in range(first, last + 1):
                bits[x >> 3] &= ~(0x80 >> (x & 7)) & 0xFF
        rows.append(bytes(bits))
    return rows


def expect(condition, message):
    # unlike assert, this still checks under python -O
    if not condition:
        raise AssertionError(message)


def check_mask(rows):
    """Points whose colour the game's collision tests rely on, read back
    from the packed rows that go into the file."""
    def wall(x, y):
        return rows[y][x >> 3] >> (7 - (x & 7)) & 1 == 1

    free = [(8, 123), (790, 123), (123, 8), (675, 8), (400, 300)]
    walls = [(7, 123), (791, 123), (122, 8), (676, 8), (8, 122), (0, 0)]
    for x, y in free:
        expect(not wall(x, y), "(%d, %d) should be free" % (x, y))
    for x, y in walls:
        expect(wall(x, y), "(%d, %d) should be wall" % (x, y))
    for y in range(HEIGHT):
        for x in list(range(8)) + list(range(791, WIDTH)):
            expect(wall(x, y), "(%d, %d) should be wall" % (x, y))
    for y in list(range(8)) + list(range(591, HEIGHT)):
        expect(all(wall(x, y) for x in range(WIDTH)),
               "row %d should be wall" % y)


# --------------------------------------------------------------------------
# BMP writing


def bmp_file(width, height, bits, palette, rows):
    """Build a BMP file: file header, BITMAPINFOHEADER, colour table, rows.

    rows are top-down byte strings, already packed to `bits` per pixel;
    they are padded to 4 bytes and stored bottom-up.
    """
    stride = (width * bits + 31) // 32 * 4
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    pixels = b"".join(row.ljust(stride, b"\0") for row in reversed(rows))
    expect(len(pixels) == stride * height, "wrong number of rows")
    info = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels),
        0, 0, 0, 0)
    offset = 14 + len(info) + len(table)
    size = offset + len(pixels)
    header = struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    return header + info + table + pixels


# --------------------------------------------------------------------------
# Noise


def hash01(ix, iy, seed):
    """A well-mixed 32-bit integer hash of a lattice point, in [0, 1)."""
    h = (ix * 0x27D4EB2D + iy * 0x165667B1 + seed * 0x9E3779B9) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 0x85EBCA6B) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 0xC2B2AE35) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def smooth(t):
    return t * t * (3.0 - 2.0 * t)


def value_noise(cell, seed):
    """Smooth value noise in [-1, 1] on the whole picture, one lattice point
    every `cell` pixels; returns rows of floats."""
    nx = WIDTH // cell + 2
    ny = HEIGHT // cell + 2
    lattice = [[hash01(i, j, seed) * 2.0 - 1.0 for i in range(nx)]
               for j in range(ny)]
    xs = [(x // cell, smooth((x % cell + 0.5) / cell)) for x in range(WIDTH)]
    out = []
    for y in range(HEIGHT):
        j, fy = y // cell, smooth((y % cell + 0.5) / cell)
        top, bottom = lattice[j], lattice[j + 1]
        col = [a + (b - a) * fy for a, b in zip(top, bottom)]
        out.append([col[i] + (col[i + 1] - col[i]) * fx for i, fx in xs])
    return out


def bayer(n):
    """Ordered-dither thresholds for an n x n tile (n a power of two)."""
    m = [[0]]
    while len(m) < n:
        k = len(m)
        m = [[4 * m[y % k][x % k] + (0, 2, 3, 1)[(y // k) * 2 + x // k]
              for x in range(2 * k)] for y in range(2 * k)]
    return [[(v + 0.5) / (n * n) for v in row] for row in m]


# --------------------------------------------------------------------------
# Palette: one ramp of blues from near black to a pale steel blue. Every
# pixel is a level on it, so ordered dithering between neighbours works
# for the floor, the lettering and the rim alike.

RAMP_SIZE = 64
RAMP_KEYS = [
    (0.00, (1, 2, 8)),
    (0.18, (6, 9, 27)),
    (0.32, (19, 27, 68)),
    (0.55, (44, 58, 118)),
    (0.80, (100, 118, 180)),
    (1.00, (186, 200, 236)),
]


def ramp_colour(t):
    for (t0, c0), (t1, c1) in zip(RAMP_KEYS, RAMP_KEYS[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(int(round(a + (b - a) * f)) for a, b in zip(c0, c1))
    return RAMP_KEYS[-1][1]


def ramp():
    return [ramp_colour(i / (RAMP_SIZE - 1)) for i in range(RAMP_SIZE)]


# --------------------------------------------------------------------------
# Geometry of the window outline


def window_shape(px, py):
    """Depth inside the window's rounded outline (negative outside) and the
    outline's outward normal nearest to the point (pixel centre coords)."""
    r = WINDOW_RADIUS
    dx, dy = px - WIDTH / 2.0, py - HEIGHT / 2.0
    qx = abs(dx) - (WIDTH / 2.0 - r)
    qy = abs(dy) - (HEIGHT / 2.0 - r)
    sx = 1.0 if dx >= 0 else -1.0
    sy = 1.0 if dy >= 0 else -1.0
    if qx > 0 and qy > 0:
        length = math.hypot(qx, qy)
        return r - length, (sx * qx / length, sy * qy / length)
    if qx > qy:
        return r - qx, (sx, 0.0)
    return r - qy, (0.0, sy)


def distance_to_run_edge(runs, x, y, reach, want_free):
    """Distance from pixel (x, y) to the nearest pixel that is free (or wall,
    when want_free is false), searching `reach` rows up and down."""
    best = float(reach)
    for yy in range(max(0, y - reach), min(HEIGHT, y + reach + 1)):
        dy = abs(yy - y)
        if dy >= best:
            continue
        run = runs[yy]
        if want_free:
            if run is None:
                continue
            dx = max(run[0] - x, x - run[1], 0)
        else:
            if run is None or not (run[0] <= x <= run[1]):
                dx = 0
            else:
                dx = min(x - run[0], run[1] - x) + 1
        best = min(best, math.hypot(dx, dy))
    return best


# --------------------------------------------------------------------------
# Lettering: a small stroke font. Coordinates are in cap heights, y down,
# 0 at the cap line and 1 at the baseline; strokes have round ends.

STROKE = 0.15
CAP = STROKE / 2
BASE = 1 - STROKE / 2
XTOP = 0.36 + STROKE / 2
BOWL = 0.27  # radius of round letters, centre line
BOWL_Y = BASE - BOWL


def arc(cx, cy, r, a0, a1, steps=28):
    """Points along an arc; angles in degrees, counter-clockwise on screen."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def glyphs():
    w = 2 * BOWL
    return {
        "V": (0.70, [[(0, CAP), (0.35, BASE), (0.70, CAP)]]),
        "l": (0.0, [[(0, CAP), (0, BASE)]]),
        "n": (w, [[(0, XTOP), (0, BASE)],
                  arc(BOWL, BOWL_Y, BOWL, 180, 0) + [(w, BASE)]]),
        "o": (w, [arc(BOWL, BOWL_Y, BOWL, 0, 360, 40)]),
        "v": (w, [[(0, XTOP), (BOWL, BASE), (w, XTOP)]]),
        "e": (w, [[(0, BOWL_Y), (w, BOWL_Y)]
                  + arc(BOWL, BOWL_Y, BOWL, 0, 320, 36)]),
        "c": (w, [arc(BOWL, BOWL_Y, BOWL, 40, 320, 32)]),
    }


def text_segments(text, left, top, height, spacing=0.17, slant=0.12):
    """Line segments, in pixels, of the text's centre lines."""
    font = glyphs()
    segments = []
    pen = 0.0
    for ch in text:
        width, strokes = font[ch]
        for stroke in strokes:
            pts = [(left + (pen + x + slant * (1 - y)) * height,
                    top + y * height) for x, y in stroke]
            segments.extend(zip(pts, pts[1:]))
        pen += width + spacing + STROKE
    return segments


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    wx, wy = px - ax, py - ay
    length2 = vx * vx + vy * vy
    t = 0.0
    if length2 > 0:
        t = max(0.0, min(1.0, (wx * vx + wy * vy) / length2))
    return math.hypot(wx - t * vx, wy - t * vy)


def lettering_height(text, left, top, height):
    """Height field of the raised letters: 1 inside, 0 outside, with a soft
    shoulder so the embossing gets a slope to light."""
    segments = text_segments(text, left, top, height)
    half = STROKE * height / 2
    xs = [p[0] for s in segments for p in s]
    ys = [p[1] for s in segments for p in s]
    x0, x1 = int(min(xs) - half - 3), int(max(xs) + half + 4)
    y0, y1 = int(min(ys) - half - 3), int(max(ys) + half + 4)
    field = {}
    for y in range(y0, y1):
        for x in range(x0, x1):
            d = min(segment_distance(x + 0.5, y + 0.5, a, b)
                    for a, b in segments)
            h = (half + 0.75 - d) / 1.5
            field[(x, y)] = smooth(max(0.0, min(1.0, h)))
    return field


# --------------------------------------------------------------------------
# The background picture

TITLE = "Vlnovec"
TITLE_LEFT = 66
TITLE_TOP = 40
TITLE_HEIGHT = 36
LETTER_DARK = 0.05      # letters sit a little darker than the floor
LETTER_RELIEF = 2.5     # height of the letters, sets their slopes
LETTER_CONTRAST = 0.35

FLOOR_LEVEL = 0.245     # ramp position of the floor

# Light falls from the upper left, low over the screen.
LIGHT3 = tuple(c / math.sqrt(1 + 1 + 0.7 * 0.7) for c in (-1.0, -1.0, 0.7))
FLAT_LIGHT = LIGHT3[2]


def lit(gx, gy):
    """Brightness of a surface with height gradient (gx, gy), minus that of
    flat ground: positive where it faces the light."""
    norm = math.sqrt(gx * gx + gy * gy + 1.0)
    return (-gx * LIGHT3[0] - gy * LIGHT3[1] + LIGHT3[2]) / norm - FLAT_LIGHT


def glint(gx, gy):
    """Cosine between the surface normal and the half-way vector of the
    light and a viewer straight in front of the screen."""
    hx, hy, hz = LIGHT3[0], LIGHT3[1], LIGHT3[2] + 1.0
    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
    norm = math.sqrt(gx * gx + gy * gy + 1.0)
    return max(0.0, (-gx * hx - gy * hy + hz) / (hn * norm))


def floor_level(noise_large, noise_mid, noise_fine, x, y):
    return (FLOOR_LEVEL
            + 0.030 * noise_large[y][x]
            + 0.012 * noise_mid[y][x]
            + 0.010 * noise_fine[y][x]
            + 0.040 * (hash01(x, y, SEED + 7) - 0.5))


# The rim in cross-section, t from 0 at the window edge to 1 at the floor:
# a rounded rise to a crest, then a short lip down to the floor.
RIM_CREST = 0.68
RIM_LIP = 0.06         # height lost from the crest to the floor's edge
RIM_HEIGHT = 4.0       # crest height in pixels, sets the slopes
RIM_LEVEL = 0.44       # ramp position of a flat part of the rim
RIM_CONTRAST = 1.10
RIM_SHINE = 0.22       # a glossy rim catches a highlight along its top left
RIM_GLOSS = 12


def rim_slope(t):
    """d(height)/dt of the rim's cross-section."""
    if t < RIM_CREST:
        quarter = math.pi / 2 / RIM_CREST
        return quarter * math.cos(quarter * t)
    return -RIM_LIP / (1 - RIM_CREST)


def rim_level(t, width, normal):
    # the height grows inwards, i.e. against the outward normal
    g = rim_slope(t) * RIM_HEIGHT / width
    gx, gy = -normal[0] * g, -normal[1] * g
    level = (RIM_LEVEL + RIM_CONTRAST * lit(gx, gy)
             + RIM_SHINE * max(0.0, glint(gx, gy) ** RIM_GLOSS
                               - glint(0.0, 0.0) ** RIM_GLOSS))
    # the corner facing the light would burn out to a flat white
    knee = 0.78
    return level if level < knee else knee + (level - knee) * 0.45


def back_bmp(runs):
    noise_large = value_noise(160, SEED + 1)
    noise_mid = value_noise(40, SEED + 2)
    noise_fine = value_noise(6, SEED + 3)
    letters = lettering_height(TITLE, TITLE_LEFT, TITLE_TOP, TITLE_HEIGHT)
    thresholds = bayer(8)
    top = RAMP_SIZE - 1

    rows = []
    for y in range(HEIGHT):
        row = bytearray(WIDTH)
        run = runs[y]
        near_edge = run is None or y < 24 or y > HEIGHT - 25
        dither = thresholds[y & 7]
        for x in range(WIDTH):
            px, py = x + 0.5, y + 0.5
            free = run is not None and run[0] <= x <= run[1]
            if free:
                level = floor_level(noise_large, noise_mid, noise_fine, x, y)
                if near_edge or x < run[0] + 16 or x > run[1] - 16:
                    # the raised rim throws a soft shadow onto the floor
                    d = distance_to_run_edge(runs, x, y, 10, False)
                    _, normal = window_shape(px, py)
                    facing = normal[0] * LIGHT3[0] + normal[1] * LIGHT3[1]
                    if d < 10:
                        level -= (0.09 * max(0.0, facing)
                                  * math.exp(-(d - 1) / 2.5))
                h = letters.get((x, y))
                if h is not None:
                    gx = (letters.get((x + 1, y), 0.0)
                          - letters.get((x - 1, y), 0.0)) / 2 * LETTER_RELIEF
                    gy = (letters.get((x, y + 1), 0.0)
                          - letters.get((x, y - 1), 0.0)) / 2 * LETTER_RELIEF
                    level += -LETTER_DARK * h + LETTER_CONTRAST * lit(gx, gy)
            else:
                depth, normal = window_shape(px, py)
                if depth <= 0:
                    # never shown; just carry the outer edge on
                    t, width = 0.0, 8.0
                else:
                    d_in = distance_to_run_edge(runs, x, y, 16, True) - 0.5
                    d_in = max(d_in, 0.0)
                    t, width = depth / (depth + d_in), depth + d_in
                level = rim_level(t, width, normal) + 0.012 * noise_fine[y][x]
            index = int(level * top + dither[x & 7])
            row[x] = max(0, min(top, index))
        rows.append(bytes(row))

    palette = ramp() + [(0, 0, 0)] * (256 - RAMP_SIZE)
    return bmp_file(WIDTH, HEIGHT, 8, palette, rows)


# --------------------------------------------------------------------------


def main(argv):
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    outdir = argv[1] if len(argv) > 1 else os.path.join(repo, "resources")
    runs = free_runs()
    mask = mask_rows(runs)
    check_mask(mask)
    outputs = [
        ("MASK.bmp",
         bmp_file(WIDTH, HEIGHT, 1, [(0, 0, 0), (255, 255, 255)], mask)),
        ("BACK.bmp", back_bmp(runs)),
    ]
    os.makedirs(outdir, exist_ok=True)
    for name, data in outputs:
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
