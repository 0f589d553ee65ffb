#!/usr/bin/env bash
# Builds the project, generates a 10-year raw table of 10-minute records (once, in
# build/bench-station) and runs the import benchmark on it: a delimited file of the whole table
# imported into a new raw table, against the sqlite3 shell's `.import` of the same file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="$build/bench-station"
if [ ! -f "$station/db0005.db" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station" --years 10 --from 2014
fi
"$build/bin/import_raw" "$station" "$@"
