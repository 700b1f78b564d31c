#!/usr/bin/env bash
# Runs one fuzz target for a given time, starting from its seed corpus:
#   scripts/fuzz.sh save_file|saved_game|content SECONDS [WORKERS] [-- more libFuzzer options]
# Builds with clang in build/fuzz (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer;
# needs the clang and libclang-rt-14-dev packages). The run grows a copy of the seeds in
# build/fuzz/work/<target> (made afresh each run), so the repository's corpus stays small.
# Inputs that crash are written to build/fuzz/findings/<target>/; replay one with
#   KESTROVA_FUZZ_LOG=1 build/fuzz/tests/fuzz/fuzz_<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/fuzz.sh save_file|saved_game|content SECONDS [WORKERS] [-- libFuzzer options]" >&2
  exit 2
}
target=${1:-}
seconds=${2:-}
workers=${3:-1}
case "$target" in save_file | saved_game | content) ;; *) usage ;; esac
[[ "$seconds" =~ ^[1-9][0-9]*$ && "$workers" =~ ^[1-9][0-9]*$ ]] || usage
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTROVA_FUZZ=ON -DKESTROVA_WINDOWED=OFF -DKESTROVA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz --target "fuzz_$target" -j "${KESTROVA_BUILD_JOBS:-$(nproc)}"

work=build/fuzz/work/$target
findings=build/fuzz/findings/$target
rm -rf "$work"
mkdir -p "$work/corpus" "$work/tmp" "$findings"
cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
dict=tests/fuzz/$target.dict
if [ "$target" = saved_game ]; then
  # Every save-file seed is a saved game too, and the record's words come with the game's names.
  for file in tests/fuzz/corpus/save_file/*; do cp "$file" "$work/corpus/save_file_${file##*/}"; done
  cat tests/fuzz/save_file.dict tests/fuzz/saved_game.dict >"$work/saved_game.dict"
  dict=$work/saved_game.dict
fi
if [ "$target" = content ]; then
  # The bundled scene, templates and configurations are seeds too (named by their path).
  find content -name '*.json' | while read -r file; do cp "$file" "$work/corpus/${file//\//_}"; done
fi

options=(-max_total_time="$seconds" -artifact_prefix="$findings/" -dict="$dict"
  -rss_limit_mb=4096 -timeout=30 -print_final_stats=1)
[ "$workers" -gt 1 ] && options+=(-fork="$workers")
# The targets keep their scratch files under TMPDIR; undefined behaviour reports its stack.
TMPDIR=$PWD/$work/tmp UBSAN_OPTIONS=print_stacktrace=1:${UBSAN_OPTIONS:-} "build/fuzz/tests/fuzz/fuzz_$target" "${options[@]}" "$@" "$work/corpus"
