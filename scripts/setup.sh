#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and
# builds into build/ (not with PLINTH_SETUP_BUILD=0). Sourced by the other scripts.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libpng-dev libssl-dev hyperfine cc65 xxd
    fonts-dejavu-core xdg-utils
    librsvg2-bin desktop-file-utils shared-mime-info mandoc poppler-utils
    ccache clang libfuzzer-14-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Compiled objects are cached in ccache's own folder, with paths taken relative to the
# checkout, so a second build folder, a rebuild after a clean or a second clone costs little.
# Debug builds hash the working folder too unless told not to, which would miss every time
# in a fresh clone.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [ "${PLINTH_SETUP_BUILD:-1}" = 1 ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    cmake --build "$root/build" -j "$(nproc)"
fi
