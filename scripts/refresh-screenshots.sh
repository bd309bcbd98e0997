#!/usr/bin/env bash
# Makes the pictures the last test run drew (build/screenshots/) the stored
# ones (tests/screenshots/). Look at them first: a stored picture is what
# the tests hold the drawing to.
#   bash scripts/refresh-screenshots.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
from="$build/screenshots"
to="$here/tests/screenshots"
if [ ! -d "$from" ]; then
  echo "refresh-screenshots: no $from; run the tests first" >&2
  exit 1
fi
count=0
while IFS= read -r -d '' f; do
  rel="${f#"$from"/}"
  mkdir -p "$to/$(dirname "$rel")"
  cp "$f" "$to/$rel"
  echo "stored $rel"
  count=$((count + 1))
done < <(find "$from" -name '*.png' ! -name '*.diff.png' -print0)
echo "refresh-screenshots: $count picture(s) stored in $to"
