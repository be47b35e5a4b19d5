#!/usr/bin/env bash
# The road of one care action and the whole facial cleanup, as a player goes it: from
# the hub into the spa, a mask pulled up over the face and held there until its check
# shows, washed off with a shower, every step swiped through and every tool used until
# the back button takes its finished look, a picture saved, and back to the hub.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# use TOOL: press a tool of the current step, pull it up out of the strip, work over
# the face for a little more than the 55 frames that tick its check, and let go.
use() {
  cat <<LINES
press @$1Btn
move 360 980 4
move 300 520 8
move 420 640 20
move 320 480 20
move 400 700 20
release
wait 3
LINES
}
# clear TOOL DY: the pimple tool and the sponge are done only when every pimple (or
# every mark it leaves) is gone: press the tool, pull it up, and take its working end,
# DY above the finger, over each of the ten spots on her forehead, cheeks and chin.
clear() {
  local x y
  echo "press @$1Btn"
  echo "move 360 980 4"
  for spot in "300 392" "418 380" "362 424" "240 402" "226 684" "266 750" "338 792" "392 802" "454 752" "494 680"; do
    read -r x y <<<"$spot"
    echo "move $x $((y + $2)) 6"
  done
  echo "wait 15"
  echo "release"
  echo "wait 3"
}
# The strip changes to the next step when swiped left by more than 100 units.
next_step() { printf 'drag 600 1195 250 1195 8\nwait 12\n'; }

{
  echo "wait 2"
  echo "tap @playBtn"
  echo "wait 100"
  echo "tap @cleanupBtn"
  echo "wait 90"
  # The road of one care action: the first mask, held over the face for 60 frames.
  echo "press @mascaVerdeBtn"
  echo "move 104 980 4"
  echo "move 300 520 8"
  echo "move 420 640 24"
  echo "move 330 470 24"
  echo "tree $work/mask.json"
  echo "screenshot $work/mask.png"
  echo "release"
  echo "wait 3"
  # The shower washes it off.
  echo "press @dus1Btn"
  echo "move 620 980 4"
  echo "move 300 520 8"
  echo "move 420 640 24"
  echo "move 330 470 24"
  echo "wait 8"
  echo "tree $work/washed.json"
  echo "release"
  echo "wait 3"
  for tool in mascaAlbastra mascaRoz mascaMaro; do use "$tool"; done
  next_step
  use mascaCearcane
  next_step
  for tool in dus2 dus3 dus4; do use "$tool"; done
  next_step
  clear cos 56
  next_step
  clear shadowCos 30
  next_step
  # The tweezers over every stray hair of the chosen fairy, above and between her brows.
  echo "press @pensetaBtn"
  echo "move 360 980 4"
  echo "move 190 489 8"
  echo "move 530 489 30"
  echo "move 400 526 6"
  echo "move 320 526 12"
  echo "wait 20"
  echo "release"
  echo "wait 3"
  echo "tree $work/done.json"
  echo "screenshot $work/done.png"
  echo "tap @menuBtn"
  echo "wait 20"
  echo "tap @saveBtn"
  echo "wait 20"
  echo "tap @backBtn"
  echo "wait 100"
} > "$work/play.script"

# Drawn every frame as the window draws it, on a tall phone: the screen arrives
# prepared, and paint settles into a layer that the prepared drawing has seen.
"$game" --headless --render --screen 1080x2340 --seed 3 --script "$work/play.script" --trace "$work/play.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures"

python3 - "$work" <<'PY'
import os, sys
from session_checks import find, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
tree = tree_reader(work)

def dots_in(t):
    return sum(1 for c in find(t, "maskHolder_mc")["children"] if c["name"] != "bakedDots")

sounds = [l["name"] for l in trace if l["kind"] == "sound"]
views = [l["name"] for l in trace if l["kind"] == "screenView"]
assert any(v.endswith("/facial-screen") for v in views), views

mask = tree("mask.json")
assert find(mask, "mascaVerdeBifa")["visible"], "the mask's check did not show"
assert find(mask, "mascaVerdeMask")["visible"], "the mask is not on the face"
dots = dots_in(mask)
assert dots >= 8, dots
assert "clingMp3" in sounds and "cremaMp3" in sounds, sounds
assert any(s.startswith("voicemask") for s in sounds), sounds
assert find(mask, "ochi")["frame"] > 1, "her eyes stay open under the mask"

washed = tree("washed.json")
left = dots_in(washed)
assert left < dots / 2, (dots, left)
assert "dusMp3" in sounds, sounds

done = tree("done.json")
for tool in ["mascaVerde", "mascaAlbastra", "mascaRoz", "mascaMaro", "dus1", "mascaCearcane", "dus2", "dus3",
             "dus4", "cos", "shadowCos", "penseta"]:
    assert find(done, tool + "Bifa")["visible"], tool + " was not ticked"
assert find(done, "backBtn")["frame"] == 2, "the back button did not take its finished look"
assert any(l["kind"] == "picture" for l in trace), "no picture saved"
states = [l["value"] for l in trace if l["kind"] == "state"]
assert states[-1] == "villageScreen" and states[-2] == "transition", states[-4:]
assert sum(1 for v in views if v.endswith("/village-screen")) == 2, views
PY
echo "cleanup session: ok"
