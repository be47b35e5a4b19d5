#!/usr/bin/env bash
# Random play is repeatable from the seed, and goes on past the game's exit requests.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # run SEED NAME
    printf 'wait 2\nmonkey 4000\ntree %s\n' "$work/$2.json" |
        "$game" --demo --headless --screen 1080x2340 --seed "$1" --script - --trace "$work/$2.jsonl"
}
run 11 a
run 11 b
run 12 c

cmp -s "$work/a.jsonl" "$work/b.jsonl" || { echo "same seed, different traces" >&2; diff "$work/a.jsonl" "$work/b.jsonl" | head >&2; exit 1; }
cmp -s "$work/a.json" "$work/b.json" || { echo "same seed, different trees" >&2; exit 1; }
if cmp -s "$work/a.jsonl" "$work/c.jsonl"; then echo "another seed played the same" >&2; exit 1; fi

python3 - "$work/a.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
kinds = [l["kind"] for l in lines]
# The back key (about once in 200 frames) asks the demo to exit; random play relaunches it.
assert kinds.count("exit") >= 5, kinds.count("exit")
assert any(l["kind"] == "state" and l["value"] != "taps 0" for l in lines), "random play never tapped the button"
frames = [l["frame"] for l in lines]
assert frames == sorted(frames) and frames[-1] <= 4002, frames[-1]
PY
echo "monkey replay: ok"

# The game with pictures saved: the same seed gives the same trace, byte for byte, the
# pictures' names and lines included (they come from the virtual clock and the frame of
# the request, not from the wall clock or the encoder's speed).
save=$'tap @menuBtn\nwait 20\ntap @saveBtn\nwait 1'
game_run() {  # game_run NAME
    printf 'wait 30\ntap @playBtn\nwait 60\ntap @hairBtn\nwait 80\n%s\n%s\n%s\nmonkey 3000\n' "$save" "$save" "$save" |
        "$game" --headless --seed 7 --script - --trace "$work/game-$1.jsonl" \
            --data-dir "$work/data-$1" --pictures-dir "$work/pictures-$1"
}
game_run a
sleep 1  # a second later on the wall clock
game_run b
cmp -s "$work/game-a.jsonl" "$work/game-b.jsonl" ||
    { echo "same seed, different game traces" >&2; diff "$work/game-a.jsonl" "$work/game-b.jsonl" | head >&2; exit 1; }
python3 - "$work/game-a.jsonl" "$work/pictures-a/Glimmerglade" <<'PY'
import json, os, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
pictures = [l for l in lines if l["kind"] == "picture"]
assert len(pictures) >= 3, len(pictures)
# Each line names a file that is there.
on_disk = set(os.listdir(sys.argv[2]))
assert {p["file"] for p in pictures} <= on_disk, (pictures, on_disk)
PY
echo "monkey replay with pictures: ok"
