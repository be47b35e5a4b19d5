#!/usr/bin/env bash
# 20 000 frames of restless random play on the whole game, from three seeds, with no
# failure (under the sanitizers when the suite runs in the asan build).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for seed in 1 2 3; do
    printf 'monkey 20000\n' |
        "$game" --headless --screen 1080x2340 --seed "$seed" --script - --trace "$work/$seed.jsonl" \
            --data-dir "$work/data" --pictures-dir "$work/pictures"
    python3 - "$work/$seed.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
states = {l["value"] for l in lines if l["kind"] == "state"}
# A restless child gets past the intro at least once in 20 000 frames.
assert "villageScreen" in states, sorted(states)
PY
done
echo "game monkey: ok"
