#!/usr/bin/env bash
# Runs fuzz targets side by side until stopped: run_fuzz.sh <fuzz build dir> [seconds] [targets...].
# New inputs go to <build>/fuzz-work/<target>; failing ones to <build>/fuzz-work/artifacts. Copy a
# small, telling one into tests/fuzz/regressions/<target>/ to keep it.
set -euo pipefail
build=$1
seconds=${2:-0}
shift 2 || shift $#
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/tests/fuzz/fuzz_*; do targets+=("$(basename "$t" | sed 's/^fuzz_//')"); done
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TV_ASSETS_DIR="$here/../../assets"
work=$build/fuzz-work
mkdir -p "$work/artifacts"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM EXIT
for t in "${targets[@]}"; do
  mkdir -p "$work/$t" "$here/regressions/$t"
  # As in the bounded runs (CMakeLists.txt): scene data far longer than its seeds.
  length=()
  [ "$t" = scene_data ] && length=(-max_len=1048576)
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "${length[@]}" \
    -artifact_prefix="$work/artifacts/$t-" "$work/$t" "$here/corpus/$t" "$here/regressions/$t" \
    >"$work/$t.log" 2>&1 &
  pids+=($!)
  echo "fuzzing $t (log: $work/$t.log)"
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
trap - INT TERM EXIT
exit $status
