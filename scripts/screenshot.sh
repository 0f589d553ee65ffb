#!/usr/bin/env bash
# Starts the desktop program under Xvfb on the demo station (generated on first use) and saves
# pictures of it: the main window as docs/main-window.png (or the file given as first
# argument); without an argument also a raw chart (docs/chart-raw.png) and a daily chart
# (docs/chart-daily.png) of the demo station.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
station="$build/demo-station"
if [ ! -f "$station/sessions.ini" ]; then
  "$build/bin/velmoclc-batch" make-demo "$station"
fi
# The pictures show the daily values of the demo year too.
"$build/bin/velmoclc-batch" --home "$station" average >/dev/null
shoot() {
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/velmoclc-screenshot" "$station" "$@"
}
out="${1:-$root/docs/main-window.png}"
mkdir -p "$(dirname "$out")"
shoot "$out" 1100 620
echo "$out"
if [ $# -eq 0 ]; then
  shoot "$root/docs/chart-raw.png" 1100 620 --chart raw t2m___Min,t2m___Med,t2m___Max,nied__Med \
    01.03.2023 31.03.2023
  shoot "$root/docs/chart-daily.png" 1100 620 --chart averages \
    t2m___Min,t2m___Med,t2m___Max,nied__Med 01.01.2023 31.12.2023
  echo "$root/docs/chart-raw.png" "$root/docs/chart-daily.png"
fi
