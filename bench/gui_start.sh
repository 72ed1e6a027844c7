#!/usr/bin/env bash
# Times the desktop start against an empty Qt main window of the same size: plinth-gui's
# windows from the launch to the first painted main window (bench_gui_start) and an empty
# QMainWindow (bench_empty_window), started in turns so that both see the same load, each
# pair in a fresh home directory (plinth-gui as at its first start). Each program notes the
# time from its launch to its first paint and its peak memory up to then. Prints the
# medians and their ratios, on the offscreen platform and, when xvfb-run is there, on a
# virtual X server.
# Budgets: time within 1.2x of the empty window, memory within 1.3x.
# Run after the README's set-up: bash bench/gui_start.sh [BUILD_DIR] [PAIRS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
pairs="${2:-21}"

# One platform: the pairs in turns, after three of each to warm the caches.
measure() {
    local platform="$1" work
    work="$(mktemp -d)"
    local -a ours=() theirs=() oursMem=() theirsMem=()
    once() { # program, then its arguments; prints microseconds and kilobytes
        PLINTH_BENCH_RESULT="$work/result" PLINTH_BENCH_LAUNCHED="${EPOCHREALTIME/./}" \
            HOME="$work/home" QT_QPA_PLATFORM="$platform" "$@" \
            >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
        cat "$work/result"
    }
    for ((i = -3; i < pairs; ++i)); do
        rm -rf "$work/home" && mkdir "$work/home"
        local plinth empty
        plinth="$(once "$build/bench/bench_gui_start")"
        empty="$(once "$build/bench/bench_empty_window")"
        read -r a am <<<"$plinth"
        read -r b bm <<<"$empty"
        if ((i >= 0)); then
            ours+=("$a") theirs+=("$b") oursMem+=("$am") theirsMem+=("$bm")
        fi
    done
    rm -rf "$work"
    median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    awk -v p="$platform" -v a="$(median "${ours[@]}")" -v b="$(median "${theirs[@]}")" \
        -v am="$(median "${oursMem[@]}")" -v bm="$(median "${theirsMem[@]}")" 'BEGIN {
        printf "| %s | %.0f | %.0f | %.2f | %.1f | %.1f | %.2f |\n", p, a / 1000, b / 1000, a / b,
               am / 1024, bm / 1024, am / bm }'
}

if [ "${1:-}" = --inner ]; then # one platform, under the virtual X server
    build="$2" pairs="$3"
    measure "$4"
    exit 0
fi

cmake --build "$build" --target bench_gui_start bench_empty_window >/dev/null
echo "| platform | plinth-gui ms | empty window ms | ratio (budget 1.2) | plinth-gui MB | empty window MB | ratio (budget 1.3) |"
echo "|---|---|---|---|---|---|---|"
measure offscreen
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --inner "$build" "$pairs" xcb
fi
echo
echo "Medians of $pairs pairs, started in turns; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
