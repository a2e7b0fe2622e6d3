#!/usr/bin/env bash
# scripts/bench.sh EDITION [benchmark flags]: builds the edition's benchmark
# (Release) and runs it in the edition's runtime directory under an Xvfb of
# the game's size.
#
# scripts/bench.sh (no edition): the speed table of every edition. For each,
# at its own window size in Mesa's software renderer: the median and the
# slowest tenth of the frame times of its heaviest ordinary frame (its
# benchmark's "Table/EDITION/..." rows: normal, wire frame, no textures; each
# the median of three runs), the time from starting the real game to its first
# frame on screen (median of three starts) and the game's peak resident
# memory once it plays. The table is printed and written into README.md
# between its speed-table markers. Run it on a quiet machine: other programs
# share the processor with the renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
ALL=(amber basalt cobalt dolomite emerald flint garnet)

size_of() {
  case "$1" in
    amber) echo 1024x768 ;;
    basalt) echo 640x480 ;;
    cobalt) echo 1240x700 ;;
    dolomite) echo 640x480 ;;
    emerald) echo 1320x768 ;;
    flint) echo 1024x760 ;;
    garnet) echo 800x600 ;;
    *) return 1 ;;
  esac
}

# Frame pacing the games themselves keep (the others draw as fast as they can).
cap_of() {
  case "$1" in
    basalt) echo "16 ms" ;;
    cobalt) echo "16.7 ms" ;;
    emerald) echo "16 ms" ;;
    *) echo "none" ;;
  esac
}

XVFB=""
start_xvfb() {
  local fd
  fd=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -noreset -nolisten tcp 3>"$fd" 2>/dev/null &
  XVFB=$!
  for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$fd")" SDL_VIDEODRIVER=x11
  rm -f "$fd"
}
stop_xvfb() {
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null && wait "$XVFB" 2>/dev/null
  XVFB=""
  return 0
}
trap stop_xvfb EXIT

if [ $# -gt 0 ]; then
  edition=$1
  shift
  size=$(size_of "$edition") || { echo "no benchmark for $edition" >&2; exit 2; }
  scripts/ensure-deps.sh
  scripts/build.sh release "$edition" "${edition}_bench" >&2
  start_xvfb "$size"
  bench=$PWD/build/release/$edition/${edition}_bench
  cd "build/release/run/$edition"
  "$bench" "$@"
  exit $?
fi

# ---------------------------------------------------------------- the table
editions=()
for e in "${ALL[@]}"; do [ -f "$e/CMakeLists.txt" ] && editions+=("$e"); done
scripts/ensure-deps.sh
targets=(frameprobe)
for e in "${editions[@]}"; do targets+=("$e" "${e}_bench"); done
scripts/build.sh release "${targets[@]}" >&2
out=$(mktemp -d)
probe=$PWD/build/release/tools/frameprobe/frameprobe.so

# play EDITION WINDOW: what a player does to get from the opening screen into
# a game.
play() {
  case "$1" in
    basalt) xdotool key --window "$2" Return ;;
    cobalt) xdotool key --window "$2" space ;;
    emerald) xdotool key --window "$2" s ;;
    garnet) xdotool mousemove --window "$2" 378 113 click 1 ;;
    dolomite)
      xdotool key --window "$2" l
      local chooser
      chooser=$(timeout 10 xdotool search --sync --onlyvisible --name 'Seleccione nivel' | head -n1)
      [ -n "$chooser" ] && xdotool windowfocus --sync "$chooser" type "niveles/nivel5.xml" &&
        xdotool key Return ;;
  esac
  return 0
}

# start_once EDITION RUN: starts the real game with the probe, plays for a few
# seconds, and leaves "first_frame_ms N" and "peak_rss_kb N" in $out/probe.
start_once() {
  local e=$1 dir=$PWD/build/release/run/$1 program=$PWD/build/release/$1/$1 pid win i
  rm -f "$out/probe"
  (cd "$dir" && GLINTARA_PROBE_OUT="$out/probe" GLINTARA_PROBE_T0_NS=$(date +%s%N) \
    LD_PRELOAD="$probe" exec "$program") >/dev/null 2>&1 &
  pid=$!
  for i in $(seq 100); do [ -s "$out/probe" ] && break; sleep 0.1; done
  win=$(xdotool search --onlyvisible --name '' 2>/dev/null | tail -n1)
  sleep 1
  [ -n "$win" ] && play "$e" "$win"
  sleep 4
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

rows=()
for e in "${editions[@]}"; do
  size=$(size_of "$e")
  echo "== $e ($size)" >&2
  start_xvfb "$size"
  (cd "build/release/run/$e" &&
    "$PWD/../../$e/${e}_bench" --benchmark_filter='^Table/' --benchmark_repetitions=3 \
      --benchmark_out="$out/$e.json" --benchmark_out_format=json >"$out/$e.out" 2>"$out/$e.err") || true
  starts=() peaks=()
  for k in 1 2 3; do
    start_once "$e"
    starts+=("$(awk '$1 == "first_frame_ms" { print $2 }' "$out/probe" 2>/dev/null)")
    peaks+=("$(awk '$1 == "peak_rss_kb" { print $2 }' "$out/probe" 2>/dev/null)")
  done
  stop_xvfb
  rows+=("$(python3 - "$e" "$size" "$(cap_of "$e")" "$out/$e.json" "${starts[*]}" "${peaks[*]}" <<'PY'
import json, statistics, sys
edition, size, cap, path, starts, peaks = sys.argv[1:7]
try:
    runs = json.load(open(path))["benchmarks"]
except Exception:
    runs = []
def cell(row):
    got = [b for b in runs if b.get("run_type") == "iteration"
           and b["name"].split("/repeats")[0].startswith(f"Table/{edition}/{row}")]
    if not got:
        return "-"
    med = statistics.median(b["median_ms"] for b in got)
    p90 = statistics.median(b["p90_ms"] for b in got)
    return f"{med:.1f} / {p90:.1f}"
def fps():
    got = [b for b in runs if b.get("run_type") == "iteration"
           and b["name"].startswith(f"Table/{edition}/normal")]
    return f"{statistics.median(b['fps'] for b in got):.0f}" if got else "-"
s = [float(x) for x in starts.split() if x]
p = [int(x) for x in peaks.split() if x]
start = f"{statistics.median(s):.0f} ms" if s else "-"
peak = f"{max(p) / 1024:.0f} MB" if p else "-"
print(f"| `{edition}` | {size.replace('x', ' x ')} | {cell('normal')} | {cell('wire')} | "
      f"{cell('untextured')} | {fps()} ({cap}) | {start} | {peak} |")
PY
)")
done

table=$(
  echo "| Edition | Window | Frame, median / slowest tenth (ms) | Wire frame | No textures | Frames a second at the median (the game's own pace) | Start to first frame | Peak memory |"
  echo "|---|---|---|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
)
echo "$table"
if grep -q '<!-- speed-table -->' README.md; then
  python3 - "$table" <<'PY'
import re, sys
table = sys.argv[1]
text = open("README.md").read()
text = re.sub(r"(<!-- speed-table -->\n).*?(<!-- /speed-table -->)",
              lambda m: m.group(1) + table + "\n" + m.group(2), text, flags=re.S)
open("README.md", "w").write(text)
PY
  echo "(written into README.md)" >&2
fi
rm -rf "$out"
