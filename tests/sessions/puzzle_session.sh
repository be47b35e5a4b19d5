#!/usr/bin/env bash
# The picture puzzle as a new player plays it: opened from the hub's chooser, the
# introduction closed, then every piece dragged from the tray onto its place for three
# levels, each with its star panel; three different pictures, then back to the hub.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

{
    printf 'wait 2\ntap @playBtn\nwait 90\ntap @miniGamesBtn\nwait 5\ntap @puzzleBtn\nwait 90\n'
    printf 'tree %s/intro.json\ntap @okBtn\nwait 2\n' "$work"
    for level in 1 2 3; do
        printf 'tree %s/level%d.json\n' "$work" "$level"
        for piece in 1 2 3 4 5; do
            printf 'drag @piece%d @place%d 12\n' "$piece" "$piece"
            [ "$piece" = 1 ] && printf 'tree %s/snap%d.json\n' "$work" "$level"
        done
        printf 'wait 62\ntree %s/panel%d.json\ntap @nextGameBtn\nwait 3\n' "$work" "$level"
    done
    printf 'wait 60\n'
} > "$work/play.script"
"$game" --headless --seed 11 --script "$work/play.script" --trace "$work/play.jsonl"

python3 - "$work" <<'PY'
import json, os, sys
from session_checks import find_shown as find, read_trace
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
states = [l["value"] for l in trace if l["kind"] == "state"]
assert states.count("memoryCongratz") == 3, states
assert states[-1] == "villageScreen", states
assert "puzzleFirstScreen" in states, states

tray = json.load(open(os.path.join(work, "intro.json")))
for i in range(1, 6):
    piece = find(tray, "piece%d" % i)
    assert (piece["x"], piece["y"]) == (110 * i, 1100), piece
pictures = []
for level in (1, 2, 3):
    board = find(json.load(open(os.path.join(work, "level%d.json" % level))), "puzzleGame")
    pictures.append(board["frame"])
    snap = json.load(open(os.path.join(work, "snap%d.json" % level)))
    assert find(snap, "StarOn"), "no sparkle where the piece snapped"
    first = find(snap, "piece1")
    assert (first["x"], first["y"]) != (110, 1100), first
    panel = find(json.load(open(os.path.join(work, "panel%d.json" % level))), "congratzScreen")
    assert panel and panel["frame"] == level, panel
    button = find(panel, "nextGameBtn")
    assert button["frame"] == (2 if level == 3 else 1), button
assert len(set(pictures)) == 3, pictures
print("puzzle session: pictures", pictures)
PY
echo "puzzle session: ok"
