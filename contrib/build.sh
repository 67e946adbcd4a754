#!/usr/bin/env bash
# Installs the dependencies, builds the project in build/ and runs the program in
# the foreground, log on the console (Ctrl-C stops it); arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash contrib/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/quorvane-qt ]; then exec build/quorvane-qt "$@"; fi
# Without a configuration file there is no RPC password, and the RPC server
# would refuse to start and stop the node: run without it until one is set.
conf="${HOME:-/}/Library/Application Support/Quorvane/quorvane.conf"
extra=()
case " $* " in
  *" -conf="* | *" -datadir="* | *" -server"*) ;;
  *) [ -f "$conf" ] || { extra+=(-server=0); echo "No $conf: starting without the RPC server."; } ;;
esac
exec build/quorvaned -printtoconsole "${extra[@]}" "$@"
