#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: once in an
# optimised build, once more under AddressSanitizer and UndefinedBehaviorSanitizer
# (any report fails the run), then each fuzz target for a short while. Every
# build treats compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash contrib/install-deps.sh
JOBS=$(nproc)

echo "== optimised build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON >/dev/null
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"
# CTest runs every case in a process of its own, so a lock-order inversion whose
# two halves lie in different tests is only seen when one process runs them all.
echo "== sanitizer build, all core tests in one process"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-asan/test_quorvane --gtest_brief=1 > build-asan/one-process.log 2>&1 \
  || { tail -n 60 build-asan/one-process.log; echo "one-process test run failed"; exit 1; }

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON -DQUORVANE_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$JOBS" --target fuzz
bash contrib/run-fuzz.sh build-fuzz "${FUZZ_SECONDS:-15}"
echo "All tests passed."
