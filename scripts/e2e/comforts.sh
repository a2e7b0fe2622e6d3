# End-to-end checks of the keys every edition shares (F1 help, F3 marks, F11
# full screen) on a screen larger than the game's window. Source it after
# harness.sh:
#
#   . scripts/e2e/harness.sh
#   . scripts/e2e/comforts.sh
#   comforts_begin amber 1024 768 1280 1024     # game size, then screen size
#   comforts_launch "$PROGRAM" "$RUNDIR"       # a window, or full screen if remembered
#   comforts_check_help "pantalla"             # a word of the overlay (OCR)
#   comforts_check_marks 300 200 200 100       # a still part of the picture with bubbles
#   comforts_fullscreen_on                     # F11: the picture fills the screen, bars black
#   comforts_click_picture 512 384             # a click at that point of the game's picture
#   comforts_fullscreen_off
#   e2e_finish
#
# comforts_begin points XDG_CONFIG_HOME at a fresh folder of the run's own, so
# the settings file starts empty and a restart (comforts_restart) shows what
# was remembered; e2e_setting KEY reads it back. Regions and points are
# in the game's own pixels: the functions find where the picture is shown.

COMFORTS_FULL=0
COMFORTS_FULL_DEFAULT=0
COMFORTS_WINDOWED_AT=""  # the window whose place COMFORTS_OX/OY hold

# comforts_begin NAME GAME_W GAME_H SCREEN_W SCREEN_H [FULL_BY_DEFAULT]
# NAME is the edition's own (its settings key is fullscreen.NAME); give
# FULL_BY_DEFAULT 1 for an edition that starts full screen (cobalt). It can
# stand in for e2e_begin in a whole test: without a window manager the game's
# window sits at the screen's top-left corner, so window pixels stay screen
# pixels.
comforts_begin() {
  E2E_NAME=$1
  E2E_W=$2
  E2E_H=$3
  COMFORTS_SW=$4
  COMFORTS_SH=$5
  COMFORTS_FULL_DEFAULT=${6:-0}
  E2E_OUT=${GLINTARA_E2E_OUT:-/tmp/glintara-e2e}/$E2E_NAME
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  e2e_private_env
  trap e2e_cleanup EXIT
  local fdfile="$E2E_OUT/.display"
  # -br: a black root, so that the bars beside the picture read as black.
  Xvfb -displayfd 3 -screen 0 "${COMFORTS_SW}x${COMFORTS_SH}x24" -noreset -nolisten tcp -br \
    3>"$fdfile" 2>"$E2E_OUT/xvfb.log" &
  E2E_XVFB=$!
  local i
  for i in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  export SDL_VIDEODRIVER=x11
  e2e_log "Xvfb ${COMFORTS_SW}x${COMFORTS_SH} on $DISPLAY, game ${E2E_W}x${E2E_H}"
}

# comforts_window_of_width W: the id of a visible window W pixels wide (not
# the root); fails when there is none.
comforts_window_of_width() {
  local id root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(printf '0x%x' "$id")" = "$root" ] && continue
    if xwininfo -id "$id" 2>/dev/null | grep -q "Width: $1\$"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# comforts_launch PROGRAM RUNDIR [ARGS...]: like e2e_launch, and the game may
# come up full screen when that was remembered.
comforts_launch() {
  local program=$1 rundir=$2 width i
  shift 2
  E2E_RUNDIR=$rundir
  E2E_STDOUT="$E2E_OUT/program.out"
  E2E_STDERR="$E2E_STDOUT"
  [ "${E2E_SPLIT_STREAMS:-0}" = 1 ] && E2E_STDERR="$E2E_OUT/program.err"
  # Appended to: a restart keeps what the first run said.
  if [ "$E2E_STDERR" != "$E2E_STDOUT" ]; then
    (cd "$rundir" && exec "$program" "$@") >>"$E2E_STDOUT" 2>>"$E2E_STDERR" &
  else
    (cd "$rundir" && exec "$program" "$@") >>"$E2E_STDOUT" 2>&1 &
  fi
  E2E_PID=$!
  local remembered
  remembered=$(e2e_setting "fullscreen.$E2E_NAME")
  if [ "$remembered" = on ] || { [ -z "$remembered" ] && [ "$COMFORTS_FULL_DEFAULT" = 1 ]; }; then
    COMFORTS_FULL=1
    width=$COMFORTS_SW
  else
    COMFORTS_FULL=0
    width=$E2E_W
  fi
  E2E_WIN=""
  for i in $(seq 200); do
    E2E_WIN=$(comforts_window_of_width "$width") && break
    E2E_WIN=""
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$E2E_WIN" ]; then
    e2e_log "no window appeared; program output:"
    cat "$E2E_STDOUT"
    return 1
  fi
  comforts_pointer_in
  xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null || true
  e2e_log "window $E2E_WIN ($([ "$COMFORTS_FULL" = 1 ] && echo full screen || echo window))"
}

# comforts_restart PROGRAM RUNDIR [ARGS...]
comforts_restart() {
  e2e_stop
  comforts_launch "$@"
}

# comforts_rect: where the game's picture is on the screen, in COMFORTS_X,
# COMFORTS_Y, COMFORTS_W, COMFORTS_H (centred, its shape kept).
comforts_rect() {
  local w h ox=0 oy=0
  if [ "$COMFORTS_FULL" = 1 ]; then
    w=$COMFORTS_SW
    h=$COMFORTS_SH
  else
    w=$E2E_W
    h=$E2E_H
    if [ -n "$E2E_WIN" ] && [ "$COMFORTS_WINDOWED_AT" != "$E2E_WIN" ]; then
      COMFORTS_WINDOWED_AT=$E2E_WIN
      COMFORTS_OX=$(xwininfo -id "$E2E_WIN" 2>/dev/null | sed -n 's/.*Absolute upper-left X: *//p')
      COMFORTS_OY=$(xwininfo -id "$E2E_WIN" 2>/dev/null | sed -n 's/.*Absolute upper-left Y: *//p')
    fi
    ox=${COMFORTS_OX:-0}
    oy=${COMFORTS_OY:-0}
  fi
  if [ $((w * E2E_H)) -gt $((h * E2E_W)) ]; then
    COMFORTS_H=$h
    COMFORTS_W=$(((h * E2E_W + E2E_H / 2) / E2E_H))
  else
    COMFORTS_W=$w
    COMFORTS_H=$(((w * E2E_H + E2E_W / 2) / E2E_W))
  fi
  COMFORTS_X=$((${ox:-0} + (w - COMFORTS_W) / 2))
  COMFORTS_Y=$((${oy:-0} + (h - COMFORTS_H) / 2))
}

# comforts_at PX PY: the screen point of the game's pixel (PX, PY), in
# COMFORTS_PX, COMFORTS_PY.
comforts_at() {
  comforts_rect
  COMFORTS_PX=$((COMFORTS_X + (2 * $1 + 1) * COMFORTS_W / (2 * E2E_W)))
  COMFORTS_PY=$((COMFORTS_Y + (2 * $2 + 1) * COMFORTS_H / (2 * E2E_H)))
}

# comforts_region X Y W H: a region of the game's picture as screen pixels
# "X Y W H" (for e2e_lit, e2e_changed ...).
comforts_region() {
  comforts_rect
  echo "$((COMFORTS_X + $1 * COMFORTS_W / E2E_W)) $((COMFORTS_Y + $2 * COMFORTS_H / E2E_H))" \
    "$(($3 * COMFORTS_W / E2E_W)) $(($4 * COMFORTS_H / E2E_H))"
}

# comforts_pointer_in: the pointer over the middle of the picture (keys go
# to the window under the pointer when there is no window manager).
comforts_pointer_in() {
  comforts_at $((E2E_W / 2)) $((E2E_H / 2))
  xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY"
}

# comforts_click_picture PX PY [BUTTON]: clicks the game's pixel (PX, PY).
comforts_click_picture() {
  comforts_at "$1" "$2"
  xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY"
  sleep 0.05
  xdotool click "${3:-1}"
  sleep 0.15
}

# comforts_ocr SHOT: the text tesseract reads in the picture's part of SHOT.
comforts_ocr() {
  comforts_rect
  convert "$E2E_OUT/$1.png" -crop "${COMFORTS_W}x${COMFORTS_H}+${COMFORTS_X}+${COMFORTS_Y}" +repage \
    -colorspace Gray -negate "$E2E_OUT/$1.ocr.png" &&
    tesseract "$E2E_OUT/$1.ocr.png" stdout --psm 3 2>/dev/null
}

# comforts_reads SHOT WORD: OCR finds WORD in SHOT (one more screenshot and
# reading when the first fails: OCR is slow, so it is not polled).
comforts_reads() {
  comforts_ocr "$1" | tr -s ' \n' ' ' | grep -q -i -F -- "$2" && return 0
  sleep 0.3
  e2e_shot "$1"
  comforts_ocr "$1" | tr -s ' \n' ' ' | grep -q -i -F -- "$2"
}

# comforts_covered A B X Y W H: B differs from A in at least a twentieth of
# the region's pixels (an overlay came or went).
comforts_covered() {
  e2e_changed "$1" "$2" "$3" "$4" "$5" "$6" $(($5 * $6 / 20))
}

# comforts_help_opens / comforts_help_closes: F1 and a wait until the
# picture changed (screenshots help, help-closed).
comforts_help_opens() {
  local region
  region=$(comforts_region 0 0 "$E2E_W" "$E2E_H")
  e2e_shot help-before
  e2e_key F1
  # shellcheck disable=SC2086
  e2e_wait_for help comforts_covered help-before help $region
}
comforts_help_closes() {
  local region
  region=$(comforts_region 0 0 "$E2E_W" "$E2E_H")
  e2e_key F1
  # shellcheck disable=SC2086
  e2e_wait_for help-closed comforts_covered help help-closed $region
}

# comforts_check_help WORD [COMMAND...]: F1 shows the overlay (OCR finds
# WORD), COMMAND (if given) runs while it shows (say, keys and clicks the game
# must not get), the picture behind stands still, F1 closes the overlay.
comforts_check_help() {
  local word=$1 region
  shift
  region=$(comforts_region 0 0 "$E2E_W" "$E2E_H")
  e2e_check "F1 covers the picture" comforts_help_opens
  e2e_check "the key help reads \"$word\"" comforts_reads help "$word"
  [ $# -gt 0 ] && "$@"
  sleep 0.5
  e2e_shot help-b
  # shellcheck disable=SC2086
  e2e_check "the picture stands still behind the help" e2e_same help help-b $region 10
  e2e_check "F1 again closes the help" comforts_help_closes
}

# comforts_check_marks X Y W H [MIN_PIXELS]: F3 changes the bubbles' pixels
# in that part of the picture (it must not change by itself), F3 again
# restores them. Marks start off and end off.
comforts_check_marks() {
  local region
  region=$(comforts_region "$1" "$2" "$3" "$4")
  e2e_shot marks-off
  e2e_key F3
  # shellcheck disable=SC2086
  e2e_check "F3 marks the bubbles" e2e_wait_for marks-on e2e_changed marks-off marks-on $region "${5:-50}"
  e2e_check "the marks are remembered" test "$(e2e_setting marks)" = on
  e2e_key F3
  # shellcheck disable=SC2086
  e2e_check "F3 again takes the marks away" e2e_wait_for marks-gone e2e_same marks-off marks-gone $region 20
  e2e_check "no marks is remembered" test "$(e2e_setting marks)" = off
}

# comforts_letterboxed SHOT: the bars around the picture are black and the
# picture is drawn.
comforts_letterboxed() {
  comforts_rect
  e2e_lit "$1" "$COMFORTS_X" "$COMFORTS_Y" "$COMFORTS_W" "$COMFORTS_H" || return 1
  if [ "$COMFORTS_X" -gt 0 ]; then
    e2e_dark "$1" 0 0 "$COMFORTS_X" "$COMFORTS_SH" 0.005 &&
      e2e_dark "$1" $((COMFORTS_X + COMFORTS_W)) 0 $((COMFORTS_SW - COMFORTS_X - COMFORTS_W)) "$COMFORTS_SH" 0.005
  elif [ "$COMFORTS_Y" -gt 0 ]; then
    e2e_dark "$1" 0 0 "$COMFORTS_SW" "$COMFORTS_Y" 0.005 &&
      e2e_dark "$1" 0 $((COMFORTS_Y + COMFORTS_H)) "$COMFORTS_SW" $((COMFORTS_SH - COMFORTS_Y - COMFORTS_H)) 0.005
  fi
}

# comforts_fullscreen_on: F11 covers the screen with the picture scaled and
# letterboxed; full screen is remembered.
comforts_fullscreen_on() {
  e2e_key F11
  COMFORTS_FULL=1
  e2e_check "F11 opens a full screen" e2e_until comforts_full_window
  E2E_WIN=$(comforts_window_of_width "$COMFORTS_SW")
  e2e_check "the picture fills the screen, bars black" e2e_wait_for full comforts_letterboxed full
  e2e_check "full screen is remembered" test "$(e2e_setting "fullscreen.$E2E_NAME")" = on
  comforts_pointer_in
}

# comforts_fullscreen_off: F11 again gives back the window of the game's size.
comforts_fullscreen_off() {
  e2e_key F11
  COMFORTS_FULL=0
  e2e_check "F11 again returns to the window" e2e_until comforts_only_window
  E2E_WIN=$(comforts_window_of_width "$E2E_W")
  e2e_check "the window is remembered" test "$(e2e_setting "fullscreen.$E2E_NAME")" = off
  comforts_pointer_in
  xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null || true
}

comforts_full_window() { comforts_window_of_width "$COMFORTS_SW" >/dev/null; }
comforts_only_window() {
  comforts_window_of_width "$E2E_W" >/dev/null && ! comforts_window_of_width "$COMFORTS_SW" >/dev/null
}
