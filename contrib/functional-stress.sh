#!/usr/bin/env bash
# Runs one functional test many times at once beside busy loops, as a loaded
# machine runs it, and keeps the output of every failed run. A test that fails
# only now and then in full suites shows its failure here.
#     bash contrib/functional-stress.sh wallet_pending_spends [copies] [runs] [busy loops]
# defaults: 6 copies at once, 20 runs each, 3 busy loops. The output of failed
# runs goes to build/stress/<test>/; the last line counts passes and failures.
set -euo pipefail
cd "$(dirname "$0")/.."
TEST=${1:?name of a script in test/functional}
COPIES=${2:-6}
RUNS=${3:-20}
BUSY=${4:-3}
OUT=build/stress/$TEST
rm -rf "$OUT"
mkdir -p "$OUT"
export QUORVANE_TEST_MINER=$PWD/build/test_miner
export QUORVANE_FULL_DISK_PRELOAD=$PWD/build/libfull_disk_preload.so

busy_pids=()
cleanup() { for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
for _ in $(seq 1 "$BUSY"); do
  (while :; do :; done) &
  busy_pids+=($!)
done

copy() {
  local c=$1
  for r in $(seq 1 "$RUNS"); do
    local log=$OUT/copy$c-run$r.log
    if python3 "test/functional/$TEST.py" --quorvaned build/quorvaned --fixtures src/test/data >"$log" 2>&1; then
      echo pass >>"$OUT/results"
      rm -f "$log"
    else
      echo fail >>"$OUT/results"
    fi
  done
}
copy_pids=()
for c in $(seq 1 "$COPIES"); do
  copy "$c" &
  copy_pids+=($!)
done
for pid in "${copy_pids[@]}"; do wait "$pid"; done
echo "$TEST: $(grep -c pass "$OUT/results" || true) passed, $(grep -c fail "$OUT/results" || true) failed (logs in $OUT)"
