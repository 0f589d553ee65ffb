#!/usr/bin/env bash
# Starts the main window under Xvfb on the demo station (generated on first use) and saves a
# picture of it: docs/main-window.png, or the file given as first argument.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="$build/demo-station"
if [ ! -f "$station/sessions.ini" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station"
fi
out="${1:-$root/docs/main-window.png}"
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/velmoclc-screenshot" "$station" "$out" 1100 620
echo "$out"
