#!/usr/bin/env bash
# Installs what is missing, builds the game for release and makes its Debian package,
# build/release/package/glimmerglade_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
# Only what the package holds: the game and its icons.
cmake --build --preset release -j"$(nproc)" --target glimmerglade icons
(cd build/release && cpack)
ls build/release/package/glimmerglade_*.deb
