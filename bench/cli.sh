#!/usr/bin/env bash
# Times whole command-line runs against the small tools doing the same work, with hyperfine,
# and prints the ratios of the median times as a Markdown table (the README's table).
# Budgets: ls and info within 2x of cat on the 1040-sector image, the hex dump within 1.0x of
# xxd, the disassembly within 1.5x of da65 on the same 32 KB.
# Run after the README's set-up: bash bench/cli.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
PLINTH_SETUP_BUILD=0 PLINTH_PACKAGES="hyperfine xxd cc65" source "$root/scripts/setup.sh"
cmake --build "$build" --target plinth make_cli_disk >/dev/null
plinth="$build/src/plinth"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/make_cli_disk" "$work"
image="$work/cli.atr"
code="$work/CODE.DAT"

# The median seconds of our command and of the reference, measured in one hyperfine run so
# that both see the same load (output goes to /dev/null).
medians() {
    hyperfine -N --warmup 10 --min-runs 100 --style none --export-csv "$work/t.csv" "$1" "$2" \
        >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
    awk -F, 'NR > 1 { printf "%s ", $4 }' "$work/t.csv"
}

echo "| plinth command | reference | plinth ms | reference ms | ratio | budget |"
echo "|---|---|---|---|---|---|"
row() {
    local ours="$1" theirs="$2" budget="$3"
    local times a b
    times="$(medians "$ours" "$theirs")"
    read -r a b <<<"$times"
    awk -v o="$ours" -v t="$theirs" -v a="$a" -v b="$b" -v w="$work/" -v budget="$budget" \
        'BEGIN { gsub(w, "", o); gsub(w, "", t); sub(/^[^ ]*\//, "", o);
                 printf "| `%s` | `%s` | %.2f | %.2f | %.2f | %s |\n", o, t, a * 1000, b * 1000, a / b, budget }'
}
row "$plinth ls $image" "cat $image" "2x"
row "$plinth info $image" "cat $image" "2x"
row "$plinth show $image CODE.DAT --as hex" "xxd $code" "1x"
row "$plinth show $image CODE.DAT --as asm" "da65 $code" "1.5x"
echo
echo "Medians of at least 100 runs each; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
