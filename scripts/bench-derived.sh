#!/usr/bin/env bash
# Builds the project, generates a 10-year station of 10-minute records with its daily averages
# (once, in build/bench-station) and runs the derived-values benchmark on it: the whole run,
# from no sun-position files and no derived columns, against
# `sqlite3 FILE 'select * from T' > /dev/null`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="$build/bench-station"
if [ ! -f "$station/db0005.db" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station" --years 10 --from 2014
fi
if [ ! -f "$station/db0005AUS.db" ]; then
  "$build/bin/velmoclc-batch" --home "$station" average
fi
"$build/bin/derived_run" "$station" "$@"
