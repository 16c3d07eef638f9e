#!/usr/bin/env bash
# Runs one libFuzzer target for a given time:
#   tools/fuzz.sh TARGET [SECONDS]     TARGET: scene, input_script or settings (default 600 s)
# The target is built with clang, AddressSanitizer and UBSan in build-sanitize/ (the tree
# ./test --sanitize uses). It starts from the seed corpus in tests/fuzz/corpus/TARGET/;
# tests/fuzz/TARGET.dict, when there is one, lists words of the format for it to try;
# the inputs it finds are kept in build-sanitize/fuzz/TARGET/corpus/ (not in git) and any
# crash, leak or timeout is written next to them as crash-*, leak-* or timeout-*.
# Re-run a finding:  build-sanitize/tests/fuzz/fuzz_TARGET FILE
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-}
seconds=${2:-600}
seeds="tests/fuzz/corpus/$target"
if [ -z "$target" ] || [ ! -d "$seeds" ]; then
  echo "usage: tools/fuzz.sh scene|input_script|settings [SECONDS]" >&2
  exit 2
fi
source tools/setup.sh
vz_install clang
dir=build-sanitize
CC=clang CXX=clang++ vz_configure "$dir" RelWithDebInfo -DVZ_BUILD_TESTS=ON -DVZ_FUZZ=ON -DVZ_WERROR=ON
cmake --build "$dir" -j "$(vz_jobs)" --target "fuzz_$target"
work="$dir/fuzz/$target"
mkdir -p "$work/corpus"
dict=()
[ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
exec "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
  "${dict[@]}" -artifact_prefix="$work/" "$work/corpus" "$seeds"
