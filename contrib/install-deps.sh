#!/usr/bin/env bash
# Installs, with apt-get, every Debian 12 package the project builds and tests with.
# Idempotent and quiet: only missing packages are fetched. Must run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qttools5-dev-tools qttranslations5-l10n
  libboost-filesystem-dev libboost-program-options-dev libboost-thread-dev
  libboost-system-dev libboost-iostreams-dev
  libssl-dev libdb5.3++-dev libleveldb-dev libsnappy-dev
  libminiupnpc-dev libsecp256k1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils fonts-dejavu-core fonts-noto-cjk
  python3 faketime
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
