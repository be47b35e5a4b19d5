#!/usr/bin/env bash
# The photo studio as a new player meets it: the tutorial on the first visit, closed by
# the back key; a sticker tapped on the strip lands in the scene, and dragged onto the
# trash it is gone with its sound; three pinches of 1.1 grow the fairy to 1.331 and a
# fourth is ignored; the camera keeps one 720x1280 picture without the controls; the
# second visit starts without the tutorial. Then Faylinn, with lips painted in the
# wardrobe, poses in the studio with her paint. A scene of stickers is photographed on
# three screen shapes (kept in $PHOTO_SHOTS when it is set).
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/play.script" <<SCRIPT
wait 2
tap @playBtn
wait 100
tap @photoBtn
wait 90
tree $work/tutorial.json
key back
wait 3
tap @stiker12
wait 3
tree $work/sticker.json
drag @stiker_12 @hitZone 20
wait 20
tree $work/trashed.json
pinch @pers 1.1
pinch @pers 1.1
pinch @pers 1.1
wait 2
tree $work/pinched.json
pinch @pers 1.1
wait 2
tree $work/pinched4.json
tap 640 845
wait 15
screenshot $work/after.png
wait 120
tap @backBtn
wait 3
tap @yesBtn
wait 100
tap @photoBtn
wait 90
tree $work/again.json
SCRIPT

"$game" --headless --seed 5 --script "$work/play.script" --trace "$work/play.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures"

# Faylinn chosen, her lips painted in the make-up, then into the studio.
cat > "$work/paint.script" <<SCRIPT
wait 2
tap @playBtn
wait 100
tap @playerSelectBtn
wait 100
tap @pers2Btn
wait 20
tap @selectBtn
wait 90
tap @makeupBtn
wait 90
tap @lips
wait 35
tap @lipsB2
wait 3
press @drawElem
move 333 701 6
move 389 701 20
release
wait 3
tap @backBtn
wait 100
tap @photoBtn
wait 90
key back
wait 3
tree $work/faylinn.json
SCRIPT

"$game" --headless --seed 7 --script "$work/paint.script" --trace "$work/paint.jsonl" \
  --data-dir "$work/data" --pictures-dir "$work/pictures2"

# A busy scene on three screen shapes.
for screen in 720x1280 1080x2340 1536x2048; do
  cat > "$work/shot.script" <<SCRIPT
wait 2
tap @playBtn
wait 100
tap @photoBtn
wait 90
key back
wait 3
tap @stiker1
drag @stiker_1 150 330 8
tap @stiker2
drag @stiker_2 560 250 8
tap @stiker3
drag @stiker_3 250 280 8
tap @stiker4
drag @stiker_4 420 600 8
tap @stiker5
drag @stiker_5 120 900 8
tap @stiker6
drag @stiker_6 600 700 8
tap @stiker9
drag @stiker_9 330 1000 8
tap @bgBtn
wait 3
tap @princeBtn
wait 30
screenshot $work/scene-$screen.png
tap @hitRecicleBtn
wait 3
screenshot $work/clear-$screen.png
SCRIPT
  "$game" --headless --screen "$screen" --seed 11 --script "$work/shot.script" --trace "$work/shot-$screen.jsonl" \
    --data-dir "$work/data" --pictures-dir "$work/pictures3"
  if [ -n "${PHOTO_SHOTS:-}" ]; then
    mkdir -p "$PHOTO_SHOTS"
    cp "$work/scene-$screen.png" "$work/clear-$screen.png" "$PHOTO_SHOTS/"
  fi
done

python3 - "$work" <<'PY'
import os, sys
from session_checks import colour_distance, find, png, png_size, read_trace, tree_reader
work = sys.argv[1]
trace = read_trace(os.path.join(work, "play.jsonl"))
tree = tree_reader(work)

states = [l["value"] for l in trace if l["kind"] == "state"]
sounds = [l["name"] for l in trace if l["kind"] == "sound"]

tut = tree("tutorial.json")
assert states[-1] != "tutorialPhoto" and "tutorialPhoto" in states, states
assert find(tut, "tutorialScreen")["visible"], "no tutorial on the first visit"

sticker = tree("sticker.json")
scene = find(sticker, "stickerHolder")
names = [c["name"] for c in scene["children"]]
assert names[-1] == "stiker_12", names
s12 = scene["children"][-1]
assert (s12["x"], s12["y"]) == (376, 756), (s12["x"], s12["y"])
assert not find(sticker, "tutorialScreen")["visible"], "the back key left the tutorial up"

trashed = tree("trashed.json")
assert find(trashed, "stiker_12") is None, "the sticker is still in the scene"
assert "gunoiSound" in sounds, sounds

pers = find(tree("pinched.json"), "pers")
assert abs(pers["scaleX"] - 1.331) < 1e-6 and abs(pers["scaleY"] - 1.331) < 1e-6, (pers["scaleX"], pers["scaleY"])
pers4 = find(tree("pinched4.json"), "pers")
assert abs(pers4["scaleX"] - 1.331) < 1e-6, pers4["scaleX"]

pictures = [l for l in trace if l["kind"] == "picture"]
assert len(pictures) == 1, pictures
files = [f for f in os.listdir(os.path.join(work, "pictures")) if f.endswith(".png")] if os.path.isdir(os.path.join(work, "pictures")) else []
found = []
for root, _, fs in os.walk(os.path.join(work, "pictures")):
    found += [os.path.join(root, f) for f in fs if f.endswith(".png")]
assert len(found) == 1, found
w, h = png_size(found[0])
assert (w, h) == (720, 1280), (w, h)
# The camera, the trash and the menu button are on the screen, but not in the picture.
picture, screen = png(found[0]), png(os.path.join(work, "after.png"))
for x, y in [(640, 845), (640, 1050), (75, 80)]:
    a, b = picture(x, y), screen(x, y)
    assert colour_distance(a, b) > 60, ((x, y), a, b)

again = tree("again.json")
assert not find(again, "tutorialScreen")["visible"], "the tutorial came back on the second visit"
assert states[-1] == "photoScreen", states[-3:]

faylinn = tree("faylinn.json")
fig = find(find(faylinn, "stickerHolder"), "pers")
assert find(fig, "body")["frame"] == 2, find(fig, "body")["frame"]
assert find(fig, "eyelashesDefault")["frame"] == 2
assert find(fig, "lipsBHolder")["visible"], "the painted lips are not in the studio"
print("photo session: ok")
PY
