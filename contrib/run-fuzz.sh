#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while: run-fuzz.sh BUILD SECONDS.
# Any sanitizer report fails the run: the build makes every report fatal, the
# options below halt on one, and a report line in a target's output fails it
# even so. A target's file src/test/fuzz/NAME.options holds libFuzzer options
# of its own, one a line (# begins a comment), such as the -max_len that lets
# its inputs grow past the 4,096 bytes libFuzzer stops at by default. A crash
# leaves its input in BUILD/fuzz-crashes/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
seconds=${2:-15}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
REPORT='(ERROR|WARNING): [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer'

# New inputs go to a scratch folder; the seed corpus kept in the tree
# (src/test/fuzz/corpus/NAME) is only read.
shopt -s nullglob
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
targets=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  mkdir -p "$scratch/$name" "$build/fuzz-crashes/$name"
  corpus=()
  [ -d "src/test/fuzz/corpus/$name" ] && corpus=("src/test/fuzz/corpus/$name")
  options=()
  if [ -f "src/test/fuzz/$name.options" ]; then
    while read -r option; do
      [ -n "$option" ] && options+=("$option")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "src/test/fuzz/$name.options")
  fi
  echo "-- $name ${options[*]}"
  status=0
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$build/fuzz-crashes/$name/" "${options[@]}" \
    "$scratch/$name" "${corpus[@]}" > "$scratch/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -Eq "$REPORT" "$scratch/$name.log"; then
    grep -E -m 1 -A 40 "$REPORT" "$scratch/$name.log" || tail -n 40 "$scratch/$name.log"
    echo "fuzz target $name failed (status $status)"
    exit 1
  fi
  tail -n 1 "$scratch/$name.log"
  targets=$((targets + 1))
done
[ "$targets" -gt 0 ] || { echo "no fuzz target in $build"; exit 1; }
