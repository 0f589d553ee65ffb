#!/usr/bin/env bash
# Runs one benchmark of bench/ on a generated 10-year station of 10-minute records:
#
#   scripts/bench.sh NAME [ARGS...]
#
# builds the project, generates the station once in build/bench-station
# (`velmoclc-batch make-demo --years 10`) and runs build/bin/NAME STATION ARGS. Every benchmark
# measures its reference (the sqlite3 shell on the same file) in the same run and prints the
# ratio. NAME is one of: db_navigation, averaging_run, derived_run, qc_run, ui_main_window_open,
# ui_chart_draw,
# ...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
if [ $# -lt 1 ]; then
  echo "Aufruf: scripts/bench.sh NAME [ARGUMENTE]" >&2
  ls "$root/bench" | sed -n 's/\.cpp$//p' >&2
  exit 2
fi
name="$1"
shift
bash "$root/scripts/build.sh"
station="$build/bench-station"
if [ ! -f "$station/db0005.db" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station" --years 10 --from 2014
fi
"$build/bin/$name" "$station" "$@"
