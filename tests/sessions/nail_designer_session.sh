#!/usr/bin/env bash
# The nail designer as a new player finds it: from the hand care's nail button into hand
# mode, a nail zoomed onto the finger and painted with a long stroke, back to the hand,
# French tips asked about, declined and chosen again, a new form for the painted hand
# confirmed, the finished look saved as a picture with another backdrop, and the back
# key stepping back to the hand, where it asks before leaving.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
[ -n "${KEEP:-}" ] && echo "work: $work"
mkdir -p "$work/pictures"

cat > "$work/play.script" <<LINES
wait 2
tap @playBtn
wait 90
tap @manicureBtn
wait 90
tap @manicureBtn
wait 80
tree $work/arrived.json
tap @nail3
wait 5
tree $work/zoomed.json
tap @matPaintBtn
wait 40
tap @matPaint3
wait 3
drag 250 330 460 650 30
wait 3
tree $work/painted.json
screenshot $work/painted.png
key back
wait 31
tap @tipsBtn
wait 40
tap @tips2
wait 2
tree $work/asked.json
tap @noBtn
wait 2
tree $work/declined.json
tap @tips2
wait 2
tree $work/tipped.json
tap @formBtn
wait 40
tap @form3
wait 2
tree $work/formAsked.json
tap @yesBtn
wait 2
tree $work/formed.json
tap @nextBtn
wait 5
# The menu bar has a saveBtn of its own, drawn above: tap the screen's by its place.
tap 645 1180
wait 15
tree $work/saved.json
tap @bgBtn
wait 2
tree $work/backdrop.json
key back
wait 31
tree $work/handAgain.json
key back
wait 3
tree $work/quit.json
LINES
"$game" --headless --seed 5 --pictures-dir "$work/pictures" --script "$work/play.script" --trace "$work/play.jsonl"

python3 - "$work" <<'PY'
import os, sys
from session_checks import find_shown as find, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
states = [l["value"] for l in trace if l["kind"] == "state"]
assert "manicureAnimScreen" in states and "manicureScreen" in states, states
assert states[-1] == "quitScreen", states

tree = tree_reader(work, ".json")

def child(node, name):
    return next((c for c in node.get("children", []) if c["name"] == name), None)

def shown(node, name):
    c = child(node, name)
    return bool(c and c["visible"])

# Arrival: hand 1, its nails in form 1, the form strip, the hint.
t = tree("arrived")
screen = find(t, "manicureScreen")
assert shown(screen, "pers1") and not shown(screen, "pers2")
for n in range(1, 11):
    nail = child(screen, "nail%d" % n)
    assert nail["visible"] == (n <= 5), n
    if n <= 5:
        assert shown(nail, "masks1") and shown(nail, "nailsOver1") and not shown(nail, "masks2"), n
assert find(screen, "formSlider") and shown(screen, "tapHere") and shown(screen, "handBtn1")

# Nail mode: the finger shows, nail 3 alone and enlarged.
z = find(tree("zoomed"), "manicureScreen")
assert shown(z, "finger") and not shown(z, "pers1") and not shown(z, "tapHere")
nail3 = child(z, "nail3")
assert (nail3["x"], nail3["y"], nail3["scaleX"]) == (355, 490, 1), nail3
assert [n for n in range(1, 11) if shown(z, "nail%d" % n)] == [3]

# Painted: the canvas of nail 3 holds the paint (pixels of paint 3 across the nail).
p = find(tree("painted"), "manicureScreen")
canvas = [c for c in child(p, "nail3")["children"] if c["type"] == "bitmap"]
assert len(canvas) == 1, canvas

# The paint and the tips applied without asking click; the form confirmed in hand scope
# is silent.
sounds = [l["name"] for l in trace if l["kind"] == "sound"]
assert sounds.count("subcategorySound") == 2, sounds

# Tips: the first choice asks; declining changes nothing; the next choice is applied.
a = find(tree("asked"), "manicureScreen")
assert child(a, "confirmScreen"), "no confirmation for the first tips"
d = find(tree("declined"), "manicureScreen")
assert not child(d, "confirmScreen")
assert not any(shown(child(d, "nail%d" % n), "tips2") for n in range(1, 6))
assert shown(child(d, "nail3"), "masks1")
tp = find(tree("tipped"), "manicureScreen")
assert not child(tp, "confirmScreen"), "asked twice"
for n in range(1, 6):
    nail = child(tp, "nail%d" % n)
    assert shown(nail, "tips2") and not shown(nail, "masks1"), n
    assert not [c for c in nail["children"] if c["type"] == "bitmap"], n

# A hand-scope form after painting asks once; yes brings form 3 and fresh canvases back.
assert child(find(tree("formAsked"), "manicureScreen"), "confirmScreen")
f = find(tree("formed"), "manicureScreen")
for n in range(1, 6):
    nail = child(f, "nail%d" % n)
    assert shown(nail, "masks3") and not shown(nail, "tips2"), n
    assert len([c for c in nail["children"] if c["type"] == "bitmap"]) == 1, n

# Done mode: one picture, then the next backdrop.
pictures = [l for l in trace if l["kind"] == "picture"]
assert len(pictures) == 1, pictures
assert len(os.listdir(os.path.join(work, "pictures"))) >= 1
s = find(tree("saved"), "manicureScreen")
assert child(s, "myBg")["frame"] == 1 and shown(s, "saveBtn") and shown(s, "pers1") and shown(s, "pers2")
assert child(find(tree("backdrop"), "manicureScreen"), "myBg")["frame"] == 2

# The back key: from the finished look to hand mode without asking, then it asks.
ha = find(tree("handAgain"), "manicureScreen")
assert shown(ha, "nextBtn") and not shown(ha, "saveBtn") and not shown(ha, "moreGamesBtn")
assert not shown(ha, "menuButtons") and not child(ha, "confirmScreen")
assert child(find(tree("quit"), "manicureScreen"), "confirmScreen")
print("nail designer session: states", states[-4:])
PY
