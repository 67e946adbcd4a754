#!/usr/bin/env bash
# Installs the dependencies, builds the project in build/ and runs the program.
# The node and its windowed front end are not part of the tree yet: until they
# are, this builds every library, test and benchmark and says what it built.
set -euo pipefail
cd "$(dirname "$0")/.."

bash contrib/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

for program in build/quorvane-qt build/quorvaned; do
  if [ -x "$program" ]; then exec "$program" "$@"; fi
done
echo "Built in build/:"
find build -maxdepth 1 -type f \( -name '*.a' -o -perm -u+x \) -printf '  %f\n' | sort
echo "The node program is not part of the tree yet; run the tests with: bash contrib/run-tests.sh"
