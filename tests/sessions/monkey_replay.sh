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
