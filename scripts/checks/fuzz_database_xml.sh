#!/usr/bin/env bash
# Builds the game database reader's fuzzer with clang in the fuzz build
# folder and runs it for a bounded time (DVK_FUZZ_SECONDS, default 30), from
# the corpus kept in the repository. Fails on a crash, hang or leak.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/checks/fuzz_common.sh

fuzz_build database_xml_fuzzer
fuzz_for fuzz_database_xml tests/game/model/fuzz/database_xml_fuzzer database_xml tests/game/model/fuzz/corpus 8192
