#!/usr/bin/env bash
# Builds and runs every test: once in the release build, once under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# The render tests open a window: give them a virtual display when there is none.
run_ctest() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest "$@"
  else
    ctest "$@"
  fi
}

scripts/setup.sh
run_ctest --test-dir build/release --output-on-failure -j "$jobs"

scripts/setup.sh --sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  run_ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
