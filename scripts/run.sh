#!/usr/bin/env bash
# Builds the game and starts it in a window on the bundled content. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/release/app/kestrova --content content "$@"
