#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each (default 60), starting from its seeds (made
# from the sample images) and its kept regression inputs. Fails when a target crashes, trips
# a sanitizer, leaks, or spends more than 10 seconds on one input; the input that did it is
# left in build-san/fuzz/findings/ (copy it to fuzz/regressions/TARGET/ once fixed).
#
#     scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PLINTH_SAN_TARGETS=fuzzers source "$root/scripts/sanitize-build.sh"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

fuzz="$root/build-san/fuzz"
mkdir -p "$fuzz/findings"
failed=()
for conf in "$fuzz"/*.conf; do
    target="$(basename "$conf" .conf)"
    seeds="$(sed -n 's/^seeds=//p' "$conf")"
    regressions="$(sed -n 's/^regressions=//p' "$conf")"
    max_len="$(sed -n 's/^max_len=//p' "$conf")"
    # New inputs go to a scratch corpus; seeds and regressions stay as they are.
    corpus="$fuzz/corpus/$target"
    mkdir -p "$corpus"
    inputs=("$corpus" "$seeds")
    [ -d "$regressions" ] && inputs+=("$regressions")
    echo "== $target: ${seconds}s"
    if ! "$fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="$fuzz/findings/$target-" "${inputs[@]}" \
        >"$fuzz/$target.log" 2>&1; then
        tail -n 40 "$fuzz/$target.log"
        failed+=("$target")
    else
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$fuzz/$target.log" || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing failed: ${failed[*]} (inputs in $fuzz/findings/)"
    exit 1
fi
echo "fuzzing: all targets ran ${seconds}s without a finding"
