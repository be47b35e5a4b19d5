#!/usr/bin/env bash
# The hair salon as a player goes it: from the hub to the salon, her hair washed with
# the three showers, the mask, the serum and the mousse combed in, the perfume, then
# all four curlers on the wet strands; the dryer helmet comes down and lifts on her
# finished curls, the curler check and the back button's finished look show, and back
# to the hub. With SHOTS=DIR it also photographs every step there.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
screen="${SCREEN:-720x1280}"
work="$(mktemp -d)"; [ -n "${KEEP:-}" ] && echo "work: $work"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
shots="${SHOTS:-$work}"

# use TOOL [SHOT]: press a tool of the current step, pull it up out of the strip, work
# over her hair for a little more than the 55 frames that tick its check, and let go.
use() {
  echo "press @$1Btn"
  echo "move 360 960 4"
  echo "move 260 360 8"
  echo "move 480 420 20"
  echo "move 220 560 32"
  if [ -n "${2:-}" ]; then
    echo "tree $work/$2.json"
    echo "screenshot $shots/$2.png"
  fi
  echo "move 500 300 20"
  echo "release"
  echo "wait 3"
}
next_step() { printf 'drag 600 1195 250 1195 8\nwait 12\n'; }

{
  echo "wait 2"
  echo "tap @playBtn"
  echo "wait 100"
  echo "tap @hairBtn"
  echo "wait 90"
  echo "tree $work/start.json"
  echo "screenshot $shots/hair-1-default.png"
  use dus1 hair-1-shower
  use dus2
  # A shower over hair that is wet already: the salon's busiest moment.
  use dus3 hair-1-shower-wet
  next_step
  use mascaPar hair-2-mask
  use mascaVarfuri
  use spumaPar hair-2-mousse
  next_step
  use parfum hair-3-perfume
  next_step
  echo "screenshot $shots/hair-4-curlers-tray.png"
  # Curlers drop at a tap; each goes on its own strand.
  for k in 1 2 3; do echo "tap @bigudiu${k}Btn"; echo "wait 3"; done
  echo "tree $work/three.json"
  echo "screenshot $shots/hair-4-three-curlers.png"
  echo "tap @bigudiu4Btn"
  echo "wait 30"
  echo "tree $work/helmet.json"
  echo "screenshot $shots/hair-4-helmet.png"
  echo "wait 90"
  echo "tree $work/done.json"
  echo "screenshot $shots/hair-4-finished.png"
  # A curler on the finished hair starts the styling again from wet hair.
  echo "tap @bigudiu2Btn"
  echo "wait 3"
  echo "tree $work/again.json"
  echo "tap @backBtn"
  echo "wait 100"
} > "$work/play.script"

"$game" --headless --screen "$screen" --seed 5 --script "$work/play.script" --trace "$work/play.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures"

python3 - "$work" <<'PY'
import os, sys
from session_checks import find, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
tree = tree_reader(work)

views = [l["name"] for l in trace if l["kind"] == "screenView"]
sounds = [l["name"] for l in trace if l["kind"] == "sound"]
assert any(v.endswith("/hair-screen") for v in views), views

start = tree("start.json")
assert find(start, "parDefault")["alpha"] == 1 and find(start, "parDus")["alpha"] == 0, "not on her own hair"
assert find(start, "parFinal")["alpha"] == 0

shower = tree("hair-1-shower.json")
assert find(shower, "dus1Bifa")["visible"], "the first shower was not ticked"
assert find(shower, "parDus")["alpha"] > 0.5, find(shower, "parDus")["alpha"]
assert "dusMp3" in sounds, sounds
wet = tree("hair-1-shower-wet.json")
assert find(wet, "parDus")["alpha"] == 1 and find(wet, "parDefault")["alpha"] == 0

mask = tree("hair-2-mask.json")
assert find(mask, "mascaParMask")["visible"] and find(mask, "mascaParBifa")["visible"]
assert any(s.startswith("voicemask") for s in sounds), sounds

three = tree("three.json")
frames = [find(three, "suvita%d" % k)["frame"] for k in range(1, 5)]
assert frames == [2, 2, 2, 1], frames
assert not find(three, "bigudiu1Btn")["visible"] and find(three, "bigudiu4Btn")["visible"]
assert not find(three, "bigudiuBifa")["visible"]

helmet = tree("helmet.json")
assert find(helmet, "casca")["frame"] > 1, "the helmet did not come down"
assert find(helmet, "bigudiuBifa")["visible"], "the curler check did not show"

done = tree("done.json")
assert find(done, "parFinal")["alpha"] == 1, find(done, "parFinal")["alpha"]
assert find(done, "parDus")["alpha"] == 0
assert find(done, "casca")["frame"] == 1, "the helmet did not lift"
assert all(find(done, "bigudiu%dBtn" % k)["visible"] for k in range(1, 5)), "the curlers are not back"
for tool in ["dus1", "dus2", "dus3", "mascaPar", "mascaVarfuri", "spumaPar", "parfum", "bigudiu"]:
    assert find(done, tool + "Bifa")["visible"], tool + " was not ticked"
assert find(done, "backBtn")["frame"] == 2, "the back button did not take its finished look"

again = tree("again.json")
assert find(again, "parFinal")["alpha"] == 0 and find(again, "parDus")["alpha"] == 1
frames = [find(again, "suvita%d" % k)["frame"] for k in range(1, 5)]
assert frames == [1, 2, 1, 1], frames

states = [l["value"] for l in trace if l["kind"] == "state"]
assert states[-1] == "villageScreen" and states[-2] == "transition", states[-4:]
PY
echo "hair session: ok"
