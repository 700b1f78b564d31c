#!/usr/bin/env bash
# Runs the windowed game under Xvfb (a virtual display, so it works without a screen) and
# prints its real frame times: mean, median, 99th percentile, the longest and frames a second.
#   scripts/frame-times.sh [SECONDS] [more game options]     (default 10 seconds)
# The game starts on a fresh data folder, so it plays the first start of a new player.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
[ $# -gt 0 ] && shift
game=build/release/app/kestrova
[ -x "$game" ] || scripts/setup.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --content content --data-dir "$work/data" --quit-after "$seconds" --frame-times "$work/times.txt" "$@"

sort -g "$work/times.txt" | awk -v seconds="$seconds" '
  { t[NR] = $1; sum += $1 }
  END {
    if (NR == 0) { print "no frames recorded"; exit 1 }
    p99 = t[int(NR * 0.99 + 0.999)]
    printf "%d frames in %.2f s (asked for %s s)\n", NR, sum, seconds
    printf "mean %.2f ms, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n", \
      1000 * sum / NR, 1000 * t[int((NR + 1) / 2)], 1000 * p99, 1000 * t[NR]
    printf "%.2f frames a second\n", NR / sum
  }'
