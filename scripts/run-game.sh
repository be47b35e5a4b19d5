#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

# A window needs a display; say so now rather than after a build of several minutes
# (the game itself refuses too, for those who start it directly).
windowed=1
for a in "$@"; do
  case "$a" in --headless | --script* | --trace* | --help) windowed=0 ;; esac
done
if [ $windowed = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "glimmerglade: no display: run with --headless, or set DISPLAY" >&2
  exit 1
fi

bash scripts/install-deps.sh
cmake --preset release >/dev/null
# Only the game: the tests and benchmarks are built by run-tests.sh.
cmake --build --preset release -j"$(nproc)" --target glimmerglade
exec ./build/release/glimmerglade "$@"
