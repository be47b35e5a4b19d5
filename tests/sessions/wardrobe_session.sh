#!/usr/bin/env bash
# The wardrobe as a new player meets it: from the hub into the dress-up, a dress put on
# (the top and bottom go, a sparkle and a chime), then a top (the plain bottom comes and
# the dress goes); into the make-up, a lipstick chosen and a stroke dragged across her
# lips, and after a visit to the hub the paint is still there. Both modes are photographed
# with a strip open on three screen shapes (kept in $WARDROBE_SHOTS when it is set).
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The close-up's mouth is at (300, 571) while the fairy leans in for painting; the
# lipstick's tip sits 61 left of and 130 above the finger.
cat > "$work/play.script" <<SCRIPT
wait 2
tap @playBtn
wait 100
tap @dressupBtn
wait 90
tap @dress
wait 35
tap @dress3
wait 3
tree $work/dress.json
tap @top
wait 35
tap @top5
wait 3
tree $work/top.json
tap @backBtn
wait 100
tap @makeupBtn
wait 90
screenshot $work/before.png
tap @lips
wait 35
tap @lipsA2
wait 3
press @drawElem
move 333 701 6
move 389 701 20
release
wait 3
tree $work/painted.json
tap @backBtn
wait 100
tap @makeupBtn
wait 90
tree $work/again.json
screenshot $work/again.png
SCRIPT

"$game" --headless --seed 5 --script "$work/play.script" --trace "$work/play.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures"

python3 - "$work" <<'PY'
import os, sys
from session_checks import colour_distance, find, png, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
tree = tree_reader(work)

def worn(figure, category):
    return sorted(c["name"] for c in figure["children"]
                  if c["visible"] and c["name"].startswith(category) and c["name"][len(category):].isdigit())

sounds = [l["name"] for l in trace if l["kind"] == "sound"]
views = [l["name"] for l in trace if l["kind"] == "screenView"]
assert any(v.endswith("/dressup-screen") for v in views), views

dress = tree("dress.json")
fig = find(dress, "persDressup")
assert worn(fig, "dress") == ["dress3"], worn(fig, "dress")
assert worn(fig, "top") == [] and worn(fig, "bottom") == [], (worn(fig, "top"), worn(fig, "bottom"))
assert find(dress, "StarOn"), "no sparkle burst where the dress went on"
assert any(s.startswith("elemselectdressup") for s in sounds), sounds

top = tree("top.json")
fig = find(top, "persDressup")
assert worn(fig, "top") == ["top5"], worn(fig, "top")
assert worn(fig, "bottom") == ["bottom1"], worn(fig, "bottom")
assert worn(fig, "dress") == [], worn(fig, "dress")

painted = tree("painted.json")
assert find(find(painted, "persMakeup"), "lipsAHolder")["visible"], "the lips' layer is not shown"

again = tree("again.json")
assert find(find(again, "persMakeup"), "lipsAHolder")["visible"], "the paint did not come back"
states = [l["value"] for l in trace if l["kind"] == "state"]
assert states.count("makeupScreen") >= 2, states

# On her lips (300, 672 at rest) the lipstick now shows: most of the mouth changed
# colour, to a pink (red well above green).
before, after = png(os.path.join(work, "before.png")), png(os.path.join(work, "again.png"))
lips = [(x, y) for x in range(282, 319, 2) for y in range(664, 682, 2)]
def changed(p):
    return colour_distance(before(*p), after(*p)) > 40
def pink(px):
    r, g, b = px
    return r > 170 and r > g + 40
painted = [p for p in lips if changed(p)]
assert len(painted) >= len(lips) // 3, (len(painted), len(lips))
assert sum(pink(after(*p)) for p in painted) >= len(painted) * 0.8, [after(*p) for p in painted[:8]]
PY

# Both modes with a strip open, on three screen shapes.
for screen in 720x1280 1080x2340 1536x2048; do
  cat > "$work/shots.script" <<SCRIPT
wait 2
tap @playBtn
wait 100
tap @dressupBtn
wait 90
tap @top
wait 35
tap @top4
wait 40
screenshot $work/dressup-$screen.png
tap @backBtn
wait 100
tap @makeupBtn
wait 90
tap @eyeshadow
wait 35
tap @eyeshadow4
wait 3
press @drawElem
move 300 557 6
move 432 557 14
release
wait 40
screenshot $work/makeup-$screen.png
SCRIPT
  "$game" --headless --seed 7 --screen "$screen" --script "$work/shots.script" --data-dir "$work/data" \
    --pictures-dir "$work/pictures" --trace "$work/shots-$screen.jsonl"
  for mode in dressup makeup; do
    [ -s "$work/$mode-$screen.png" ] || { echo "no $mode picture at $screen"; exit 1; }
  done
  if [ -n "${WARDROBE_SHOTS:-}" ]; then
    mkdir -p "$WARDROBE_SHOTS"
    cp "$work"/dressup-$screen.png "$work"/makeup-$screen.png "$WARDROBE_SHOTS/"
  fi
done
echo "wardrobe session: ok"
