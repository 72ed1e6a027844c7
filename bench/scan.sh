#!/usr/bin/env bash
# Times `plinth scan --json` over 10,000 images (copies of the sample images, 100 folders of
# 100) against sha256sum over the same files, with hyperfine, and prints the ratio of the
# median times. Budget: scan --json within 2x of sha256sum.
# The samples hold a damaged image, so scan exits 1: hyperfine runs with -i.
# Run after the README's set-up: bash bench/scan.sh [BUILD_DIR] [COPIES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
copies="${2:-10000}"
cmake --build "$build" --target plinth samples >/dev/null
plinth="$build/src/plinth"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mapfile -t samples < <(find "$build/samples" -maxdepth 1 -type f \( -iname '*.atr' -o -iname '*.xfd' \) | sort)
tree="$work/tree"
for ((i = 0; i < copies; i++)); do
    folder="$tree/$((i / 100))"
    [ $((i % 100)) -eq 0 ] && mkdir -p "$folder"
    sample="${samples[$((i % ${#samples[@]}))]}"
    cp "$sample" "$folder/$i-$(basename "$sample")"
done
find "$tree" -type f -print0 | sort -z >"$work/files"
bytes="$(du -sb "$tree" | cut -f1)"

hyperfine -N -i --warmup 1 --min-runs 5 --style none --export-csv "$work/t.csv" \
    "$plinth scan --json $tree" \
    "xargs -0 -a $work/files sha256sum" >/dev/null 2>"$work/hyperfine.err" ||
    { cat "$work/hyperfine.err" >&2; exit 1; }
awk -F, -v n="$copies" -v mb="$bytes" 'NR == 2 { a = $4 } NR == 3 { b = $4 }
    END { printf "| `plinth scan --json` | `sha256sum` | %.0f | %.0f | %.2f | 2x |\n",
                 a * 1000, b * 1000, a / b
          printf "\n%d images, %.0f MB; medians of at least 5 runs each\n", n, mb / 1e6 }' \
    "$work/t.csv"
echo "Load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores."
