#!/usr/bin/env bash
# Builds the AMF decoder's fuzzer with clang in its own build folder and runs
# it for a bounded time (DVK_FUZZ_SECONDS, default 60). Fails on a crash.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-fuzz
seconds="${DVK_FUZZ_SECONDS:-60}"
command -v clang++ >/dev/null || { echo "fuzz_amf: clang++ is not installed" >&2; exit 1; }

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDVK_FUZZ=ON -DDVK_BENCH=OFF >/dev/null
cmake --build "$build" --target amf_packet_fuzzer -j"$(nproc)" >/dev/null

corpus="$build/fuzz-corpus/amf"
mkdir -p "$corpus"
# seeds: a request-shaped packet, a reply with an AMF0 body, and AMF3 values
printf '\x00\x03\x00\x00\x00\x01\x00\x03/0/\x00\x02/0\xff\xff\xff\xff\x11\x0a\x0b\x01\x03a\x09\x05\x01\x04\x01\x06\x03b\x01' >"$corpus/packet3"
printf '\x00\x03\x00\x01\x00\x01h\x00\xff\xff\xff\xff\x02\x00\x01x\x00\x01\x00\x0b/0/onResult\x00\x04null\xff\xff\xff\xff\x03\x00\x01a\x0a\x00\x00\x00\x01\x05\x00\x00\x09' >"$corpus/packet0"
printf '\x0a\x23\x03P\x03x\x03y\x04\x01\x0a\x01\x04\x02' >"$corpus/sealed"
printf '\x09\x03\x03k\x04\x01\x01\x08\x01\x00\x00\x00\x00\x00\x00\x00\x00' >"$corpus/mixed"
printf '\x11\x05\x00\x06\x03k\x04\x05\x0d\x03\x00\x00\x00\x00\x01\x06\x00' >"$corpus/dict"

export ASAN_OPTIONS=detect_leaks=1
"$build/tests/runtime/amf/fuzz/amf_packet_fuzzer" -max_total_time="$seconds" -max_len=4096 \
  -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "$corpus" 2>"$build/fuzz-amf.log" || {
  tail -50 "$build/fuzz-amf.log" >&2
  echo "fuzz_amf: the fuzzer found a failure (see $build/fuzz-amf.log)" >&2
  exit 1
}
grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$build/fuzz-amf.log" || true
echo "fuzz_amf: no failure in ${seconds}s"
