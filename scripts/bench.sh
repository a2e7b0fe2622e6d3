#!/usr/bin/env bash
# scripts/bench.sh EDITION: builds the edition's benchmark (Release) and runs it
# in the edition's runtime directory under an Xvfb of the game's size.
set -euo pipefail
cd "$(dirname "$0")/.."
edition=${1:?usage: scripts/bench.sh EDITION [benchmark flags]}
shift
# Each edition's window size.
case "$edition" in
  amber) size=1024x768 ;;
  basalt) size=640x480 ;;
  cobalt) size=1240x700 ;;
  dolomite) size=640x480 ;;
  emerald) size=1320x768 ;;
  flint) size=1024x760 ;;
  garnet) size=800x600 ;;
  *) echo "no benchmark for $edition" >&2; exit 2 ;;
esac
scripts/ensure-deps.sh
scripts/build.sh release "$edition" "${edition}_bench" >&2
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$fd" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fd"' EXIT
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$fd")" SDL_VIDEODRIVER=x11
bench=$PWD/build/release/$edition/${edition}_bench
cd "build/release/run/$edition"
"$bench" "$@"
