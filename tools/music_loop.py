#!/usr/bin/env python3
"""Prints the score of the background music for midi.py.

A waltz in F major at 80 beats per minute: sixteen bars of three beats, 36 s,
an exact whole number of bars so that make_sounds.sh can wrap the reverb and
release tails back onto the start and the loop joins without a seam. The last
bar sits on the dominant so the return to bar one feels like arriving home.
"""

BPM = 80
BEATS_PER_BAR = 3

# (root of the harp arpeggio, pad chord, third of the chord in semitones)
F, DM, BB, C, AM = ((53, (65, 69, 72), 4), (50, (62, 65, 69), 3),
                    (46, (62, 65, 70), 4), (48, (60, 64, 67), 4),
                    (45, (60, 64, 69), 3))
CHORDS = [F, DM, BB, C, F, AM, BB, C, DM, BB, F, C, BB, C, F, C]

# Celesta melody, bar by bar, as (pitch, beats).
MELODY = [
    [(72, 1), (77, 1), (81, 1)], [(81, 2), (77, 1)],
    [(79, 1), (77, 1), (74, 1)], [(76, 2), (72, 1)],
    [(77, 1), (81, 1), (84, 1)], [(84, 2), (81, 1)],
    [(82, 1), (81, 1), (79, 1)], [(79, 3)],
    [(81, 1), (77, 1), (74, 1)], [(77, 2), (74, 1)],
    [(72, 1), (77, 1), (81, 1)], [(79, 2), (76, 1)],
    [(77, 1), (79, 1), (81, 1)], [(79, 1), (76, 1), (72, 1)],
    [(77, 3)], [(79, 2), (76, 1)],
]

MELODY_CH, HARP_CH, PAD_CH, BOX_CH = 0, 1, 2, 3


def main():
    lines = [f"tempo {BPM}",
             f"program {MELODY_CH} 8",   # celesta
             f"program {HARP_CH} 46",    # harp
             f"program {PAD_CH} 89",     # warm pad
             f"program {BOX_CH} 10",     # music box
             f"control {MELODY_CH} 7 100", f"control {HARP_CH} 7 85",
             f"control {PAD_CH} 7 60", f"control {BOX_CH} 7 70",
             # A little stereo width: harp left of centre, music box right.
             f"control {HARP_CH} 10 44", f"control {BOX_CH} 10 84"]
    for bar, ((root, pad, third), tune) in enumerate(zip(CHORDS, MELODY)):
        start = bar * BEATS_PER_BAR
        for pitch in pad:
            lines.append(f"note {PAD_CH} {start} {BEATS_PER_BAR} {pitch} 48")
        for i, step in enumerate((0, 7, 12, 12 + third, 19, 12)):
            accent = 62 if i == 0 else 50 + (i % 2) * 4
            lines.append(f"note {HARP_CH} {start + i / 2} 1.5 {root + step} {accent}")
        at = start
        for n, (pitch, beats) in enumerate(tune):
            vel = 84 if n == 0 else 72
            lines.append(f"note {MELODY_CH} {at} {beats} {pitch} {vel}")
            at += beats
        if bar % 4 == 3:
            # A twinkle at the end of every phrase, two octaves over the chord.
            top = pad[-1] + 24
            lines.append(f"note {BOX_CH} {start + 2} 0.5 {top} 56")
            lines.append(f"note {BOX_CH} {start + 2.5} 0.5 {top - 5} 48")
    lines.append(f"end {len(CHORDS) * BEATS_PER_BAR}")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
