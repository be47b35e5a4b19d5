#!/usr/bin/env bash
# Everything CI checks: formatting, a warnings-as-errors build with every test, then
# the whole suite again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== formatting"
# The sources git knows of; a copy unpacked from an archive has no git, so take its files.
sources() {
  if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' 'tools/*.cpp'
  else
    { find src tests -name '*.h' -o -name '*.cpp'; find bench tools -name '*.cpp'; } | sort
  fi
}
sources | xargs -r clang-format --dry-run --Werror

echo "== release build and tests"
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$jobs"
ctest --preset ci -j"$jobs"

echo "== asan build and tests"
cmake --preset ci-asan >/dev/null
cmake --build --preset ci-asan -j"$jobs"
ctest --preset ci-asan -j"$jobs" -E '^session\.screen_soak$'

# Random play on every screen under the sanitizers, with its frames per screen shown.
echo "== sanitized soak of every screen"
python3 tools/soak.py --game build/ci-asan/glimmerglade --frames 1500

echo "== fuzzing the script, option and store readers"
bash tests/fuzz/run.sh 25
