#!/usr/bin/env bash
# Installs what the project needs on a Debian machine (when missing), then configures and builds.
#   scripts/setup.sh             release build in build/release
#   scripts/setup.sh --sanitize  ASan + UBSan build in build/sanitize
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libbullet-dev librecast-dev libimgui-dev libstb-dev
  nlohmann-json3-dev libglm-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  libgles-dev libegl-dev libgl1-mesa-dri xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

build_dir=build/release
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build/sanitize
  extra=(-DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
