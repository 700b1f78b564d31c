#!/usr/bin/env bash
# Crash test of saving: plays a scripted session of the bundled game headless (the main loop
# from the first launch, with a trip to the background every half second of game time, so it
# saves often) and kills it with SIGKILL, again and again on one data folder:
#   scripts/kill_test.sh [KILLS] [SEED]        (defaults: 100 kills, seed 1)
# Half of the kills come at a random moment of the run; the others are aimed inside a save:
# the game stops itself at a chosen stage of a chosen file write (KESTROVA_STOP_AT_WRITE, see
# app/WriteStageTrace.h) and is killed there. After every kill the next start must load
# the save without a complaint (so it is the previous save or the new one, whole), and no
# temporary file may be left once it has started. Each run continues where the last one was
# killed. Needs build/release (cmake --build build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-100}
seed=${2:-1}
[[ "$kills" =~ ^[1-9][0-9]*$ && "$seed" =~ ^[0-9]+$ ]] || { echo "usage: scripts/kill_test.sh [KILLS] [SEED]" >&2; exit 2; }
built=build/release/app/kestrova
[ -x "$built" ] || { echo "kill_test: $built is missing; build build/release first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-kill-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
game=$work/kestrova # a copy, so that a build during the test does not change the game under it
cp "$built" "$game"
data=$work/data
save=$data/vorlaconfig.wsls
session=$work/session.input
mkdir -p "$data"

# The main loop's stick, with a trip to the background every half second between its lines.
awk '
  match($0, /"t": *[0-9.]+/) {
    t = substr($0, RSTART, RLENGTH); sub(/"t": */, "", t); t += 0
    while (next_bg <= t) { printf "{\"t\": %.4f, \"background\": true}\n", next_bg; next_bg += 0.5 }
  }
  { print }
' next_bg=0.5 tests/game_main_loop/MainLoop.input >"$session"

# Started with exec, so that $! of "run_game ... &" is the game itself and the kill reaches it.
run_game() { exec "$game" --headless --content content --data-dir "$data" "$@"; }

# A whole session without kills, to know how long one takes here.
start=$(date +%s%N)
(KESTROVA_WRITE_TRACE=1 run_game --input "$session" --seconds 126 2>"$work/full.log")
session_ms=$((($(date +%s%N) - start) / 1000000))
writes=$(grep -c 'write stage renamed' "$work/full.log" || true)
echo "kill_test: a whole session takes ${session_ms} ms and makes ${writes} writes; killing it ${kills} times (seed ${seed})"
rm -rf "$data" && mkdir -p "$data"

stages=(temporary-created half-written flushed renamed)
RANDOM=$seed
failures=0
inside_write=0
leftovers_seen=0

# Kills the run after a random share of a session's time.
kill_at_random_moment() {
  run_game --input "$session" --seconds 126 2>"$work/run.log" &
  local pid=$!
  sleep "$(awk -v r="$RANDOM" -v ms="$session_ms" 'BEGIN { printf "%.3f", r / 32768 * ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Kills the run where it stopped itself, at stage $1 of its write number $2 (at its end when it
# makes fewer writes).
kill_inside_write() {
  KESTROVA_STOP_AT_WRITE="$1:$2" run_game --input "$session" --seconds 126 2>"$work/run.log" &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != T ]; do sleep 0.01; done
  if grep -q "kestrova: stopped at stage" "$work/run.log"; then inside_write=$((inside_write + 1)); fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

for ((round = 1; round <= kills; round++)); do
  : >"$work/run.log"
  [ -f "$save" ] && cp "$save" "$work/previous" || rm -f "$work/previous"
  if ((RANDOM % 2)); then
    what="at a random moment"
    kill_at_random_moment
  else
    stage=${stages[RANDOM % ${#stages[@]}]}
    nth=$((1 + RANDOM % (writes > 0 ? writes : 1)))
    what="at stage $stage of write $nth"
    kill_inside_write "$stage" "$nth"
  fi
  if compgen -G "$data/*.tmp-*" >/dev/null; then leftovers_seen=$((leftovers_seen + 1)); fi

  # The next start: one frame on the folder, and what it says about the save.
  (run_game --frames 1 >/dev/null 2>"$work/start.log") || true
  problem=""
  complaint=$(grep -iE -m 1 'damaged|not read whole|could not|cannot|error' "$work/start.log" || true)
  if [ -n "$complaint" ]; then
    problem="the next start complained: $complaint"
  elif [ -f "$work/previous" ] && [ ! -f "$save" ]; then
    problem="the save file is gone"
  elif compgen -G "$data/*.tmp-*" >/dev/null; then
    problem="temporary files are left after the next start: $(cd "$data" && ls -- *.tmp-* | tr '\n' ' ' || true)"
  elif compgen -G "$data/*.damaged*" >/dev/null; then
    problem="a save file was set aside as damaged"
  fi
  if [ -n "$problem" ]; then
    failures=$((failures + 1))
    echo "kill_test: kill $round ($what): $problem" >&2
    mkdir -p build/kill-test && cp -r "$data" "build/kill-test/after-kill-$round" && cp "$work/run.log" "build/kill-test/after-kill-$round.log"
  fi
done

echo "kill_test: ${kills} kills, ${inside_write} of them inside a write, ${leftovers_seen} left a temporary file; ${failures} failed"
[ "$failures" -eq 0 ]
