#!/usr/bin/env bash
# Installs what the build needs (only when something is missing), then configures and builds.
# Usage: scripts/setup.sh [--sanitize] [--build-dir DIR] [--deps-only]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$here/build"
sanitize=OFF
deps_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=ON ;;
    --build-dir) build_dir="$2"; shift ;;
    --deps-only) deps_only=1 ;;
    *) echo "setup: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

packages=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev libsqlite3-dev
  nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}" >&2
  if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "$deps_only" = 1 ] && exit 0

jobs="$(nproc 2>/dev/null || echo 2)"
# The sanitised test build is unoptimised: on a small machine it builds in about half the time and
# the tests run nearly as fast under the sanitisers.
build_type=RelWithDebInfo
[ "$sanitize" = ON ] && build_type=Debug
# Benchmarks are built with the game, where their timings mean something, not in the test build.
bench=ON
[ "$sanitize" = ON ] && bench=OFF
launcher=()
# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap.
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The test build lets no warning through.
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DBOWHOLD_SANITIZE="$sanitize" \
  -DBOWHOLD_WERROR="$sanitize" -DBOWHOLD_BENCH="$bench" "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
