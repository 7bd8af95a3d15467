#!/usr/bin/env python3
"""Writes the match music, resources/RCDATA_MID1.mid.

An upbeat arcade tune of 38 bars at 143 quarter notes per minute (about
64 seconds), played once at the start of a match: intro, A, A', B, A and a
two-bar ending. The parts are written out as note tables in C major and
shifted to A major on output, which puts the lead in a bright but not
shrill register on General MIDI sound banks.

Standard library only and fully deterministic: running it twice gives the
same bytes.
"""

import os
import struct
import sys

DIVISION = 120                       # ticks per quarter note
BEAT = DIVISION
EIGHTH = DIVISION // 2
SIXTEENTH = DIVISION // 4
BAR = 4 * BEAT
TEMPO_BPM = 143
US_PER_QUARTER = round(60_000_000 / TEMPO_BPM)
TRANSPOSE = -3                       # written in C major, sounds in A major

# General MIDI programs (0-based) and channels of the five instrument tracks.
LEAD_PROGRAM = 80                    # Lead 1 (square)
ARP_PROGRAM = 5                      # Electric Piano 2
PAD_PROGRAM = 89                     # Pad 2 (warm): a fraction of the strings' synthesis cost
BASS_PROGRAM = 38                    # Synth Bass 1
DRUM_CHANNEL = 9                     # channel 10, the percussion channel

# General MIDI drum keys.
KICK, SNARE, CLAP = 36, 38, 39
HAT_CLOSED, HAT_PEDAL, HAT_OPEN = 42, 44, 46
CRASH = 49
TOM_LOW, TOM_LOW_MID, TOM_HIGH_MID, TOM_HIGH = 45, 47, 48, 50

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DURATIONS = {"s": SIXTEENTH, "e": EIGHTH, "q": BEAT, "q.": BEAT + EIGHTH,
             "h": 2 * BEAT, "h.": 3 * BEAT, "w": BAR}


def note_number(name):
    """'C4' is 60; sharps as 'F#4'."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


# ---------------------------------------------------------------------------
# The piece
# ---------------------------------------------------------------------------

# One entry per bar; a pair splits the bar into two halves.
INTRO_CHORDS = ["C", "Am", "F", "G"]
A_CHORDS = ["C", "Am", "F", "G", "C", "Am", ("F", "G"), "C"]
B_CHORDS = ["Am", "Em", "F", "C", "Dm", "Am", "F", "G"]
LAST_A_CHORDS = A_CHORDS[:7] + ["Am"]          # deceptive cadence...
ENDING_CHORDS = [("F", "G"), "C"]              # ...then the real one

# Melody, one string per bar: note:duration, 'r' for a rest.
# The hook (bar 1) is answered by its sequence on F (bar 3); the first
# four bars stop on the leading tone, the next four come home to C.
MELODY_INTRO = [
    "r:w",
    "r:w",
    "r:w",
    "r:h r:e G4:e B4:e D5:e",                  # pick-up into the hook
]
MELODY_A = [
    "E5:e G5:e r:e G5:e A5:e G5:e E5:q",
    "C6:q. B5:e A5:q E5:q",
    "F5:e A5:e r:e A5:e C6:e A5:e F5:q",
    "D6:q. C6:e B5:h",
    "E5:e G5:e r:e G5:e A5:e G5:e E5:q",
    "A5:q. B5:e C6:q A5:q",
    "F5:e A5:e r:e A5:e G5:e A5:e B5:q",
    "C6:h. r:q",
]
# Second time round: livelier answers and a higher climax in bar 6.
MELODY_A2 = [
    "E5:e G5:e r:e G5:e A5:e G5:e E5:q",
    "C6:q. B5:e A5:e G5:e A5:e C6:e",
    "F5:e A5:e r:e A5:e C6:e A5:e F5:q",
    "D6:q. C6:e B5:e A5:e G5:e B5:e",
    "E5:e G5:e r:e G5:e A5:e G5:e E5:q",
    "E6:q. D6:e C6:q A5:q",
    "F5:e A5:e C6:q D6:e C6:e B5:e D6:e",
    "C6:q G5:e E5:e C5:h",
]
# The middle section: long notes in the relative minor, rising
# arpeggio calls answered by falling steps.
MELODY_B = [
    "E5:q A5:q C6:h",
    "B5:q. A5:e G5:h",
    "F5:q A5:q C6:h",
    "G5:q. F5:e E5:h",
    "F5:q A5:q D6:h",
    "C6:q. B5:e A5:h",
    "A5:q F5:q C6:q A5:q",
    "G5:q. A5:e B5:h",
]
MELODY_LAST_A = MELODY_A[:7] + ["C6:h. r:q"]
MELODY_ENDING = [
    "A5:q C6:q B5:q D6:q",
    "C6:h r:h",
]

# Sections: name, chords, melody, and how each part plays in it.
SECTIONS = [
    dict(name="intro", chords=INTRO_CHORDS, melody=MELODY_INTRO,
         lead=90, arp=72, pad=50, bass="pump", bass_vel=86,
         drums=["intro1", "intro2", "groove", "groove_fill"]),
    dict(name="A", chords=A_CHORDS, melody=MELODY_A,
         lead=98, arp=68, pad=58, bass="bounce", bass_vel=94,
         drums=["groove"] * 7 + ["groove_fill"]),
    dict(name="A2", chords=A_CHORDS, melody=MELODY_A2,
         lead=104, arp=76, pad=62, bass="octaves", bass_vel=96,
         drums=["drive"] * 7 + ["groove_fill"]),
    dict(name="B", chords=B_CHORDS, melody=MELODY_B,
         lead=96, arp=70, pad=72, bass="walk", bass_vel=92,
         drums=["disco"] * 7 + ["tom_fill"]),
    dict(name="A3", chords=LAST_A_CHORDS, melody=MELODY_LAST_A,
         lead=108, arp=78, pad=64, bass="octaves", bass_vel=98,
         drums=["drive"] * 7 + ["tom_fill"]),
    dict(name="ending", chords=ENDING_CHORDS, melody=MELODY_ENDING,
         lead=110, arp=76, pad=70, bass="ending", bass_vel=100,
         drums=["ending1", "ending2"]),
]

CHORD_ROOTS = {"C": 0, "Dm": 2, "Em": 4, "F": 5, "G": 7, "Am": 9}

# Pad: close voicings around middle C that move by small steps.
PAD_VOICINGS = {
    "C": ["G3", "C4", "E4"],
    "Dm": ["A3", "D4", "F4"],
    "Em": ["G3", "B3", "E4"],
    "F": ["A3", "C4", "F4"],
    "G": ["G3", "B3", "D4"],
    "Am": ["A3", "C4", "E4"],
}
# Electric piano: four chord tones between the pad and the melody.
ARP_TONES = {
    "C": ["C4", "E4", "G4", "C5"],
    "Dm": ["D4", "F4", "A4", "D5"],
    "Em": ["B3", "E4", "G4", "B4"],
    "F": ["C4", "F4", "A4", "C5"],
    "G": ["B3", "D4", "G4", "B4"],
    "Am": ["C4", "E4", "A4", "C5"],
}
ARP_PATTERN = [0, 2, 1, 3, 0, 2, 1, 3]        # indexes into ARP_TONES, eighths

# Bass: per eighth, 'R' root, 'O' octave above, 'F' fifth, '-' rest;
# one pattern fills half a bar so split bars follow their chords.
BASS_PATTERNS = {
    "pump": ["RRRR", "RRRR"],
    "bounce": ["RROR", "RROR"],
    "octaves": ["RORO", "RORO"],
    "walk": ["R-RF", "O-FR"],
}

# Drums: per sixteenth of a bar, one string per instrument
# ('X' accent, 'x' hit, 'g' ghost note, '.' nothing).
DRUM_PATTERNS = {
    "intro1": {
        KICK:       "X...x...X...x...",
        HAT_CLOSED: "x.x.x.x.x.x.x.x.",
    },
    "intro2": {
        KICK:       "X...x...X...x...",
        SNARE:      "....x.......x...",
        HAT_CLOSED: "x.x.x.x.x.x.x.x.",
    },
    "groove": {
        KICK:       "X.....x.X.......",
        SNARE:      "....X.......X...",
        HAT_CLOSED: "X.x.X.x.X.x.X...",
        HAT_OPEN:   "..............x.",
    },
    "groove_fill": {
        KICK:       "X.....x.X.......",
        SNARE:      "....X...xxxxXxXX",
        HAT_CLOSED: "X.x.X.x.........",
    },
    "drive": {
        KICK:       "X.....x.X.x.....",
        SNARE:      "....X.......X..g",
        HAT_CLOSED: "XxxxXxxxXxxxXx..",
        HAT_OPEN:   "..............x.",
    },
    "disco": {
        KICK:       "X...X...X...X...",
        SNARE:      "....X.......X...",
        CLAP:       "....x.......x...",
        HAT_PEDAL:  "x...x...x...x...",
        HAT_OPEN:   "..x...x...x...x.",
    },
    "tom_fill": {
        KICK:       "X.......X.......",
        SNARE:      "....X...........",
        HAT_CLOSED: "X.x.X.x.........",
        TOM_HIGH:   "........xx......",
        TOM_HIGH_MID: "..........xx....",
        TOM_LOW_MID: "............xx..",
        TOM_LOW:    "..............XX",
    },
    "ending1": {
        KICK:       "X...X...X...X...",
        SNARE:      "....X.......XxXX",
        HAT_CLOSED: "x.x.x.x.x.x.....",
    },
    "ending2": {
        KICK:       "X...............",
        CRASH:      "X...............",
    },
}
# A crash cymbal marks the first beat of every section after the intro.
CRASH_SECTIONS = {"A", "A2", "B", "A3", "ending"}


# ---------------------------------------------------------------------------
# Turning the tables into notes
# ---------------------------------------------------------------------------

class Note:
    __slots__ = ("start", "length", "key", "velocity")

    def __init__(self, start, length, key, velocity):
        self.start = start
        self.length = length
        self.key = key
        self.velocity = max(1, min(127, int(round(velocity))))


def parse_bar(text):
    """'E5:e r:q ...' to [(key or None, duration)], checked to fill a bar."""
    items = []
    for token in text.split():
        name, dur = token.split(":")
        items.append((None if name == "r" else note_number(name),
                      DURATIONS[dur]))
    total = sum(d for _, d in items)
    if total != BAR:
        raise ValueError(f"bar '{text}' lasts {total} ticks, not {BAR}")
    return items


def chord_at(bar_chords, offset):
    """The chord that sounds at an offset into a bar."""
    if isinstance(bar_chords, tuple):
        return bar_chords[0] if offset < BAR // 2 else bar_chords[1]
    return bar_chords


def metric_accent(offset):
    """Downbeats lean forward, off-beats back: keeps the groove bouncing."""
    if offset % BAR == 0:
        return 8
    if offset % (2 * BEAT) == 0:
        return 4
    if offset % BEAT == 0:
        return 1
    return -6


def lead_notes(bar_start, text, base, phrase_pos):
    notes = []
    t = bar_start
    for key, dur in parse_bar(text):
        if key is not None:
            # Rise through each four-bar phrase and let high, long notes sing.
            vel = (base + metric_accent(t - bar_start) + 2 * phrase_pos
                   + (key - 76) * 0.4 + (4 if dur >= BEAT else 0))
            notes.append(Note(t, int(dur * 0.88), key, vel))
        t += dur
    return notes


def arp_notes(bar_start, bar_chords, base):
    notes = []
    for i, idx in enumerate(ARP_PATTERN):
        offset = i * EIGHTH
        tones = ARP_TONES[chord_at(bar_chords, offset)]
        vel = base + (6 if offset % BEAT == 0 else -2) + (4 if i == 0 else 0)
        notes.append(Note(bar_start + offset, int(EIGHTH * 0.8),
                          note_number(tones[idx]), vel))
    return notes


def pad_notes(bar_start, bar_chords, base):
    halves = bar_chords if isinstance(bar_chords, tuple) else (bar_chords,)
    length = BAR // len(halves)
    notes = []
    for i, chord in enumerate(halves):
        for name in PAD_VOICINGS[chord]:
            notes.append(Note(bar_start + i * length, length - 4,
                              note_number(name), base))
    return notes


def bass_root(chord):
    """Roots between C2 and A2, the low but still punchy octave."""
    return 36 + CHORD_ROOTS[chord]


def bass_notes(bar_start, bar_chords, style, base):
    notes = []
    if style == "ending":
        # Quarter-note roots into the final chord, which is held.
        if isinstance(bar_chords, tuple):
            for i in range(4):
                chord = chord_at(bar_chords, i * BEAT)
                notes.append(Note(bar_start + i * BEAT, int(BEAT * 0.85),
                                  bass_root(chord), base + (4 if i % 2 == 0 else 0)))
        else:
            notes.append(Note(bar_start, 2 * BEAT - 10, bass_root(bar_chords),
                              base + 6))
        return notes
    pattern = "".join(BASS_PATTERNS[style])
    for i, step in enumerate(pattern):
        if step == "-":
            continue
        offset = i * EIGHTH
        root = bass_root(chord_at(bar_chords, offset))
        key = {"R": root, "O": root + 12, "F": root + 7}[step]
        vel = base + (6 if offset % BEAT == 0 else -6)
        notes.append(Note(bar_start + offset, int(EIGHTH * 0.85), key, vel))
    return notes


def drum_notes(bar_start, pattern_name, crash, base):
    notes = []
    pattern = DRUM_PATTERNS[pattern_name]
    for key, steps in pattern.items():
        if len(steps) != 16:
            raise ValueError(f"drum pattern {pattern_name} key {key}")
        for i, step in enumerate(steps):
            if step == ".":
                continue
            vel = base + {"X": 12, "x": 0, "g": -34}[step]
            if key in (HAT_CLOSED, HAT_PEDAL):
                vel -= 22       # hats tick along under the backbeat
            elif key in (HAT_OPEN, CLAP):
                vel -= 26
            elif key in (TOM_LOW, TOM_LOW_MID, TOM_HIGH_MID, TOM_HIGH):
                vel += i - 12   # fills swell into the next bar
            elif key == SNARE and step == "x" and i >= 8:
                vel += 2 * (i - 14)   # so do snare rolls
            notes.append(Note(bar_start + i * SIXTEENTH, SIXTEENTH, key, vel))
    if crash:
        notes.append(Note(bar_start, BEAT, CRASH, base + 6))
    return notes


def compose():
    """Returns notes per part and the length of the piece in ticks."""
    parts = {"lead": [], "arp": [], "pad": [], "bass": [], "drums": []}
    bar = 0
    for section in SECTIONS:
        chords, melody = section["chords"], section["melody"]
        if not (len(chords) == len(melody) == len(section["drums"])):
            raise ValueError(f"section {section['name']} is uneven")
        for i, bar_chords in enumerate(chords):
            start = bar * BAR
            parts["lead"] += lead_notes(start, melody[i], section["lead"], i % 4)
            parts["arp"] += arp_notes(start, bar_chords, section["arp"])
            parts["pad"] += pad_notes(start, bar_chords, section["pad"])
            parts["bass"] += bass_notes(start, bar_chords, section["bass"],
                                        section["bass_vel"])
            crash = i == 0 and section["name"] in CRASH_SECTIONS
            parts["drums"] += drum_notes(start, section["drums"][i], crash, 96)
            bar += 1
    end = bar * BAR
    # The closing chord is held for half a bar; the rest lets it ring out.
    for name in ("arp", "pad"):
        parts[name] = [n for n in parts[name] if n.start < end - BAR]
    last = end - BAR
    for name in PAD_VOICINGS["C"]:
        parts["pad"].append(Note(last, 2 * BEAT - 10, note_number(name), 76))
    for name in ARP_TONES["C"]:
        parts["arp"].append(Note(last, 2 * BEAT - 10, note_number(name), 70))
    return parts, end


# ---------------------------------------------------------------------------
# Standard MIDI File output
# ---------------------------------------------------------------------------

def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return bytes([0xFF, kind]) + vlq(len(data)) + data


def track_chunk(events, end_tick):
    """events: [(tick, order, bytes)]; order sorts note-offs before note-ons.

    Channel messages use running status, and notes end with a zero-velocity
    note-on, so long runs of notes cost three bytes or less each.
    """
    body = bytearray()
    now = 0
    running = None
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += vlq(tick - now)
        now = tick
        if data[0] < 0xF0 and data[0] == running:
            body += data[1:]
        else:
            body += data
            running = data[0] if data[0] < 0xF0 else None
    body += vlq(end_tick - now) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def instrument_track(name, channel, program, notes, end_tick,
                     volume, pan, reverb, chorus):
    events = [
        (0, 0, meta(0x03, name.encode("ascii"))),
        (0, 1, bytes([0xC0 | channel, program])),
        (0, 2, bytes([0xB0 | channel, 7, volume])),
        (0, 2, bytes([0xB0 | channel, 10, pan])),
        (0, 2, bytes([0xB0 | channel, 91, reverb])),
        (0, 2, bytes([0xB0 | channel, 93, chorus])),
    ]
    shift = 0 if channel == DRUM_CHANNEL else TRANSPOSE
    for n in notes:
        key = n.key + shift
        events.append((n.start, 4, bytes([0x90 | channel, key, n.velocity])))
        events.append((n.start + n.length, 3, bytes([0x90 | channel, key, 0])))
    return track_chunk(events, end_tick)


def build_midi():
    parts, end = compose()
    tempo = meta(0x51, US_PER_QUARTER.to_bytes(3, "big"))
    # 4/4, a click every quarter, eight 32nds per quarter.
    time_sig = meta(0x58, bytes([4, 2, 24, 8]))
    tracks = [
        track_chunk([(0, 0, tempo), (0, 1, time_sig)], end),
        track_chunk([], 0),
        instrument_track("Lead", 0, LEAD_PROGRAM, parts["lead"], end,
                         volume=104, pan=64, reverb=40, chorus=0),
        instrument_track("Piano", 1, ARP_PROGRAM, parts["arp"], end,
                         volume=120, pan=40, reverb=50, chorus=20),
        instrument_track("Pad", 2, PAD_PROGRAM, parts["pad"], end,
                         volume=100, pan=88, reverb=60, chorus=30),
        instrument_track("Bass", 3, BASS_PROGRAM, parts["bass"], end,
                         volume=116, pan=64, reverb=10, chorus=0),
        instrument_track("Drums", DRUM_CHANNEL, 0, parts["drums"], end,
                         volume=100, pan=64, reverb=30, chorus=0),
    ]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    return header + b"".join(tracks)


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "resources", "RCDATA_MID1.mid")
    data = build_midi()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    print(f"{out}: {len(data)} bytes")


if __name__ == "__main__":
    main()
