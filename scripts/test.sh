#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test twice: in a normal
# build and in a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build -DDVK_BENCH=ON
bash scripts/setup.sh build-asan -DDVK_SANITIZE=ON -DDVK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
echo "== tests (normal build)"
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
echo "== tests (AddressSanitizer + UBSan build)"
ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1

# Extra checks that areas register (fuzzers, interop) run from here; the
# long fuzzing run and the checks' shared parts are not among them.
for extra in scripts/checks/*.sh; do
  [[ -e "$extra" ]] || continue
  case "$(basename "$extra")" in fuzz_long.sh | fuzz_common.sh) continue ;; esac
  echo "== $(basename "$extra")"
  bash "$extra" || status=1
done
exit $status
