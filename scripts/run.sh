#!/usr/bin/env bash
# Sets up the machine, builds, and starts the game. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build -DDVK_BENCH=OFF
if [[ -x build/src/game/dvk ]]; then
  exec build/src/game/dvk "$@"
else
  exec build/tools/startfiles/dvk-startfiles "$@"
fi
