#!/usr/bin/env bash
# Builds the project and starts the desktop program on a station folder (default: the demo
# station in build/demo-station, generated on first use). The program reads sessions.ini from
# its own directory, so it is started from a copy placed in the station folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="${1:-$build/demo-station}"
if [ $# -eq 0 ] && [ ! -f "$station/sessions.ini" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station"
fi
if [ ! -f "$station/sessions.ini" ]; then
  echo "Kein Stationsordner: $station (sessions.ini fehlt)" >&2
  exit 1
fi
cp "$build/bin/velmoclc" "$station/velmoclc"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$station/velmoclc"
fi
exec "$station/velmoclc"
