#!/usr/bin/env bash
# Times the desktop start with hyperfine: plinth-gui's windows, start to the painted main
# window (bench_gui_start), on the offscreen platform and on a virtual X server when
# xvfb-run is there, in a fresh home directory. Budget: 300 ms.
# Run after the README's set-up: bash bench/gui_start.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
PLINTH_SETUP_BUILD=0 PLINTH_PACKAGES="hyperfine" source "$root/scripts/setup.sh"
cmake --build "$build" --target bench_gui_start >/dev/null
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
run=("hyperfine" -N --warmup 3 --min-runs 20 --style none --export-csv "$home/t.csv"
     "$build/bench/bench_gui_start $home")
median() { awk -F, 'NR == 2 { printf "%.0f ms (median)\n", $4 * 1000 }' "$home/t.csv"; }
failed() { cat "$home/err" >&2; exit 1; }

HOME="$home" QT_QPA_PLATFORM=offscreen "${run[@]}" >/dev/null 2>"$home/err" || failed
echo "offscreen: $(median)"
if command -v xvfb-run >/dev/null; then
    HOME="$home" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" \
        >/dev/null 2>"$home/err" || failed
    echo "X server:  $(median)"
fi
