#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (only what is missing).
set -euo pipefail
packages=(build-essential cmake pkg-config clang-format python3
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev nlohmann-json3-dev
  libpng-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
  clang libclang-rt-dev)  # clang and its libFuzzer: the fuzz targets
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  # A fresh Debian installed with a root password has no sudo: say what to run instead.
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These Debian packages are missing and installing them needs root, but sudo is not installed." >&2
    echo "As root, run:  apt-get install ${missing[*]}" >&2
    echo "(or install sudo, add yourself to the sudo group, log in again and run this again)." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

# On a freshly booted machine unattended upgrades often hold apt's lock for a while:
# wait for it (up to GG_APT_LOCK_WAIT seconds) instead of failing at once.
lock_wait=${GG_APT_LOCK_WAIT:-300}
deadline=$((SECONDS + lock_wait))
apt() {
  local out rc
  while :; do
    rc=0
    # Through env, so the setting reaches apt-get past sudo, which drops the caller's environment.
    out=$("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get \
      -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>&1) || rc=$?
    [ $rc -eq 0 ] && { [ -n "$out" ] && printf '%s\n' "$out"; return 0; }
    if ! grep -q "Could not get lock\|Unable to lock\|Unable to acquire the dpkg frontend lock" <<<"$out"; then
      printf '%s\n' "$out" >&2
      return $rc
    fi
    if [ $SECONDS -ge "$deadline" ]; then
      echo "Another program is still using apt (it holds apt's lock) after ${lock_wait} s." >&2
      echo "Let it finish (on a fresh machine it is often the automatic updates), then run this again." >&2
      exit 1
    fi
    [ -n "${told:-}" ] || echo "Waiting for another program using apt to finish (up to ${lock_wait} s)..."
    told=1
    sleep 3
  done
}
apt update -qq
apt install -y -qq --no-install-recommends "${missing[@]}"
