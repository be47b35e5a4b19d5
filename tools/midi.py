#!/usr/bin/env python3
"""Turns a small line-based score read from stdin into a type-0 MIDI file.

Lines (times and lengths in beats, '#' starts a comment):
  tempo BPM
  program CHANNEL PROGRAM
  control CHANNEL NUMBER VALUE
  note CHANNEL START LENGTH PITCH VELOCITY
  end BEATS          (the file lasts at least this long, so reverb tails render)
"""
import struct
import sys

TICKS_PER_BEAT = 480


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def ticks(beats):
    return round(float(beats) * TICKS_PER_BEAT)


def parse(lines):
    tempo_us = 500000
    end = 0
    # (tick, order, bytes): at equal ticks note-offs go before note-ons so a
    # repeated pitch is not cut by its own predecessor's release.
    events = []
    for line in lines:
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        kind, args = words[0], words[1:]
        if kind == "tempo":
            tempo_us = round(60_000_000 / float(args[0]))
        elif kind == "program":
            ch, prog = int(args[0]), int(args[1])
            events.append((0, 0, bytes([0xC0 | ch, prog])))
        elif kind == "control":
            ch, num, val = (int(a) for a in args)
            events.append((0, 0, bytes([0xB0 | ch, num, val])))
        elif kind == "note":
            ch = int(args[0])
            start, length = ticks(args[1]), ticks(args[2])
            pitch, vel = int(args[3]), int(args[4])
            events.append((start, 2, bytes([0x90 | ch, pitch, vel])))
            events.append((start + length, 1, bytes([0x80 | ch, pitch, 0])))
            end = max(end, start + length)
        elif kind == "end":
            end = max(end, ticks(args[0]))
        else:
            raise SystemExit(f"midi.py: unknown line: {line.strip()}")
    return tempo_us, end, sorted(events, key=lambda e: (e[0], e[1]))


def build(tempo_us, end, events):
    track = bytearray(b"\x00\xff\x51\x03" + tempo_us.to_bytes(3, "big"))
    now = 0
    for tick, _, data in events:
        track += var_len(tick - now) + data
        now = tick
    track += var_len(max(0, end - now)) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: midi.py OUT.mid < score")
    with open(sys.argv[1], "wb") as out:
        out.write(build(*parse(sys.stdin)))


if __name__ == "__main__":
    main()
