#!/usr/bin/env bash
# Sets up the machine, builds what the game needs (the program, the local
# gateway, the art generator and its art) in build-run/, apart from the test
# build, and starts the game. Arguments go to the program. The program links
# the game's libraries into itself there: loading a hundred shared libraries
# costs tens of milliseconds of every start.
set -euo pipefail
cd "$(dirname "$0")/.."
DVK_BUILD_TARGETS="dvk dvk-gateway dvk_artgen dvk_art_files" \
  bash scripts/setup.sh build-run -DDVK_BENCH=OFF -DDVK_SHARED_LIBS=OFF
exec build-run/src/game/dvk "$@"
