#!/usr/bin/env bash
# The shell as a player meets it: the intro with its music, the sound toggle, both
# answers of the quit panel, play into the hub, a picture from the menu bar, and a
# second launch that leaves the save data alone.
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
pictures="$work/pictures"

cat > "$work/play.script" <<'SCRIPT'
wait 2
tap @introScreen/soundBtn
tap @introScreen/soundBtn
key back
wait 2
tap @noBtn
wait 31
tap @playBtn
# The hub is uncovered 80 frames after play; its menu bar stays under the cover until then.
wait 85
tap @menuBtn
wait 20
tap @saveBtn
wait 10
key back
wait 2
tap @noBtn
wait 140
SCRIPT
"$game" --headless --seed 5 --script "$work/play.script" --trace "$work/play.jsonl" \
    --data-dir "$data" --pictures-dir "$pictures"

store="$(ls "$data"/*.json)"
before="$(sha256sum "$store")"
stamp="$(stat -c %Y.%y "$store")"
sleep 1
printf 'wait 5\nkey back\nwait 2\ntap @yesBtn\n' > "$work/leave.script"
"$game" --headless --script "$work/leave.script" --trace "$work/leave.jsonl" \
    --data-dir "$data" --pictures-dir "$pictures"
[ "$(sha256sum "$store")" = "$before" ] || { echo "the second launch changed the store" >&2; exit 1; }
[ "$(stat -c %Y.%y "$store")" = "$stamp" ] || { echo "the second launch rewrote the store" >&2; exit 1; }

python3 - "$work/play.jsonl" "$work/leave.jsonl" "$pictures" <<'PY'
import os, sys, glob
from session_checks import png_size, read_trace
play = read_trace(sys.argv[1])
leave = read_trace(sys.argv[2])
def kinds(lines, kind): return [l for l in lines if l["kind"] == kind]
views = [l["name"] for l in kinds(play, "screenView")]
assert views[0].endswith("/intro-screen"), views
assert any(v.endswith("/village-screen") for v in views), views
assert any(l["name"] == "gameSoundMp3" for l in kinds(play, "sound")), "no music"
volumes = [(l["player"], l["value"]) for l in kinds(play, "volume")]
assert ("fx", 0) in volumes and ("fx", 1) in volumes and ("music", 0.3) in volumes, volumes
states = [l["value"] for l in kinds(play, "state")]
for s in ("introScreen", "quitScreen", "transition", "villageScreen"):
    assert s in states, (s, states)
assert states[-1] == "villageScreen", states
assert kinds(play, "picture"), "no picture saved"
pngs = glob.glob(os.path.join(sys.argv[3], "*.png")) + glob.glob(os.path.join(sys.argv[3], "*", "*.png"))
assert pngs, "no PNG in the picture folder"
w, h = png_size(pngs[0])
assert (w, h) == (720, 1280), (w, h)
assert kinds(leave, "exit"), "yes on the intro's quit panel did not leave"
PY
echo "shell session: ok"
