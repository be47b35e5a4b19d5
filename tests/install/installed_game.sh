#!/usr/bin/env bash
# Installs the built game into a temporary prefix, as a package would, and plays the
# installed program headless from there: it must find its font and sounds from where
# it is installed, with the build and source trees out of its reach.
set -uo pipefail
build="$1" app_id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
for f in bin/glimmerglade share/glimmerglade/assets/fonts/Comfortaa-Bold.ttf share/glimmerglade/assets/fonts/OFL.txt \
    share/glimmerglade/assets/sounds/gameSoundMp3.ogg "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml"; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    python3 - "$icon" "$size" <<'PY' || fail "the ${size}px icon is not a ${size}x${size} PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n"
assert struct.unpack(">II", data[16:24]) == (int(sys.argv[2]),) * 2
PY
done
source="$(cd "$(dirname "$0")/../.." && pwd -P)"
strings "$prefix/bin/glimmerglade" | grep -F "$source/assets" && fail "the program names the source's assets folder"

# Moved elsewhere, as a package unpacks it, the game still finds everything.
mv "$prefix" "$work/moved"
prefix="$work/moved"
printf 'wait 30\nscreenshot %s\ntap @playBtn\nwait 60\n' "$work/shot.png" >"$work/script.txt"
(cd / && env -u GG_ASSETS "$prefix/bin/glimmerglade" --headless --seed 1 --script "$work/script.txt" \
    --trace "$work/trace.jsonl" --data-dir "$work/data" --pictures-dir "$work/pictures") 2>"$work/err" ||
    fail "the installed game did not run: $(cat "$work/err")"
[ -s "$work/shot.png" ] || fail "no screenshot"
grep -q '"kind":"state","value":"villageScreen"' "$work/trace.jsonl" || fail "the installed game did not reach the village"

# The desktop's own checks, where they are installed.
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
else
    echo "desktop-file-validate is not installed: desktop entry not checked"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 ||
        fail "metainfo: $(cat "$work/as.log")"
else
    echo "appstreamcli is not installed: metainfo not checked"
fi
echo "installed game: ok"
