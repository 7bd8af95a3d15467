#!/usr/bin/env python3
"""Synthesises the crash heard when a worm goes out.

    gensound.py OUT.wav          writes the crash as 16-bit PCM stereo WAV
    gensound.py --check IN.wav   checks the encoded MS ADPCM resource

A small impact: a click, a low thump whose pitch drops, a burst of noise
whose filter closes as it dies away, a low rumble and a few bits of debris
scattered across the stereo field. Standard library only; the noise comes
from a seeded generator, so every run writes the same samples.

The length is 38684 frames (0.877 s): exactly 19 MS ADPCM blocks of 2036
frames each, so the encoder fills its last block and pads nothing.
"""

import math
import random
import struct
import sys
import wave

RATE = 44100
FRAMES = 19 * 2036
PEAK = 10 ** (-1 / 20)          # -1 dBFS
FADE_SECONDS = 0.12
SEED = 1987


class OnePole:
    """One-pole low-pass; cascade two for a gentler, rounder slope."""

    def __init__(self):
        self.y = 0.0

    def run(self, x, cutoff):
        a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        self.y += a * (x - self.y)
        return self.y


class LowPass2:
    def __init__(self):
        self.a = OnePole()
        self.b = OnePole()

    def run(self, x, cutoff):
        return self.b.run(self.a.run(x, cutoff), cutoff)


def thump(t, phase):
    """Sine falling from about 160 Hz to 42 Hz: the weight of the hit."""
    freq = 42.0 + 118.0 * math.exp(-t / 0.045)
    phase += 2.0 * math.pi * freq / RATE
    attack = min(1.0, t / 0.0015)
    amp = attack * math.exp(-t / 0.085)
    # A touch of saturation gives the thump some bite on small speakers.
    return math.tanh(1.8 * math.sin(phase)) / math.tanh(1.8) * amp, phase


def synthesise():
    rng = random.Random(SEED)
    left = [0.0] * FRAMES
    right = [0.0] * FRAMES

    body_common, body_l, body_r = LowPass2(), LowPass2(), LowPass2()
    rumble = LowPass2()
    click = OnePole()
    phase = 0.0
    for i in range(FRAMES):
        t = i / RATE
        boom, phase = thump(t, phase)

        # The blast: bright at first, darker and quieter as it decays.
        cutoff = 300.0 + 5200.0 * math.exp(-t / 0.11)
        env = math.exp(-t / 0.18) * min(1.0, t / 0.003)
        common = body_common.run(rng.uniform(-1, 1), cutoff)
        side_l = body_l.run(rng.uniform(-1, 1), cutoff)
        side_r = body_r.run(rng.uniform(-1, 1), cutoff)

        low = rumble.run(rng.uniform(-1, 1), 140.0) * math.exp(-t / 0.28)

        snap = 0.0
        if t < 0.006:
            snap = click.run(rng.uniform(-1, 1), 3000.0) * math.exp(-t / 0.0015)

        mid = 0.9 * boom + 1.6 * low + 2.2 * snap
        left[i] = mid + env * (1.1 * common + 0.5 * side_l)
        right[i] = mid + env * (1.1 * common + 0.5 * side_r)

    add_debris(rng, left, right)
    return left, right


def add_debris(rng, left, right):
    """Short crackles, thinning out over the first half second."""
    for _ in range(60):
        # Earlier grains are likelier and louder.
        t = 0.01 + 0.5 * rng.random() ** 2
        start = int(t * RATE)
        length = int(RATE * rng.uniform(0.002, 0.006))
        gain = 0.35 * math.exp(-t / 0.18) * rng.uniform(0.4, 1.0)
        pan = rng.uniform(0.15, 0.85)
        prev = 0.0
        for k in range(length):
            if start + k >= FRAMES:
                break
            noise = rng.uniform(-1, 1)
            grain = (noise - prev) * math.exp(-k / (length / 4))  # high-passed
            prev = noise
            left[start + k] += grain * gain * (1.0 - pan)
            right[start + k] += grain * gain * pan


def finish(left, right):
    """Remove DC, fade the tail to silence, normalise to -1 dBFS."""
    for chan in (left, right):
        # One-pole high-pass at about 25 Hz.
        a = math.exp(-2.0 * math.pi * 25.0 / RATE)
        prev_x = prev_y = 0.0
        for i, x in enumerate(chan):
            prev_y = a * (prev_y + x - prev_x)
            prev_x = x
            chan[i] = prev_y
    fade = int(FADE_SECONDS * RATE)
    for k in range(fade):
        g = 0.5 * (1.0 + math.cos(math.pi * (k + 1) / fade))
        left[FRAMES - fade + k] *= g
        right[FRAMES - fade + k] *= g
    peak = max(max(abs(v) for v in left), max(abs(v) for v in right))
    scale = PEAK / peak
    return ([v * scale for v in left], [v * scale for v in right])


def write_wav(path, left, right):
    frames = bytearray()
    for l, r in zip(left, right):
        frames += struct.pack("<hh", round(l * 32767), round(r * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def check_resource(path):
    """The game's player expects this exact MS ADPCM layout."""
    data = open(path, "rb").read()
    problems = []
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return ["not a RIFF WAVE file"]
    if struct.unpack("<I", data[4:8])[0] != len(data) - 8:
        problems.append("RIFF size does not match the file")
    chunks = {}
    pos = 12
    while pos + 8 <= len(data):
        tag = data[pos:pos + 4].decode("latin-1")
        size = struct.unpack("<I", data[pos + 4:pos + 8])[0]
        chunks[tag] = data[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)
    fmt = chunks.get("fmt ", b"")
    if len(fmt) < 20:
        return problems + ["no MS ADPCM fmt chunk"]
    tag, channels, rate, avg, align, bits, extra, per_block = \
        struct.unpack("<HHIIHHHH", fmt[:20])
    expected = dict(tag=2, channels=2, rate=44100, avg=44360, align=2048,
                    bits=4, per_block=2036)
    found = dict(tag=tag, channels=channels, rate=rate, avg=avg, align=align,
                 bits=bits, per_block=per_block)
    for key, value in expected.items():
        if found[key] != value:
            problems.append(f"{key} is {found[key]}, expected {value}")
    if "fact" not in chunks:
        problems.append("no fact chunk")
    elif struct.unpack("<I", chunks["fact"][:4])[0] != FRAMES:
        problems.append(f"fact says {struct.unpack('<I', chunks['fact'][:4])[0]}"
                        f" samples, expected {FRAMES}")
    if len(chunks.get("data", b"")) != 19 * 2048:
        problems.append(f"data is {len(chunks.get('data', b''))} bytes,"
                        f" expected {19 * 2048}")
    print(f"{path}: {len(data)} bytes, chunks {list(chunks)}, fmt {len(fmt)}"
          f" bytes, {found}")
    return problems


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        problems = check_resource(sys.argv[2])
        for p in problems:
            print("error:", p, file=sys.stderr)
        sys.exit(1 if problems else 0)
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    left, right = finish(*synthesise())
    write_wav(sys.argv[1], left, right)


if __name__ == "__main__":
    main()
