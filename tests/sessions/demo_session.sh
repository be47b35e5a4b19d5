#!/usr/bin/env bash
# A scripted session on the demo scene: taps on named objects, a sound, gestures,
# screenshots at three screen shapes and a tree dump.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Assets of our own, so that the library holds one sound whatever the build ships.
mkdir -p "$work/assets/sounds"
ln -s "$here/../../assets/fonts" "$work/assets/fonts"
python3 - "$work/assets/sounds/chime.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i / 10))) for i in range(2205)))
PY
export GG_ASSETS="$work/assets"

cat > "$work/play.txt" <<SCRIPT
# the button plays a sound and counts taps
wait 5
tap @button
wait 3
tap @demo/button
pinch @star 1.5
rotate @star 30
wait 1
drag @bubble @mushroom 10
tree $work/tree.json
screenshot $work/shot.png
SCRIPT

for screen in 720x1280 1080x2340 1536x2048; do
    "$game" --demo --headless --seed 5 --screen "$screen" --script "$work/play.txt" --trace "$work/trace-$screen.jsonl"
    python3 - "$work/shot.png" "$screen" <<'PY'
import sys
from session_checks import png_size
w, h = png_size(sys.argv[1])
want = tuple(int(v) for v in sys.argv[2].split("x"))
assert (w, h) == want, f"screenshot is {w}x{h}, the device {want}"
PY
done

python3 - "$work/trace-720x1280.jsonl" "$work/tree.json" <<'PY'
import json, sys
from session_checks import read_trace
lines = read_trace(sys.argv[1])
for l in lines:
    assert "frame" in l and "kind" in l, l
states = [(l["frame"], l["value"]) for l in lines if l["kind"] == "state"]
# The first tap presses on frame 6 and releases on frame 7; the second on 11 and 12.
assert states == [(0, "taps 0"), (7, "taps 1"), (12, "taps 2")], states
sounds = [l for l in lines if l["kind"] == "sound"]
assert [(s["frame"], s["name"]) for s in sounds] == [(7, "chime"), (12, "chime")], sounds

tree = json.load(open(sys.argv[2]))
assert tree["type"] == "stage" and tree["name"] == "stage"
def walk(node):
    yield node
    for c in node["children"]:
        yield from walk(c)
nodes = {n["name"]: n for n in walk(tree)}
for name, kind in [("demo", "container"), ("backdrop", "shape"), ("star", "clip"), ("title", "text"),
                   ("bubble", "shape"), ("button", "container")]:
    assert nodes[name]["type"] == kind, (name, nodes[name]["type"])
star = nodes["star"]
assert star["frames"] == 24 and star["label"] in ("dim", "glow", "bright"), star
assert abs(star["scaleX"] - 1.5) < 1e-9 and abs(star["rotation"] - 30) < 1e-9, star
assert nodes["title"]["text"] == "Glimmerglade"
# The scenery reaches well beyond the stage on every side.
x, y, w, h = nodes["backdrop"]["bounds"]
assert x <= -300 and y <= -300 and x + w >= 1020 and y + h >= 1580, nodes["backdrop"]["bounds"]
for n in walk(tree):
    assert set(n) >= {"name", "type", "visible", "alpha", "x", "y", "scaleX", "scaleY", "rotation",
                      "frame", "frames", "label", "text", "bounds", "children"}, n["name"]
PY
echo "demo session: ok"
