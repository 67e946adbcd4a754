#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while: run-fuzz.sh BUILD SECONDS.
# Any sanitizer report fails the run: the build makes every report fatal, the
# options below halt on one, and a report line in a target's output fails it
# even so. So does an input that one target takes longer than TIMEOUT seconds
# over (libFuzzer's own default is twenty minutes): every target's slowest
# seed takes well under a second, under the sanitizers, on a loaded machine.
# A target's file src/test/fuzz/NAME.options holds libFuzzer options of its
# own, one a line (# begins a comment), such as the -max_len that lets its
# inputs grow past the 4,096 bytes libFuzzer stops at by default. Besides the
# seeds kept in the tree (src/test/fuzz/corpus/NAME), each target reads those
# contrib/fuzz-seeds.py makes from the test fixtures. Inputs at a target's size
# limits, too large to keep, get the first third of its time on their own and
# with the tree's seeds: each takes the target as long as thousands of small
# ones, and among the other seeds they would take nearly all of it. A crash or
# a time-out leaves its input in BUILD/fuzz-crashes/NAME/. Each target reports
# how many inputs it ran and the largest one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
seconds=${2:-15}
timeout=${FUZZ_TIMEOUT:-10}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
REPORT='(ERROR|WARNING): [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer'

# New inputs go to a scratch folder; the seed corpus kept in the tree
# (src/test/fuzz/corpus/NAME) is only read.
shopt -s nullglob
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 contrib/fuzz-seeds.py "$scratch/seeds"

# fuzz_pass NAME SECONDS INPUT_DIR...: one run of $target with $options.
passes=0
fuzz_pass() {
  local name=$1 time=$2 status=0 runs largest
  shift 2
  passes=$((passes + 1))
  local log="$scratch/$name.$passes.log"
  mkdir -p "$scratch/$name.$passes"
  "$target" -max_total_time="$time" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-crashes/$name/" "${options[@]}" \
    "$scratch/$name.$passes" "$@" > "$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -Eq "$REPORT" "$log"; then
    grep -E -m 1 -A 40 "$REPORT" "$log" || tail -n 40 "$log"
    echo "fuzz target $name failed (status $status)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  largest=$(sed -n 's/^fuzz: largest input: *//p' "$log")
  echo "$name: ${runs:-?} inputs in $time s, the largest ${largest:-?}"
}

targets=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  mkdir -p "$build/fuzz-crashes/$name"
  corpus=()
  [ -d "src/test/fuzz/corpus/$name" ] && corpus=("src/test/fuzz/corpus/$name")
  [ -d "$scratch/seeds/$name" ] && corpus+=("$scratch/seeds/$name")
  options=()
  if [ -f "src/test/fuzz/$name.options" ]; then
    while read -r option; do
      [ -n "$option" ] && options+=("$option")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "src/test/fuzz/$name.options")
  fi
  echo "-- $name ${options[*]}"
  if [ -d "$scratch/seeds/$name.limits" ]; then
    # Never 0 seconds, which libFuzzer takes for no limit.
    first=$((seconds > 2 ? seconds / 3 : 1))
    fuzz_pass "$name" "$first" "${corpus[@]}" "$scratch/seeds/$name.limits"
    fuzz_pass "$name" "$((seconds > first ? seconds - first : 1))" "${corpus[@]}"
  else
    fuzz_pass "$name" "$seconds" "${corpus[@]}"
  fi
  targets=$((targets + 1))
done
[ "$targets" -gt 0 ] || { echo "no fuzz target in $build"; exit 1; }
