#!/usr/bin/env bash
# Runs every bench program of a build and ends with each figure beside its goal: the lines
# "GOAL <name>: <value> <unit> (goal <op> <limit>) PASS|MISS" the programs print (bench/BenchSupport.h).
# A program that fails stops the run; a missed goal is reported, and fails it only with BENCH_STRICT=1.
set -euo pipefail
dir="${1:?usage: bench_report.sh <bench build folder>}"
report="$dir/bench-report.txt"
: > "$report"
for program in "$dir"/bench/bench_*; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")" | tee -a "$report"
    "$program" 2>&1 | tee -a "$report"
done
echo
echo "== goals (also in $report)"
grep '^GOAL ' "$report" || echo "no bench printed a goal"
missed=$(grep -c '^GOAL .* MISS$' "$report" || true)
total=$(grep -c '^GOAL ' "$report" || true)
echo "$((total - missed)) of $total goals met"
if [ "${BENCH_STRICT:-0}" = 1 ] && [ "$missed" -gt 0 ]; then exit 1; fi
