#!/usr/bin/env bash
# Fuzzes one target (or all of them, one after the other) with libFuzzer under ASan and UBSan.
# Usage: scripts/fuzz.sh [console|levels|enemies|defence|prefs|all] [SECONDS per target, default 600]
# Installs clang 16 and its libFuzzer runtime when missing (only this script needs them). New inputs
# go to build-fuzz/corpus/TARGET (seeded from tests/fuzz/corpus/TARGET); crashes, hangs and leaks
# go to build-fuzz/findings/TARGET/, and the exit status is 1 when a target found one.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
which_target="${1:-all}"
seconds="${2:-600}"
build="$here/build-fuzz"
targets=(console levels enemies defence prefs)
[ "$which_target" = all ] || targets=("$which_target")

# Debian 12's clang 16 (clang 14 cannot capture structured bindings, which the game uses); its
# libFuzzer and sanitizer runtimes come in libclang-rt-16-dev.
packages=(clang-16 libclang-rt-16-dev)
missing=()
for p in "${packages[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "fuzz: installing ${missing[*]}" >&2
  if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
"$here/scripts/setup.sh" --deps-only

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Every library is instrumented for coverage and the test build's sanitizers; only the targets
# link libFuzzer's main.
sanitizers=address,undefined,float-cast-overflow,integer-divide-by-zero,bounds
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" -DBOWHOLD_SANITIZE=OFF -DBOWHOLD_FUZZ=ON -DBOWHOLD_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]/#/bowhold_fuzz_}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n "$here/tests/fuzz/corpus/$t/"* "$corpus/"
  case "$t" in
    levels|enemies|defence) cp -n "$here/content/data/$t.json" "$corpus/shipped-$t.json" ;;
  esac
  echo "fuzz: $t for $seconds s" >&2
  "$build/fuzz/bowhold_fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" || status=1
done
exit $status
