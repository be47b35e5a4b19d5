#!/usr/bin/env bash
# The jumper as a new player meets it: opened from the hub's chooser, started, then
# steered far beyond the end of the ground to a game over with its score; and a run
# steered onto the platforms (read from the tree dump, one bounce at a time) that
# climbs above a score of 20.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$game" "$work" <<'PY'
import json, subprocess, sys, os
from session_checks import find_shown as find, read_trace
game, work = sys.argv[1], sys.argv[2]
opening = ["wait 2", "tap @playBtn", "wait 90", "tap @miniGamesBtn", "wait 5", "tap @jumperBtn", "wait 90"]

def run(lines, seed=7):
    script = os.path.join(work, "play.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    trace = os.path.join(work, "play.jsonl")
    subprocess.run([game, "--headless", "--seed", str(seed), "--script", script, "--trace", trace], check=True)
    return read_trace(trace)

def states(trace):
    return [l["value"] for l in trace if l["kind"] == "state"]

# Steered far off the left end of the ground: she falls out and the run is over.
tree = os.path.join(work, "over.json")
trace = run(opening + ["tap @btn_play", "move -300 900 10", "wait 150", "tree " + tree])
s = states(trace)
assert "jumperIntro" in s and "jumperInGame" in s, s
assert s[-1] == "jumperGameOver", s
assert any(l["kind"] == "sound" and l["name"] == "jump" for l in trace), "no bounce heard"
over = json.load(open(tree))
score = find(find(over, "gameOverScreen"), "txt_score")
assert score and score["text"].isdigit(), score

# Steered onto the platforms: from two frames of the tree her height and speed tell
# where she tops out, and she is steered over the highest platform below that.
steps = ["tap @btn_play"]
best = 0
for decision in range(80):
    first, second = os.path.join(work, "a.json"), os.path.join(work, "b.json")
    trace = run(opening + steps + ["tree " + first, "wait 1", "tree " + second])
    if states(trace)[-1] != "jumperInGame":
        break
    before, world = json.load(open(first)), json.load(open(second))
    best = int(find(find(world, "hud"), "txt_score")["text"].rstrip("m"))
    if best > 20:
        break
    def height(tree):
        scrolled = find(tree, "ground")["y"] - 1280
        return scrolled, scrolled + 1280 - find(tree, "fairy")["y"]
    _, h0 = height(before)
    scrolled, h = height(world)
    speed = h - h0
    top = h + max(speed, 0) ** 2 / 8
    landing = []
    for i in range(1, 7):
        p = find(world, "platform%d" % i)
        if p and scrolled + 1280 - p["y"] < top - 8:
            landing.append(p)
    target = find(world, "fairy")["x"]
    if landing:
        p = min(landing, key=lambda q: q["y"])
        target = p["bounds"][0] + p["bounds"][2] / 2
    steps += ["move %d 900" % target, "wait 6"]
assert best > 20, "the steered climb reached only %d" % best
print("jumper session: game over with score %s, steered climb to %d" % (score["text"], best))
PY
echo "jumper session: ok"
