#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into build/ (not
# with PLINTH_SETUP_BUILD=0). Sourced by the other scripts. Always installed: what the
# program needs to build and run. PLINTH_SETUP_TESTS=1 adds what the tests need;
# PLINTH_PACKAGES names further packages a script needs (the sanitizer's clang, say).
# A package in the optional list that cannot be installed is reported and skipped: the tests
# that need it skip themselves, the build leaves out what needs it.
set -euo pipefail

program_packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libcli11-dev nlohmann-json3-dev libpng-dev libssl-dev
    fonts-dejavu-core xdg-utils
)
# The test suites, and the tools the install checks run on the installed files.
test_packages=(libgtest-dev poppler-utils desktop-file-utils shared-mime-info mandoc)
# The icon PNGs (rsvg-convert) and the 6502 round trip (ca65, ld65).
optional_test_packages=(librsvg2-bin cc65)

required=("${program_packages[@]}")
optional=()
if [ "${PLINTH_SETUP_TESTS:-0}" = 1 ]; then
    required+=("${test_packages[@]}")
    optional+=("${optional_test_packages[@]}")
fi
read -r -a extra <<<"${PLINTH_PACKAGES:-}"
required+=("${extra[@]}")

# The packages of the arguments that are not installed.
plinth_missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            echo "$p"
    done
}

mapfile -t missing < <(plinth_missing "${required[@]}")
mapfile -t missing_optional < <(plinth_missing "${optional[@]}")
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_optional[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
    for p in "${missing_optional[@]}"; do
        echo "Installing (optional): $p"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$p" ||
            echo "Note: $p could not be installed; what needs it is skipped"
    done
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
