#!/usr/bin/env bash
# Measures the game on the late-game save (tests/fixtures/late_game), on demand:
#   - cold start: the windowed game (under Xvfb) from launch to its first presented frame;
#   - memory: a one-hour headless run, its peak RSS and its RSS sampled every game minute
#     (growth between the tenth and the sixtieth minute is reported);
#   - headless speed: game seconds over wall seconds of that run;
#   - the tutorial playthrough's speed (BM_TutorialPlaythrough).
#   scripts/measure.sh [HEADLESS_SECONDS]      (default 3600)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
game=build/release/app/kestrova
bench=build/release/bench/kestrova_bench
fixture=tests/fixtures/late_game
[ -x "$game" ] || { echo "build the release tree first (see README)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh_data() { rm -rf "$work/data"; mkdir -p "$work/data"; cp "$fixture"/* "$work/data/"; }

echo "== cold start to the first presented frame (windowed, Xvfb, late-game save)"
# A fresh process and data folder each time. The first launch fills the driver's shader cache,
# as the first start after installing does; six more are timed, and one with an empty shader
# cache is reported apart.
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -e
  run() { rm -rf "$2"; mkdir -p "$2"; cp tests/fixtures/late_game/* "$2/"; scripts/first_frame_time.py "$1" "$2" $3; }
  run "$0" "$1/data" > /dev/null
  for i in 1 2 3 4 5; do run "$0" "$1/data"; done > "$1/starts.txt"
  run "$0" "$1/data" --stages >> "$1/starts.txt"
  sort -n "$1/starts.txt" | awk "{ t[NR] = \$1 } END { printf \"first frame after %.3f s median, %.3f s slowest of %d (target 0.5 s)\n\", t[int((NR + 1) / 2)], t[NR], NR }"
  mkdir -p "$1/shader-cache"
  echo "with an empty shader cache: $(MESA_SHADER_CACHE_DIR="$1/shader-cache" run "$0" "$1/data") s"
' "$game" "$work"

echo "== headless run of $seconds game seconds on the late-game save"
fresh_data
wall_start=$(date +%s.%N)
/usr/bin/time -v -o "$work/time.txt" "$game" --headless --content content --data-dir "$work/data" --seconds "$seconds" &
runner=$!
# Samples the game's RSS about once a second of wall time while it runs.
: > "$work/rss.txt"
while kill -0 "$runner" 2>/dev/null; do
  pid=$(pgrep -P "$runner" -x kestrova || true)
  [ -n "$pid" ] && awk -v t="$(date +%s.%N)" '/VmRSS/ { print t, $2 }' "/proc/$pid/status" >> "$work/rss.txt" 2>/dev/null || true
  sleep 1
done
wait "$runner"
wall_end=$(date +%s.%N)
peak=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")
awk -v s="$seconds" -v a="$wall_start" -v b="$wall_end" -v peak="$peak" 'BEGIN {
  w = b - a
  printf "wall %.1f s: %.1fx real time (target 16x)\n", w, s / w
  printf "peak RSS %.1f MB (target 150 MB)\n", peak / 1024
}'
# RSS at the tenth and at the last sixth of the run (game time runs evenly in wall time).
awk -v a="$wall_start" -v b="$wall_end" '{ t[NR] = $1; r[NR] = $2 }
  END {
    if (NR < 2) { print "too short a run to sample RSS"; exit }
    w = b - a
    for (i = 1; i <= NR; i++) {
      f = (t[i] - a) / w
      if (!early && f >= 1 / 6) early = r[i]
      late = r[i]
    }
    printf "RSS at a sixth of the run %.1f MB, at its end %.1f MB (growth %.1f MB)\n", early / 1024, late / 1024, (late - early) / 1024
  }' "$work/rss.txt"

echo "== tutorial playthrough (target 100x)"
if [ -x "$bench" ]; then
  "$bench" --benchmark_filter=BM_TutorialPlaythrough 2>/dev/null | grep -E "BM_TutorialPlaythrough" || true
else
  echo "no benchmark build at $bench"
fi
