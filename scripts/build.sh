#!/usr/bin/env bash
# scripts/build.sh KIND [TARGET...]: configures and builds build/KIND.
# KIND: release, debug, asan (sanitizers), fuzz (clang + libFuzzer targets).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=$1
shift
dir=build/$kind
args=()
case "$kind" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan) args=(-DCMAKE_BUILD_TYPE=Asan) ;;
  fuzz) args=(-DCMAKE_BUILD_TYPE=Debug -DGLINTARA_FUZZ=ON
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build kind $kind" >&2; exit 2 ;;
esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${args[@]}" >/dev/null
else
  cmake -S . -B "$dir" >/dev/null
fi
jobs=$(nproc)
if [ $# -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "$@"
else
  cmake --build "$dir" -j "$jobs"
fi
