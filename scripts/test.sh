#!/usr/bin/env bash
# Sets up (packages, configure, build with AddressSanitizer and UBSan) and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-asan"
"$here/scripts/setup.sh" --sanitize --build-dir "$build"
# No display and no sound device is needed: SDL runs on its dummy drivers.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc 2>/dev/null || echo 2)"
