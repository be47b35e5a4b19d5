#!/usr/bin/env bash
# The screens a player and a parent see first, on every common screen shape, on one sheet:
# the intro, the hub, its menu open, the quit panel and the facial cleanup, on a phone
# (720x1280), a tall phone (1080x2340), a tablet (1536x2048) and a full-screen desktop
# (1920x1080). Written into the build folder, never into the sources.
#
#   bash tools/contact_sheet.sh [BUILD_DIR]     (default build/debug; builds what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
[ -d "$build" ] || { echo "contact_sheet.sh: no build folder $build (configure it first)" >&2; exit 2; }
cmake --build "$build" --target glimmerglade contact_sheet -j"${GG_JOBS:-6}" >/dev/null
out="$build/contact-sheet"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The hub is uncovered 80 frames after play; a panel or a care screen settles within 40.
script() {
    cat <<LINES
wait 40
screenshot $1/intro.png
tap @playBtn
wait 100
screenshot $1/hub.png
tap @menuBtn
wait 20
screenshot $1/menu.png
tap @menuBtn
wait 20
key back
wait 20
screenshot $1/quit.png
tap @noBtn
wait 5
tap @cleanupBtn
wait 90
screenshot $1/cleanup.png
LINES
}

rows=()
for shape in 720x1280 1080x2340 1536x2048 1920x1080; do
    mkdir -p "$out/$shape"
    script "$out/$shape" > "$work/$shape.script"
    "$build/glimmerglade" --headless --seed 5 --screen "$shape" --script "$work/$shape.script" \
        --data-dir "$work/data" --pictures-dir "$work/pictures" >/dev/null
    rows+=(--row "$shape" "$out/$shape"/{intro,hub,menu,quit,cleanup}.png)
done
"$build/contact_sheet" "$build/contact-sheet.png" --height 720 "${rows[@]}"
echo "$build/contact-sheet.png"
