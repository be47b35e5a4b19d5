#!/usr/bin/env bash
# The cover of a screen that is opening lies over everything of that screen: 38 frames
# after play the hub has just been made, fully covered, and its menu bar must neither
# show nor take a tap until the cover is gone.
set -euo pipefail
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
def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
def order(tree):
    hub = find(tree.get("root", tree), "villageScreen")
    assert hub, "no hub in the tree"
    return [c["name"] for c in hub["children"]], hub
names, hub = order(json.load(open("covered.json")))
assert names[-1] == "tranzition_mc", names[-3:]
cover = hub["children"][-1]
assert cover["label"] == "open" and cover["frame"] > 41, cover
assert names.index("menuButtons") < names.index("tranzition_mc"), names
trace = [json.loads(l) for l in open("play.jsonl")]
# The tap on the covered menu button did nothing; the one after the opening unfolds it.
menu_opened = [l for l in trace if l["kind"] == "sound" and l.get("name") == "buttonSound"]
assert len(menu_opened) == 2, menu_opened  # play, then the menu once uncovered
with open("covered.png", "rb") as f:
    assert f.read(8) == b"\x89PNG\r\n\x1a\n"
PY
echo "opening cover: ok"
