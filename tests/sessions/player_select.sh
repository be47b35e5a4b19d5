#!/usr/bin/env bash
# The character select as a player meets it: from the hub, Crysta is brought forward
# with her name and chosen; back on the select screen, Faylinn is brought forward, sent
# back to the row, and the back button leaves with Crysta still the chosen fairy. The
# screen is photographed on three screen shapes.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for screen in 720x1280 1080x2340 1536x2048; do
    cat > "$work/play.script" <<SCRIPT
wait 2
tap @playBtn
wait 60
tap @playerSelectBtn
wait 100
screenshot $work/row-$screen.png
tap @pers3Btn
wait 20
tree $work/forward-$screen.json
screenshot $work/forward-$screen.png
tap @selectBtn
wait 90
tap @playerSelectBtn
wait 100
tap @pers2Btn
wait 20
tap @closeBtn
wait 20
tap @backBtn
wait 90
SCRIPT
    "$game" --headless --seed 7 --screen "$screen" --script "$work/play.script" --trace "$work/$screen.jsonl" \
        --data-dir "$work/data" --pictures-dir "$work/pictures"
    python3 - "$work/$screen.jsonl" "$work/forward-$screen.json" "$work" "$screen" <<'PY'
import json, sys
from session_checks import find, png_size, read_trace
trace = read_trace(sys.argv[1])
events = [l["action"] for l in trace if l["kind"] == "event"]
assert events == ["levelSelected/Crysta", "levelSelected/Crysta"], events
states = [l["value"] for l in trace if l["kind"] == "state"]
assert states.count("playerSelectScreen") == 2 and states[-1] == "villageScreen", states

tree = json.load(open(sys.argv[2]))
panel = find(tree, "panouPers")
assert panel and panel["visible"] and panel["alpha"] == 1, panel and {k: panel[k] for k in ("visible", "alpha")}
names = find(panel, "namePers")
assert names["frame"] == 3, names["frame"]
crysta = find(tree, "pers3Btn")
assert crysta["scaleX"] == 1 and (crysta["x"], crysta["y"]) == (438, 1218), crysta
for other in ("pers1Btn", "pers2Btn"):
    assert find(tree, other)["alpha"] == 0, other

want = tuple(int(v) for v in sys.argv[4].split("x"))
for shot in ("row", "forward"):
    assert png_size(f"{sys.argv[3]}/{shot}-{sys.argv[4]}.png") == want, shot
PY
done
echo "player select session: ok"
