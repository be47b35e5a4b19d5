#!/usr/bin/env python3
"""Frames spent on each screen of a scripted run, from its trace.

    tools/screen_frames.py TRACE.jsonl [--end N] [--json]

The trace's `state` lines give the global state at frame 0 and whenever it changed;
each frame is counted for the state it began in. The run is taken to end at the last
frame the trace mentions, or at frame N with --end (the frames a script played, for
instance `wait`s and `monkey`s added up). Also counts, per state, the pictures saved,
the sounds started and the times the game was entered.
"""
import argparse
import collections
import json
import sys


def summarise(lines, end=None):
    frames = collections.Counter()
    entered = collections.Counter()
    sounds = collections.Counter()
    pictures = collections.Counter()
    state, since, last = None, 0, 0
    for line in lines:
        frame = line.get("frame", 0)
        last = max(last, frame)
        kind = line.get("kind")
        if kind == "state":
            if state is not None:
                frames[state] += frame - since
            state, since = line["value"], frame
            entered[state] += 1
        elif state is not None and kind == "sound":
            sounds[state] += 1
        elif state is not None and kind == "picture":
            pictures[state] += 1
    if state is not None:
        stop = last if end is None else max(end, since)
        frames[state] += stop - since
    rows = [
        {"state": s, "frames": frames[s], "entered": entered[s], "sounds": sounds[s], "pictures": pictures[s]}
        for s in sorted(entered, key=lambda s: (-frames[s], s))
    ]
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("trace")
    parser.add_argument("--end", type=int, help="the run's last frame (default: the last in the trace)")
    parser.add_argument("--json", action="store_true", help="one JSON object a line instead of a table")
    args = parser.parse_args()
    with open(args.trace) as f:
        lines = [json.loads(l) for l in f if l.strip()]
    rows = summarise(lines, args.end)
    if args.json:
        for r in rows:
            print(json.dumps(r))
        return 0
    total = sum(r["frames"] for r in rows) or 1
    print(f"{'state':<22}{'frames':>10}{'share':>8}{'entered':>9}{'sounds':>8}{'pictures':>9}")
    for r in rows:
        print(f"{r['state']:<22}{r['frames']:>10}{100 * r['frames'] / total:>7.1f}%"
              f"{r['entered']:>9}{r['sounds']:>8}{r['pictures']:>9}")
    print(f"{'all':<22}{total:>10}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
