#!/usr/bin/env bash
# Configures and builds build-san/: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer targets, at -O1, without the benchmarks; only the targets named in
# PLINTH_SAN_TARGETS when it is set. Sourced by sanitize.sh and fuzz.sh; installs clang and
# libFuzzer besides what the program needs (and what the tests need for sanitize.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PLINTH_SETUP_BUILD=0 PLINTH_PACKAGES="clang libfuzzer-14-dev" source "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DPLINTH_SANITIZE=ON -DPLINTH_FUZZ=ON -DPLINTH_BENCHMARKS=OFF
cmake --build "$root/build-san" -j "$(nproc)" ${PLINTH_SAN_TARGETS:+--target $PLINTH_SAN_TARGETS}
