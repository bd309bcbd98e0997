# Shared by the fuzz checks (sourced, not run: scripts/test.sh skips it).
# The fuzzer writes what it finds to a corpus in the build folder and reads
# the corpus kept in the repository beside it.

fuzz_dir=build-fuzz
fuzz_seeds=tests/runtime/amf/fuzz/corpus

# fuzz_build [TARGET]: the AMF fuzzer unless another target is named.
fuzz_build() {
  command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
  cmake -S . -B "$fuzz_dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDVK_FUZZ=ON -DDVK_BENCH=OFF >/dev/null
  cmake --build "$fuzz_dir" --target "${1:-amf_packet_fuzzer}" -j"${DVK_FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null
}

# fuzz_run NAME [libFuzzer options...]: fails, with the log's tail, on a finding.
fuzz_run() {
  local name=$1
  shift
  local corpus="$fuzz_dir/fuzz-corpus/amf" log="$fuzz_dir/$name.log"
  mkdir -p "$corpus"
  export ASAN_OPTIONS=detect_leaks=1
  "$fuzz_dir/tests/runtime/amf/fuzz/amf_packet_fuzzer" "$@" -max_len=4096 -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$fuzz_dir/" "$corpus" "$fuzz_seeds" \
    2>"$log" || {
    tail -50 "$log" >&2
    echo "$name: the fuzzer found a failure (see $log)" >&2
    exit 1
  }
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$log" || true
}

# fuzz_for NAME FUZZER CORPUS SEEDS MAX_LEN: runs a built fuzzer for
# DVK_FUZZ_SECONDS (default 30) from the corpus it grows in the build folder
# and the one kept in the repository; fails, with the log's tail, on a finding.
fuzz_for() {
  local name=$1 fuzzer=$2 corpus="$fuzz_dir/fuzz-corpus/$3" seeds=$4 max_len=$5
  local seconds="${DVK_FUZZ_SECONDS:-30}" log="$fuzz_dir/$name.log"
  mkdir -p "$corpus"
  export ASAN_OPTIONS=detect_leaks=1
  "$fuzz_dir/$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$fuzz_dir/" "$corpus" "$seeds" 2>"$log" || {
    tail -50 "$log" >&2
    echo "$name: the fuzzer found a failure (see $log)" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$log" || true
  echo "$name: no failure in ${seconds}s"
}
