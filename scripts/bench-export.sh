#!/usr/bin/env bash
# Builds the project, generates a 10-year raw table of 10-minute records (once, in
# build/bench-station) and times the raw export of every column against the sqlite3 shell.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="$build/bench-station"
if [ ! -f "$station/db0005.db" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station" --years 10 --from 2014
fi
"$build/bin/raw_export" "$station/db0005.db" "$@"
