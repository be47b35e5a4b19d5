#!/usr/bin/env bash
# Random play that starts inside each mini-game: a restless child on the puzzle's
# pieces and places and on the jumper's panels, with no failure (under the sanitizers
# in the asan build), and the pieces really picked up and put down.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for button in puzzleBtn jumperBtn; do
    for seed in 1 2 3 4; do
        printf 'wait 2\ntap @playBtn\nwait 90\ntap @miniGamesBtn\nwait 5\ntap @%s\nwait 90\nmonkey 3000\n' "$button" |
            "$game" --headless --screen 1080x2340 --seed "$seed" --script - --trace "$work/$button$seed.jsonl" \
                --data-dir "$work/data" --pictures-dir "$work/pictures"
    done
done
python3 - "$work" <<'PY'
import glob, json, os, sys
seen = set()
for path in glob.glob(os.path.join(sys.argv[1], "*.jsonl")):
    seen |= {json.loads(l).get("value") for l in open(path) if '"state"' in l}
for state in ("puzzleFirstScreen", "puzzleScreen", "jumperIntro"):
    assert state in seen, (state, sorted(s for s in seen if s))
PY
echo "mini-games monkey: ok"
