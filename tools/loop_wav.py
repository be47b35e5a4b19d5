#!/usr/bin/env python3
"""Folds the overhang of a rendered take back onto its start so it loops.

usage: loop_wav.py IN.wav OUT.wav LOOP_SECONDS add|xfade [XFADE_SECONDS]

The input is 16-bit PCM rendered longer than the loop. Everything after
LOOP_SECONDS is what would have sounded after the loop point, so playing the
loop again must carry it:
  add    mixes the overhang onto the start as it is (release and reverb
         tails of music, which fade out by themselves);
  xfade  cross-fades the start in from the overhang with equal power (noise
         textures, where the overhang is just more of the same).
Either way the last frame runs on into the first. The loop is then turned to
start at its quietest frame within the first 40 ms, so a player that does
not join loops exactly still meets silence at both ends instead of a click.
"""
import array
import math
import sys
import wave


def read(path):
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 2:
            raise SystemExit("loop_wav.py: 16-bit PCM expected")
        data = array.array("h", f.readframes(f.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return f.getnchannels(), f.getframerate(), data


def write(path, channels, rate, samples):
    data = array.array("h", (max(-32768, min(32767, round(s))) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(data.tobytes())


def main():
    if len(sys.argv) not in (5, 6):
        raise SystemExit(__doc__)
    src, dst, seconds, mode = sys.argv[1:5]
    channels, rate, data = read(src)
    loop = round(float(seconds) * rate) * channels
    if len(data) < loop:
        raise SystemExit("loop_wav.py: input shorter than the loop")
    body = [float(s) for s in data[:loop]]
    over = data[loop:]
    if mode == "add":
        for i, s in enumerate(over):
            body[i % loop] += s
    elif mode == "xfade":
        fade = round(float(sys.argv[5]) * rate) * channels
        if len(over) < fade:
            raise SystemExit("loop_wav.py: overhang shorter than the cross-fade")
        for i in range(fade):
            w = (i // channels) / (fade // channels) * math.pi / 2
            body[i] = body[i] * math.sin(w) + over[i] * math.cos(w)
    else:
        raise SystemExit(f"loop_wav.py: unknown mode {mode}")

    def loudness(frame):
        at = frame * channels
        prev = (at - channels) % loop
        return sum(abs(body[at + c]) + abs(body[at + c] - body[prev + c])
                   for c in range(channels))

    start = min(range(min(loop // channels, int(rate * 0.04))), key=loudness)
    cut = start * channels
    write(dst, channels, rate, body[cut:] + body[:cut])


if __name__ == "__main__":
    main()
