#!/usr/bin/env bash
# The cover of a screen that is opening lies over everything of that screen: 38 frames
# after play the hub has just been made, fully covered, and its menu bar must neither
# show nor take a tap until the cover is gone.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/play.script" <<'SCRIPT'
wait 2
tap @playBtn
wait 38
screenshot covered.png
tree covered.json
tap @menuBtn
wait 50
tap @menuBtn
wait 5
SCRIPT
cd "$work"
"$game" --headless --screen 1080x2340 --script play.script --trace play.jsonl

python3 - <<'PY'
import json
from session_checks import find, png_size, read_trace
def order(tree):
    hub = find(tree.get("root", tree), "villageScreen")
    assert hub, "no hub in the tree"
    return [c["name"] for c in hub["children"]], hub
names, hub = order(json.load(open("covered.json")))
assert names[-1] == "tranzition_mc", names[-3:]
cover = hub["children"][-1]
assert cover["label"] == "open" and cover["frame"] > 41, cover
assert names.index("menuButtons") < names.index("tranzition_mc"), names
trace = read_trace("play.jsonl")
# The tap on the covered menu button did nothing; the one after the opening unfolds it.
menu_opened = [l for l in trace if l["kind"] == "sound" and l.get("name") == "buttonSound"]
assert len(menu_opened) == 2, menu_opened  # play, then the menu once uncovered
png_size("covered.png")
PY
echo "opening cover: ok"
