#!/usr/bin/env bash
# Builds the node and its tests under ThreadSanitizer (build-tsan) and runs them;
# any data race, lock-order inversion or misused mutex the sanitizer reports
# fails the test that ran into it. Arguments go to ctest, for example
#     bash contrib/run-tsan.sh -R 'P2P|Wallet|ScriptCheck|functional'
# Slower than the other builds (some five to fifteen times), so CI leaves it out.
# contrib/tsan.supp names the reports that lie inside the libraries, each with
# its reason; nothing of the project's own code belongs there.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TSAN=ON -DQUORVANE_GUI=OFF \
  -DQUORVANE_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build-tsan -j "$JOBS"
# A report makes a process end with status 66, and the functional tests fail on
# one on a node's standard error.
export TSAN_OPTIONS="suppressions=$PWD/contrib/tsan.supp:second_deadlock_stack=1:history_size=4:exitcode=66"
ctest --test-dir build-tsan --output-on-failure -j "$JOBS" "$@"
