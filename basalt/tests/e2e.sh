#!/usr/bin/env bash
# End-to-end test of basalt: drives the real program under Xvfb with X key
# events through the menu, the settings and lighting screens, a game on a
# stage written here (a burst, pause, continue), a game over and a win with
# its fireworks. It checks screenshots, the game's report on standard error
# (mode, score, level, the launcher's ball), an empty standard output and
# the exit status. Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"

E2E_SPLIT_STREAMS=1
e2e_begin basalt 640 480
WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# Regions (window pixels, origin top left).
TITLE="10 30 240 45"
MENU_PICTURE="280 300 340 160" # the bright picture under the values
START_MARK="40 135 36 30"      # "->" beside "Start"
CONTINUE_MARK="40 195 36 30"
FREQ_VALUE="425 130 200 35"    # "0.20" and "Hz"
WIRE_VALUE="425 190 90 35"
HUD_SCORE="5 440 200 38"
BANNER="170 220 300 45"        # "Pause", "YOU WIN!", "GAME OVER"
SKY="5 20 90 120"
BOARD="210 20 220 110"
LAUNCHER="295 230 50 150"
FLARE="250 0 140 90"           # where the light moved to (4, 6, 14) shines

SCENARIO=""
start() {
  SCENARIO=$1
  rm -rf "$WORK/run"
  cp -r "$RUNDIR" "$WORK/run"
}
# stage N RECORDS: writes Stages/stageN.xml from "x,y,z,colour" records.
stage() {
  local n=$1 r x y z c
  shift
  {
    echo '<?xml version="1.0"?>'
    echo '<stage><balls>'
    for r in "$@"; do
      IFS=, read -r x y z c <<<"$r"
      echo "  <ball x=\"$x\" y=\"$y\" z=\"$z\" color=\"$c\"/>"
    done
    echo '</balls></stage>'
  } >"$WORK/run/Stages/stage$n.xml"
}
dark_text() { e2e_has_colour "$1" $2 $3 $4 $5 0 0 0 30 "${6:-40}"; }
no_dark_text() { ! dark_text "$@"; }
white_text() { e2e_has_colour "$1" $2 $3 $4 $5 255 255 255 30 "${6:-40}"; }
no_white_text() { ! white_text "$@"; }
scene_lit() { e2e_lit "$1" $SKY 0.1 && e2e_lit "$1" $BOARD 0.1 && e2e_lit "$1" $LAUNCHER 0.1; }

count() { grep -c -E -- "$1" "$E2E_STDERR"; }
# until_more PATTERN N: waits until more than N lines match.
until_more() {
  local i
  for i in $(seq 200); do
    [ "$(count "$1")" -gt "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
report_has() { grep -q -E -- "$1" "$E2E_STDERR"; }
wait_report() { until_more "$1" 0; }
last_ball() { grep -o 'ball [a-z]*' "$E2E_STDERR" | tail -n1 | cut -d' ' -f2; }
keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
repeat() { xdotool key --delay 30 --repeat "$2" "$1"; sleep 0.2; }
# The program says on standard error when it switches between menu and game;
# a key pressed in the frame of a switch still goes to the side it was
# pressed on, so each switch is waited for.
# switch MODE KEYS...: presses the keys, waits for the switch to MODE.
switch() {
  local mode=$1 n
  shift
  n=$(count "^basalt: $mode\$")
  keys "$@"
  until_more "^basalt: $mode\$" "$n" || return 1
  sleep 0.4  # a frame of the new mode on the screen
}
# shot_after MODE SHOT KEYS...: switches and takes a screenshot.
shot_after() {
  local mode=$1 name=$2
  shift 2
  switch "$mode" "$@" && e2e_shot "$name"
}
launch() {
  e2e_launch "$PROGRAM" "$WORK/run" || return 1
  timeout 20 xdotool search --sync --onlyvisible --name '^Glintara 3D$' >/dev/null
  local i
  for i in $(seq 100); do
    e2e_shot menu
    dark_text menu $TITLE 200 && e2e_lit menu $MENU_PICTURE 0.5 && return 0
    sleep 0.2
  done
  return 1
}
# new_game: back to the menu and "Start" again (the selection is on it).
new_game() {
  local n
  switch menu Escape || return 1
  n=$(count '^basalt: score')
  switch game Return || return 1
  until_more '^basalt: score' "$n"
}
# until_ball TEST COLOUR: new games until `[ ball TEST COLOUR ]` holds.
until_ball() {
  local i
  for i in $(seq 60); do
    [ "$(last_ball)" "$1" "$2" ] && return 0
    new_game || return 1
  done
  return 1
}
exits_with() {
  e2e_wait_exit 30
  e2e_log "exit status $E2E_STATUS"
  [ "$E2E_STATUS" = "$1" ]
}
clean_streams() {
  [ ! -s "$E2E_STDOUT" ] && ! grep -q -E 'AddressSanitizer|runtime error' "$E2E_STDERR"
}
keep() { cp "$E2E_STDERR" "$E2E_OUT/$SCENARIO.err"; }

# ------------------------------------------------------------------- play
# Stage 1: the eight colours (and red again) in the 3 x 3 cells over the
# launcher; a shot straight up touches (3, 3, 0) and attaches under it,
# next to a ball of its own colour whatever its colour: a burst for sure.
start play
stage 1 3,3,1,black 3,4,1,red 3,5,1,green 4,3,1,yellow 4,4,1,blue 4,5,1,violet \
  5,3,1,cyan 5,4,1,white 5,5,1,red
launch
e2e_check "menu: title and items in black" dark_text menu $TITLE 200
e2e_check "menu: the marker on Start" dark_text menu $START_MARK 30
keys Down
sleep 0.3
e2e_shot menu-down
e2e_check "menu: Down moves the marker" dark_text menu-down $CONTINUE_MARK 30
e2e_check "menu: ... off Start" no_dark_text menu-down $START_MARK 10
# The first game frame bakes the stage's balls into lists, which on a loaded
# machine under the sanitizers can outlast the wait after a switch.
switch game Up Return
e2e_check "game: HUD, sky, board and launcher drawn" \
  e2e_wait_for game eval 'white_text game $HUD_SCORE && scene_lit game'
e2e_check "game: report of a fresh game" report_has '^basalt: score 0 level 1 ball '
keys space
e2e_check "shot: a burst scores" wait_report '^basalt: score [1-9][0-9]* level 1'
e2e_shots burst 8 0.3
keys p
sleep 0.5
e2e_shot paused
e2e_check "pause: banner drawn" dark_text paused $BANNER 150
e2e_check "pause: the HUD gives way to the banner" no_white_text paused $HUD_SCORE
keys p
score_before=$(grep -o 'score [0-9]*' "$E2E_STDERR" | tail -n1)
shot_after menu menu2 Escape
e2e_check "ESC: back to the menu" dark_text menu2 $TITLE 200
shot_after game continued Down Return
e2e_check "Continue Game: the game again" white_text continued $HUD_SCORE
e2e_check "Continue Game: score kept" \
  eval '[ "$(grep -o "score [0-9]*" "$E2E_STDERR" | tail -n1)" = "$score_before" ]'

# Settings: from a game continued with item 1, Escape, Down, Return opens
# them; BackSpace (twice from the lighting screen), Down, Return resumes.
switch menu Escape
keys Down Return
sleep 0.4
e2e_shot settings
e2e_check "settings: frequency 0.20 Hz" dark_text settings $FREQ_VALUE 60
e2e_check "settings: Off beside Wireframe" dark_text settings $WIRE_VALUE 30
keys Down Return                                   # wire frame on
shot_after game wire BackSpace Down Return
switch menu Escape
keys Down Return Down Return Down Return           # wire frame off, flat on
shot_after game flat BackSpace Down Return
e2e_check "flat differs from wire frame" e2e_changed wire flat $BOARD 500
switch menu Escape
keys Down Return Down Down Return Down Return      # flat off, textures off
shot_after game plain BackSpace Down Return
e2e_check "textures off changes the board" e2e_changed flat plain $BOARD 500
# Textures on; the light moved in front of the box (where its flare
# shows), recoloured red, switched off.
switch menu Escape
keys Down Return Down Down Down Return Down Return
sleep 0.3
e2e_shot lighting
e2e_check "lighting: screen drawn" dark_text lighting 35 30 260 55 200
keys Down Down Return                              # Position: X, Y, Z
repeat Left 12
keys Down
repeat Left 2
keys Down
repeat Right 38
sleep 0.3
e2e_shot position
e2e_check "lighting: X Y Z shown" dark_text position 170 260 300 220 200
keys Return BackSpace
shot_after game light-moved BackSpace Down Return
e2e_check "light moved: sky, board and launcher drawn" scene_lit light-moved
switch menu Escape
keys Down Return Up Return Down Return Down        # Color, on G
repeat Left 50
keys Down
repeat Left 50
sleep 0.3
e2e_shot colour
keys Return BackSpace
shot_after game light-red BackSpace Down Return
e2e_check "the red light changes the scene" e2e_changed light-moved light-red 0 0 640 430 2000
switch menu Escape
keys Down Return Up Return Return BackSpace        # State: off
shot_after game light-off BackSpace Down Return
e2e_check "light off: the flare goes" e2e_changed light-red light-off $FLARE 200
keys F4
e2e_check "F4 in play ends with status 0" exits_with 0
e2e_check "play: nothing on standard output, no sanitizer report" clean_streams
keep

# --------------------------------------------------------------- game over
# A black column down to layer 6: a shot of another colour attaches below it.
start gameover
stage 1 4,4,1,black 4,4,2,black 4,4,3,black 4,4,4,black 4,4,5,black 4,4,6,black
launch
switch game Return
wait_report '^basalt: score 0 level 1 ball '
e2e_check "game over: a launcher ball that is not black" until_ball != black
keys space
e2e_check "game over: reported" wait_report 'game over'
sleep 0.4
e2e_shot game-over
e2e_check "game over: banner drawn" dark_text game-over $BANNER 150
e2e_check "game over: play goes on from stage 1" \
  report_has '^basalt: score 0 level 1 ball [a-z]+ game over'
e2e_close "$(xdotool search --onlyvisible --name '^Glintara 3D$' | head -n1)"
e2e_check "closing the window ends with status 0" exits_with 0
e2e_check "game over: clean streams" clean_streams
keep

# -------------------------------------------------------------------- win
# Stage 1 is empty (cleared at once); stage 2 holds one red ball over the
# launcher. A red shot clears it: the win and its 200 bursts.
start win
stage 1
stage 2 4,4,1,red
launch
switch game Return
wait_report '^basalt: score 0 level 2 ball '
e2e_check "win: a red ball on the launcher" until_ball = red
keys space
e2e_check "win: reported" wait_report ' won$'
e2e_shots fireworks 3 0.2
sleep 0.5
e2e_shot won
e2e_check "win: banner drawn" dark_text won $BANNER 150
e2e_check "win: the launcher is empty" report_has 'ball none won$'
switch menu Escape
keys F4
sleep 0.5
e2e_check "F4 alone does not end the menu" e2e_alive
keys alt+F4
e2e_check "Alt+F4 in the menu ends with status 0" exits_with 0
e2e_check "win: clean streams" clean_streams
keep

e2e_finish
