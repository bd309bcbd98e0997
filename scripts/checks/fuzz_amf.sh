#!/usr/bin/env bash
# Builds the AMF decoder's fuzzer with clang in its own build folder and runs
# it for a bounded time (DVK_FUZZ_SECONDS, default 60), starting from the
# corpus kept in the repository. Fails on a crash.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/checks/fuzz_common.sh

seconds="${DVK_FUZZ_SECONDS:-60}"
fuzz_build
fuzz_run "fuzz_amf" -max_total_time="$seconds"
echo "fuzz_amf: no failure in ${seconds}s"
