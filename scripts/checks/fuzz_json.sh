#!/usr/bin/env bash
# Builds the JSON document reader's fuzzer with clang in the fuzz build
# folder and runs it for a bounded time (DVK_FUZZ_SECONDS, default 30), from
# the corpus kept in the repository. Fails on a crash, hang, leak or a
# difference from the reference parser.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/checks/fuzz_common.sh

fuzz_build json_document_fuzzer
fuzz_for fuzz_json tests/runtime/fuzz/json_document_fuzzer json tests/runtime/fuzz/corpus 4096
