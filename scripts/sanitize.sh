#!/usr/bin/env bash
# Builds plinth with AddressSanitizer and UndefinedBehaviorSanitizer (clang, into
# build-san/, which also holds the fuzz targets) and runs every test there. Any sanitizer
# report fails its test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PLINTH_SETUP_TESTS=1 source "$root/scripts/sanitize-build.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build-san" --output-on-failure --no-tests=error -j "$(nproc)"
