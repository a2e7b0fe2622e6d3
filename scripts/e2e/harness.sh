# End-to-end harness: runs a real game under its own Xvfb, drives it with real
# X key and mouse events (xdotool) and checks screenshots. Source it from an
# edition's test script:
#
#   . scripts/e2e/harness.sh
#   e2e_begin cobalt 1240 700          # Xvfb of exactly the game's size
#   e2e_launch "$PROGRAM" "$RUNDIR"    # starts the game, waits for its window
#   e2e_key Down; e2e_shot menu; e2e_check "menu drawn" e2e_lit menu 400 100 400 300
#   e2e_finish                         # prints "N passed, N failed", sets status
#
# Screenshots land in $GLINTARA_E2E_OUT/<edition>/ (default /tmp/glintara-e2e).
#
# The program's standard output and error go to one file, $E2E_STDOUT, unless
# E2E_SPLIT_STREAMS=1: then standard error goes to $E2E_STDERR apart, so that
# a line on the wrong stream shows.

set -u

E2E_HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

E2E_PASS=0
E2E_FAIL=0
E2E_PID=""
E2E_XVFB=""
E2E_WIN=""

e2e_log() { printf '[e2e %s] %s\n' "$E2E_NAME" "$*"; }

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null
  [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null
  wait 2>/dev/null
}

# e2e_private_env: the game under test reads and writes the player's settings
# in a folder of this run's own, never the real ~/.config, and plays its sound
# into SDL's dummy driver unless the test chose a driver (a test that listens
# uses scripts/e2e/sound.sh).
e2e_private_env() {
  export XDG_CONFIG_HOME="$E2E_OUT/config"
  mkdir -p "$XDG_CONFIG_HOME"
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# e2e_setting KEY: the value the game under test last remembered for KEY in
# the player's settings file ("" when none).
e2e_setting() {
  sed -n "s/^$1=//p" "$XDG_CONFIG_HOME/glintara/settings" 2>/dev/null | tail -n1
}

# e2e_begin NAME WIDTH HEIGHT
e2e_begin() {
  E2E_NAME=$1
  E2E_W=$2
  E2E_H=$3
  E2E_OUT=${GLINTARA_E2E_OUT:-/tmp/glintara-e2e}/$E2E_NAME
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  trap e2e_cleanup EXIT
  local fdfile="$E2E_OUT/.display"
  # -noreset: without it a fraction of new connections fail as the last client leaves.
  Xvfb -displayfd 3 -screen 0 "${E2E_W}x${E2E_H}x24" -noreset -nolisten tcp \
    3>"$fdfile" 2>"$E2E_OUT/xvfb.log" &
  E2E_XVFB=$!
  local i
  for i in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  export SDL_VIDEODRIVER=x11
  e2e_private_env
  e2e_log "Xvfb on $DISPLAY"
}

# e2e_launch PROGRAM RUNDIR [ARGS...]: starts the game in RUNDIR with ARGS and
# waits for a mapped window of the screen's size (the games may carry no
# caption). Its output goes to $E2E_STDOUT; with E2E_SPLIT_STREAMS=1 its
# standard error goes apart to $E2E_STDERR, else to the same file.
e2e_launch() {
  local program=$1 rundir=$2
  shift 2
  E2E_RUNDIR=$rundir
  E2E_STDOUT="$E2E_OUT/program.out"
  if [ "${E2E_SPLIT_STREAMS:-0}" = 1 ]; then
    E2E_STDERR="$E2E_OUT/program.err"
    (cd "$rundir" && exec "$program" "$@") >"$E2E_STDOUT" 2>"$E2E_STDERR" &
  else
    E2E_STDERR="$E2E_STDOUT"
    (cd "$rundir" && exec "$program" "$@") >"$E2E_STDOUT" 2>&1 &
  fi
  E2E_PID=$!
  E2E_WIN=""
  local i id
  for i in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      if xwininfo -id "$id" 2>/dev/null | grep -q "Width: $E2E_W\$"; then
        E2E_WIN=$id
        break
      fi
    done
    [ -n "$E2E_WIN" ] && break
    if ! kill -0 "$E2E_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ -z "$E2E_WIN" ]; then
    e2e_log "no window appeared; program output:"
    cat "$E2E_STDOUT"
    [ "$E2E_STDERR" != "$E2E_STDOUT" ] && cat "$E2E_STDERR"
    return 1
  fi
  xdotool mousemove --window "$E2E_WIN" $((E2E_W / 2)) $((E2E_H / 2))
  xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null || true
  sleep 0.5
  e2e_log "window $E2E_WIN"
}

e2e_alive() { kill -0 "$E2E_PID" 2>/dev/null; }

# e2e_close [WINDOW]: asks the window (default the game's) to close the way a
# window manager does (WM_DELETE_WINDOW, which SDL turns into SDL_QUIT).
e2e_close() {
  local helper="$E2E_OUT/.wm_delete"
  [ -x "$helper" ] || cc -o "$helper" "$E2E_HARNESS_DIR/wm_delete.c" -lX11 || return 1
  "$helper" "${1:-$E2E_WIN}"
}

# e2e_key KEY...: one press and release per key (X keysym names: Up, space, q).
e2e_key() {
  local k
  for k in "$@"; do
    xdotool key --delay 30 "$k"
    sleep 0.15
  done
}

# e2e_hold KEY SECONDS
e2e_hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.1
}

# e2e_click X Y [BUTTON]: window pixels, origin top left.
e2e_click() {
  xdotool mousemove --window "$E2E_WIN" "$1" "$2"
  sleep 0.05
  xdotool click "${3:-1}"
  sleep 0.15
}

# e2e_drag BUTTON X0 Y0 X1 Y1
e2e_drag() {
  xdotool mousemove --window "$E2E_WIN" "$2" "$3" mousedown "$1"
  sleep 0.1
  xdotool mousemove --window "$E2E_WIN" "$4" "$5"
  sleep 0.1
  xdotool mouseup "$1"
  sleep 0.1
}

# e2e_shot NAME: screenshot of the whole screen to $E2E_OUT/NAME.png
e2e_shot() {
  xwd -root -silent | convert xwd:- "$E2E_OUT/$1.png"
}

# e2e_shots NAME COUNT INTERVAL: COUNT quick screenshots INTERVAL seconds apart
# (NAME-1 ... NAME-COUNT), for moments too short for e2e_shot's pace: the raw
# dumps are converted only afterwards.
e2e_shots() {
  local k
  for k in $(seq "$2"); do
    xwd -root -silent > "$E2E_OUT/$1-$k.xwd"
    sleep "$3"
  done
  for k in $(seq "$2"); do
    convert "xwd:$E2E_OUT/$1-$k.xwd" "$E2E_OUT/$1-$k.png" && rm -f "$E2E_OUT/$1-$k.xwd"
  done
}

# e2e_mean NAME X Y W H: mean brightness 0..1 of a region.
e2e_mean() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
    -format '%[fx:mean]' info:
}

# e2e_lit NAME X Y W H [MIN]: something is drawn there (mean above MIN, default 0.02).
e2e_lit() {
  local m
  m=$(e2e_mean "$1" "$2" "$3" "$4" "$5")
  awk -v m="$m" -v t="${6:-0.02}" 'BEGIN { exit !(m > t) }'
}

# e2e_dark NAME X Y W H [MAX]: nothing much is drawn there.
e2e_dark() {
  local m
  m=$(e2e_mean "$1" "$2" "$3" "$4" "$5")
  awk -v m="$m" -v t="${6:-0.02}" 'BEGIN { exit !(m <= t) }'
}

# e2e_pixels_apart A B [X Y W H]: prints how many pixels of the region differ
# (by more than 8 %). Fails, saying why on standard error, when the pictures
# cannot be compared (a missing or damaged screenshot, different sizes): that
# is evidence neither of a change nor of none.
e2e_pixels_apart() {
  local a=$1 b=$2 geo=""
  if [ $# -ge 6 ]; then geo="-crop ${5}x${6}+${3}+${4} +repage"; fi
  local n status sizes
  # shellcheck disable=SC2086
  n=$(convert "$E2E_OUT/$a.png" $geo "$E2E_OUT/$a.crop.png" &&
      convert "$E2E_OUT/$b.png" $geo "$E2E_OUT/$b.crop.png" &&
      compare -metric AE -fuzz 8% "$E2E_OUT/$a.crop.png" "$E2E_OUT/$b.crop.png" null: 2>&1 >/dev/null)
  status=$?
  # Of pictures of two sizes compare finds the smaller anywhere in the larger.
  sizes=$(identify -format '%wx%h\n' "$E2E_OUT/$a.crop.png" "$E2E_OUT/$b.crop.png" 2>/dev/null | uniq | wc -l)
  rm -f "$E2E_OUT/$a.crop.png" "$E2E_OUT/$b.crop.png"
  n=${n%% *}
  # compare exits 0 (alike) or 1 (different) with the count; 2 on an error.
  if [ "$status" -gt 1 ] || ! [[ $n =~ ^[0-9.]+(e[+]?[0-9]+)?$ ]]; then
    e2e_log "cannot compare $a and $b: ${n:-no answer}" >&2
    return 1
  fi
  if [ "$sizes" != 1 ]; then
    e2e_log "cannot compare $a and $b: they differ in size" >&2
    return 1
  fi
  echo "$n"
}

# e2e_changed A B [X Y W H] [MIN_PIXELS]: the two pictures differ in the region
# (at least MIN_PIXELS, default 50). Fails when they cannot be compared.
e2e_changed() {
  local min=50 n
  [ $# -ge 7 ] && min=$7
  n=$(e2e_pixels_apart "$@") || return 1
  awk -v n="$n" -v t="$min" 'BEGIN { exit !(n + 0 >= t) }'
}

# e2e_same A B X Y W H [MAX_PIXELS]: the two pictures agree in the region
# (fewer than MAX_PIXELS differ, default 50). Fails when they cannot be
# compared.
e2e_same() {
  local max=50 n
  [ $# -ge 7 ] && max=$7
  n=$(e2e_pixels_apart "$@") || return 1
  awk -v n="$n" -v t="$max" 'BEGIN { exit !(n + 0 < t) }'
}

# e2e_has_colour NAME X Y W H R G B [TOL] [MIN]: at least MIN pixels near colour.
e2e_has_colour() {
  local name=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tol=${9:-60} min=${10:-20}
  local n
  n=$(convert "$E2E_OUT/$name.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
      sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
      awk -v r="$r" -v g="$g" -v b="$b" -v t="$tol" '
        { dr = $1 - r; dg = $2 - g; db = $3 - b;
          if (dr < 0) dr = -dr; if (dg < 0) dg = -dg; if (db < 0) db = -db;
          if (dr <= t && dg <= t && db <= t) c++ }
        END { print c + 0 }')
  [ "$n" -ge "$min" ]
}

# e2e_check DESCRIPTION COMMAND...: counts a pass or a failure.
e2e_check() {
  local what=$1
  shift
  if "$@"; then
    E2E_PASS=$((E2E_PASS + 1))
    e2e_log "ok   $what"
  else
    E2E_FAIL=$((E2E_FAIL + 1))
    e2e_log "FAIL $what"
  fi
}

# e2e_wait_exit SECONDS: waits for the program to end by itself and sets
# E2E_STATUS to its exit status (124 on time-out). Do not call it inside $( ):
# a subshell cannot wait for the program.
e2e_wait_exit() {
  local i
  E2E_STATUS=124
  for i in $(seq $(($1 * 10))); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      wait "$E2E_PID"
      E2E_STATUS=$?
      E2E_PID=""
      return 0
    fi
    sleep 0.1
  done
  return 0
}

# e2e_exits_with STATUS: waits (20 s at most) for the program to end by
# itself with STATUS.
e2e_exits_with() {
  e2e_wait_exit 20
  e2e_log "exit status $E2E_STATUS"
  [ "$E2E_STATUS" = "$1" ]
}

# e2e_until CHECK...: runs the check every quarter second until it passes
# (20 s at most). The machine may be loaded: wait for what is wanted rather
# than sleep a fixed time.
e2e_until() {
  local i
  for i in $(seq 80); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

# e2e_wait_for SHOT CHECK...: takes the screenshot SHOT until the check
# passes (20 s at most).
e2e_wait_for() {
  local name=$1 i
  shift
  for i in $(seq 80); do
    e2e_shot "$name"
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

# e2e_stop: ends a program that is still running (between scenarios).
e2e_stop() {
  if [ -n "$E2E_PID" ]; then
    kill "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null
    E2E_PID=""
  fi
}

e2e_output_has() { grep -q -F -- "$1" "$E2E_STDOUT"; }

e2e_finish() {
  e2e_stop
  e2e_log "screenshots in $E2E_OUT"
  echo "$E2E_NAME: $E2E_PASS passed, $E2E_FAIL failed"
  [ "$E2E_FAIL" -eq 0 ]
}
