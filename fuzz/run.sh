#!/usr/bin/env bash
# Runs the fuzz targets built in BUILD for SECONDS each, as many at once as
# the machine has processors (FUZZ_JOBS to say otherwise), and says for each
# how long it ran, how many inputs it tried, and what it found.
#
#   fuzz/run.sh BUILD SECONDS [TARGET...]     (default: every target)
#
# Each target starts from its seed corpus fuzz/corpus/<target>/ and from
# what its earlier runs kept in BUILD/corpus/<target>/, where it also keeps
# the new inputs it finds; an input that breaks a property or crashes is
# written to BUILD/findings/<target>/, and the run's output to
# BUILD/logs/<target>.log. The script fails when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
jobs=${FUZZ_JOBS:-$(nproc)}

run() {
  local t=$1
  mkdir -p "$build/corpus/$t" "$build/findings/$t" "$build/logs"
  local dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  # FUZZ_SEED fixes the order of the inputs tried, so that a short run (CI's)
  # tries a prefix of what a longer run with that seed tried.
  [ -n "${FUZZ_SEED:-}" ] && dict+=(-seed="$FUZZ_SEED")
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t/" "${dict[@]}" \
    "$build/corpus/$t" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
  local pid=$!
  wait "$pid"
  echo $? >"$build/logs/$t.status"
  # The folder the target worked in (libFuzzer ends without the target's own tidying).
  rm -rf "/dev/shm/firetrain-fuzz-$pid" "${TMPDIR:-/tmp}/firetrain-fuzz-$pid"
}

running=0
for t in "${targets[@]}"; do
  [ -x "$build/fuzz_$t" ] || { echo "no fuzz target $t in $build" >&2; exit 1; }
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-16s %8s %12s %8s  %s\n' target seconds executions corpus result
for t in "${targets[@]}"; do
  log=$build/logs/$t.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  kept=$(find "$build/corpus/$t" -type f | wc -l)
  if [ "$(cat "$build/logs/$t.status")" = 0 ]; then
    result=ok
  else
    failed=1
    found=$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)
    why=$(grep -m1 -E 'property broken|ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error' "$log")
    result="FOUND: ${why:-see $log} ${found:+-> $found}"
  fi
  printf '%-16s %8s %12s %8s  %s\n' "$t" "${took:--}" "${runs:--}" "$kept" "$result"
done
exit $failed
