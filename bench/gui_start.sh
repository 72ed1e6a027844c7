#!/usr/bin/env bash
# Times the desktop start against an empty Qt main window of the same size: plinth-gui's
# windows from the launch to the first painted main window (bench_gui_start), an empty
# QMainWindow (bench_empty_window) and the same window showing one line of text
# (bench_label_window), the floor for any window with words, since an empty window never
# sets up Qt's fonts. The three start in turns so that they see the same load, each in a
# fresh home directory (plinth-gui as at its first start). Each program notes the time from
# its launch to its first paint and its peak memory up to then. Prints the medians and the
# ratios, on the offscreen platform and, when xvfb-run is there, on a virtual X server.
# Budgets against the empty window: time within 1.2x, memory within 1.3x.
# Run after the README's set-up: bash bench/gui_start.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-21}"

# One platform: the three programs in turns, after three rounds to warm the caches.
measure() {
    local platform="$1" work
    work="$(mktemp -d)"
    local -a ours=() empty=() label=() oursMem=() emptyMem=() labelMem=()
    once() { # program, then its arguments; prints microseconds and kilobytes
        rm -rf "$work/home" && mkdir "$work/home"
        PLINTH_BENCH_RESULT="$work/result" PLINTH_BENCH_LAUNCHED="${EPOCHREALTIME/./}" \
            HOME="$work/home" QT_QPA_PLATFORM="$platform" "$@" \
            >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
        cat "$work/result"
    }
    # Each round starts with another of the three, so that none always follows the same one:
    # on an X server a program starts slower right after another has left.
    for ((i = -3; i < rounds; ++i)); do
        local a am b bm c cm k
        for ((k = 0; k < 3; ++k)); do
            case $(((i + 3 + k) % 3)) in
            0) read -r a am <<<"$(once "$build/bench/bench_gui_start")" ;;
            1) read -r b bm <<<"$(once "$build/bench/bench_empty_window")" ;;
            2) read -r c cm <<<"$(once "$build/bench/bench_label_window")" ;;
            esac
        done
        if ((i >= 0)); then
            ours+=("$a") empty+=("$b") label+=("$c")
            oursMem+=("$am") emptyMem+=("$bm") labelMem+=("$cm")
        fi
    done
    rm -rf "$work"
    median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    awk -v p="$platform" -v a="$(median "${ours[@]}")" -v b="$(median "${empty[@]}")" \
        -v c="$(median "${label[@]}")" -v am="$(median "${oursMem[@]}")" \
        -v bm="$(median "${emptyMem[@]}")" -v cm="$(median "${labelMem[@]}")" 'BEGIN {
        printf "| %s | time | %.0f ms | %.0f ms | %.2f | %.0f ms | %.2f |\n", p, a / 1000, b / 1000,
               a / b, c / 1000, a / c
        printf "| %s | memory | %.1f MB | %.1f MB | %.2f | %.1f MB | %.2f |\n", p, am / 1024,
               bm / 1024, am / bm, cm / 1024, am / cm }'
}

if [ "${1:-}" = --inner ]; then # one platform, under the virtual X server
    build="$2" rounds="$3"
    measure "$4"
    exit 0
fi

cmake --build "$build" --target bench_gui_start bench_empty_window bench_label_window >/dev/null
echo "| platform | measure | plinth-gui | empty window | ratio | one-label window | ratio |"
echo "|---|---|---|---|---|---|---|"
measure offscreen
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --inner "$build" "$rounds" xcb
fi
echo
echo "Budgets against the empty window: time 1.2, memory 1.3."
echo "Medians of $rounds rounds, started in turns; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
