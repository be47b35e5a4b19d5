#!/usr/bin/env bash
# The hand care as a player goes it: from the hub to the hand care corner and straight
# on to the nail designer and back; then the creams, the polish remover over the
# nails, the stars, the oil and the roses, a hand bath, the towel, a second bath and
# the towel again, until the next button takes its finished look, and on to the nail
# designer once more. With SHOTS=DIR it also photographs every step there.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
screen="${SCREEN:-720x1280}"
work="$(mktemp -d)"
[ -n "${KEEP:-}" ] && echo "work: $work"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
shots="${SHOTS:-$work}"

# use TOOL [SHOT] [Y]: press a tool of the current step, pull it up out of the strip,
# work it to and fro across her hands (at height Y) for a little more than the 55
# frames that tick its check, and let go.
use() {
  local y="${3:-640}"
  echo "press @$1Btn"
  echo "move 360 960 4"
  echo "move 120 $y 8"
  echo "move 600 $((y + 10)) 24"
  echo "move 130 $((y - 10)) 24"
  if [ -n "${2:-}" ]; then
    echo "tree $work/$2.json"
    echo "screenshot $shots/$2.png"
  fi
  echo "move 560 $y 10"
  echo "release"
  echo "wait 3"
}
next_step() { printf 'drag 600 1195 250 1195 8\nwait 12\n'; }

{
  echo "wait 2"
  echo "tap @playBtn"
  echo "wait 100"
  echo "tap @manicureBtn"
  echo "wait 90"
  echo "tree $work/start.json"
  echo "screenshot $shots/hand-1-start.png"
  # On to the nail designer before any care, and back.
  echo "tap @manicureBtn"
  echo "wait 60"
  # In hand mode the nail designer asks before it lets her go.
  echo "key back"
  echo "wait 10"
  echo "tap @yesBtn"
  echo "wait 90"
  use cremaMaini hand-1-cream
  use cuticule hand-1-cuticles 470
  use acetona hand-1-remover 486
  echo "screenshot $shots/hand-1-clean.png"
  next_step
  use starManicure hand-2-stars
  use oil hand-2-oil 450
  # The roses bloom in the four corners around her hands.
  echo "press @trandafirBtn"
  echo "move 360 960 4"
  for p in "70 500" "650 500" "660 890" "60 890" "70 500" "650 500"; do echo "move $p 12"; done
  echo "tree $work/roses.json"
  echo "screenshot $shots/hand-2-roses.png"
  echo "release"
  echo "wait 3"
  next_step
  echo "tap @mainiInApaBtn"
  echo "wait 12"
  echo "tree $work/bath.json"
  echo "screenshot $shots/hand-3-bath.png"
  echo "wait 60"
  echo "tree $work/wet.json"
  echo "screenshot $shots/hand-3-wet.png"
  use prosop hand-3-towel
  echo "wait 50"
  echo "tree $work/dry.json"
  echo "tap @mainiInApaBtn"
  echo "wait 75"
  echo "tree $work/wet2.json"
  use prosop
  echo "wait 50"
  echo "tree $work/done.json"
  echo "screenshot $shots/hand-3-done.png"
  echo "tap @manicureBtn"
  echo "wait 30"
} > "$work/play.script"

"$game" --headless --screen "$screen" --seed 9 --script "$work/play.script" --trace "$work/play.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures"

python3 - "$work" <<'PY'
import os, sys
from session_checks import find, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
tree = tree_reader(work)

views = [l["name"].rsplit("/", 1)[-1] for l in trace if l["kind"] == "screenView"]
hand = [i for i, v in enumerate(views) if v == "manicure-anim-screen"]
nails = [i for i, v in enumerate(views) if v == "manicure-screen"]
# Hub, hand care, nail designer, hand care again, nail designer again.
assert len(hand) == 2 and len(nails) == 2 and hand[0] < nails[0] < hand[1] < nails[1], views

start = tree("start.json")
home = {n: find(start, n)["y"] for n in ["pers", "prosopRemove1", "acetona1", "acetona10"]}
assert find(start, "prosopRemove1")["alpha"] == 0
assert find(start, "manicureBtn")["frame"] == 1

cream = tree("hand-1-cream.json")
assert find(cream, "cremaMainiBifa")["visible"] and find(cream, "cremaMainiMask")["visible"]
remover = tree("hand-1-remover.json")
assert sum(1 for n in range(1, 11) if find(remover, "acetona%d" % n)["frame"] > 1) >= 6, "the remover missed the nails"

roses = tree("roses.json")
assert all(find(roses, "trandafir%d" % n)["frame"] > 1 for n in range(1, 5)), "a rose did not bloom"
assert find(roses, "oilBifa")["visible"] and find(roses, "starManicureBifa")["visible"]

bath = tree("bath.json")
assert find(bath, "pers")["y"] > home["pers"] + 50, "the hands did not sink"
assert find(bath, "mainiInApaBifa")["visible"]
assert not find(bath, "starManicure1")["visible"], "the stars stayed out of the water"
assert len(find(bath, "bathMasks")["children"]) == 12, "every bather has a bowl of its own"

wet = tree("wet.json")
assert find(wet, "prosopRemove1")["alpha"] == 1, "the hands came out dry"
for n, y in home.items():
    assert abs(find(wet, n)["y"] - y) < 0.01, (n, find(wet, n)["y"], y)
assert find(wet, "starManicure1")["visible"] and find(wet, "bathMasks")["children"] == []

dry = tree("dry.json")
assert find(dry, "prosopRemove1")["alpha"] == 0 and find(dry, "prosopRemove1")["visible"], "the towel did not dry them"
assert find(dry, "prosopBifa")["visible"]
wet2 = tree("wet2.json")
assert find(wet2, "prosopRemove1")["alpha"] == 1, "the second bath did not wet them again"
for n, y in home.items():
    assert abs(find(wet2, n)["y"] - y) < 0.01, (n, find(wet2, n)["y"], y)

done = tree("done.json")
assert find(done, "prosopRemove1")["alpha"] == 0
for tool in ["cremaMaini", "cuticule", "acetona", "starManicure", "oil", "trandafir", "mainiInApa", "prosop"]:
    assert find(done, tool + "Bifa")["visible"], tool + " was not ticked"
assert find(done, "manicureBtn")["frame"] == 2, "the next button did not take its finished look"
PY
echo "hand care session: ok"
