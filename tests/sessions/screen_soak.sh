#!/usr/bin/env bash
# Random play on every screen the hub leads to, a fresh run for each (under the
# sanitizers in the asan build): no crash, no report, and time spent on each screen.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/../../tools/soak.py" --game "$game" --frames "${GG_SOAK_FRAMES:-1500}"
echo "screen soak: ok"
