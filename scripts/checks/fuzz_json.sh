#!/usr/bin/env bash
# Builds the JSON document reader's fuzzer with clang in the fuzz build
# folder and runs it for a bounded time (DVK_FUZZ_SECONDS, default 30), from
# the corpus kept in the repository. Fails on a crash, hang, leak or a
# difference from the reference parser.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/checks/fuzz_common.sh

seconds="${DVK_FUZZ_SECONDS:-30}"
fuzz_build json_document_fuzzer
corpus="$fuzz_dir/fuzz-corpus/json"
log="$fuzz_dir/fuzz_json.log"
mkdir -p "$corpus"
export ASAN_OPTIONS=detect_leaks=1
"$fuzz_dir/tests/runtime/fuzz/json_document_fuzzer" -max_total_time="$seconds" -max_len=4096 \
  -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$fuzz_dir/" \
  "$corpus" tests/runtime/fuzz/corpus 2>"$log" || {
  tail -50 "$log" >&2
  echo "fuzz_json: the fuzzer found a failure (see $log)" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units' "$log" || true
echo "fuzz_json: no failure in ${seconds}s"
