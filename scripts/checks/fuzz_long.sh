#!/usr/bin/env bash
# The long fuzzing run, outside the CI time budget (scripts/test.sh skips
# it): the AMF value and packet decoder for DVK_FUZZ_RUNS inputs in all
# (default 10 million), shared by DVK_FUZZ_JOBS processes (default 12), from
# the corpus kept in the repository. Fails on a crash, a hang or a leak, and
# says how many inputs ran.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/checks/fuzz_common.sh

runs="${DVK_FUZZ_RUNS:-10000000}"
jobs="${DVK_FUZZ_JOBS:-12}"
fuzz_build
logs="$fuzz_dir/fuzz_long"
rm -rf "$logs"
mkdir -p "$logs" "$fuzz_dir/fuzz-corpus/amf"
export ASAN_OPTIONS=detect_leaks=1
fuzzer="$PWD/$fuzz_dir/tests/runtime/amf/fuzz/amf_packet_fuzzer"
# each job writes its own log (fuzz-N.log) in the folder it starts in; an
# input takes milliseconds, the long time-out only spares a loaded machine
status=0
(cd "$logs" && "$fuzzer" -jobs="$jobs" -workers="$jobs" -runs=$(((runs + jobs - 1) / jobs)) \
  -max_len=4096 -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 -artifact_prefix="$PWD/" \
  "$OLDPWD/$fuzz_dir/fuzz-corpus/amf" "$OLDPWD/$fuzz_seeds" >/dev/null 2>&1) || status=1
executed=$(cat "$logs"/fuzz-*.log | grep -oE '^stat::number_of_executed_units: *[0-9]+' |
  grep -oE '[0-9]+$' | awk '{ s += $1 } END { print s + 0 }')
if [[ $status -ne 0 ]] || grep -lE 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error:' "$logs"/fuzz-*.log >/dev/null; then
  grep -hE -A20 'ERROR: |runtime error:' "$logs"/fuzz-*.log | head -60 >&2 || true
  echo "fuzz_long: the fuzzer found a failure after $executed runs (see $logs)" >&2
  exit 1
fi
echo "fuzz_long: $executed runs in $jobs jobs, no failure"
