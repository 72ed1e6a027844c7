#!/usr/bin/env bash
# Builds plinth and runs every test: the engine's GoogleTest suites and the windows'
# QtTest suites on the offscreen platform.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PLINTH_SETUP_TESTS=1 source "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j "$(nproc)"
