#!/usr/bin/env bash
# End-to-end test of basalt: drives the real program under Xvfb with X key
# events through the menu, the settings and lighting screens, a game on a
# stage written here (a burst, pause, continue), a game over and a win with
# its fireworks. Everything it checks is on the screen (the menu or the game,
# the score, the banners, the ball on the launcher), plus an empty standard
# output, no word of the game's own on standard error, and the exit status.
# It listens to the game through SDL's disk audio driver (a burst heard, F2
# silencing and remembered, --mute) and tries the keys every edition shares
# (F1 help, F3 marks, Home, F11 full screen) on a screen larger than the
# window. First, without any X server, the program must say in one line why
# it has no window. Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

E2E_SPLIT_STREAMS=1
# A 16:10 screen: the game's 640 x 480 window sits at its top-left corner
# (window pixels are screen pixels), and full screen shows the picture 1.25
# times larger between black bars.
comforts_begin basalt 640 480 960 600
e2e_sound_dummy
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
SCORE_DIGITS="105 440 100 38"
BANNER="170 220 300 45"        # "Pause", "YOU WIN!", "GAME OVER"
SKY="5 20 90 120"
BOARD="210 20 220 110"
LAUNCHER="295 230 50 150"
BALL="311 220 16 12"           # the middle of the ball on the launcher
MARKERS="250 120 140 110"      # the aim markers over the launcher
FLARE="250 0 140 90"           # where the light moved to (4, 6, 14) shines

# ------------------------------------------------------------- no display
# As a player would start it with no X server: DISPLAY naming none, or not
# set, and no video driver chosen. One line on standard error, status 1,
# nothing on standard output (no terminal junk).
free=90
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
# no_window SAYS ENV-ARGS...: runs the program under `env ENV-ARGS`; its
# one line must end in SAYS.
no_window() {
  local says=$1 status
  shift
  (cd "$RUNDIR" && exec env -u SDL_VIDEODRIVER "$@" timeout 30 "$PROGRAM") \
    >"$WORK/nw.out" 2>"$WORK/nw.err"
  status=$?
  e2e_log "status $status, standard error: $(cat "$WORK/nw.err")"
  [ "$status" = 1 ] && [ ! -s "$WORK/nw.out" ] && [ "$(wc -l <"$WORK/nw.err")" = 1 ] &&
    grep -q -F "$says" "$WORK/nw.err" && grep -q '^basalt: cannot open a window: ' "$WORK/nw.err"
}
e2e_check "no X server at DISPLAY: one line naming it, status 1" \
  no_window "(no X server answers at DISPLAY=:$free)" "DISPLAY=:$free"
e2e_check "DISPLAY not set: one line saying so, status 1" \
  no_window "(DISPLAY is not set: start the game from a desktop session)" -u DISPLAY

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

# What a screenshot shows: a menu screen (black title over the bright
# picture) or a game frame (the white score, or a black banner instead).
in_menu() { dark_text "$1" $TITLE 200 && e2e_lit "$1" $MENU_PICTURE 0.5; }
in_game() { ! in_menu "$1" && { white_text "$1" $HUD_SCORE || dark_text "$1" $BANNER 150; }; }
# The ball on the launcher: "black", "red" or "other" by the mean colour of
# its middle (lit, textured; the black picture is a dark grey, an empty
# launcher shows the brown cave).
ball_colour() {
  convert "$E2E_OUT/$1.png" -crop "$(echo $BALL | awk '{print $3 "x" $4 "+" $1 "+" $2}')" \
    +repage -resize '1x1!' -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '{ printf "mean colour %s %s %s: ", $1, $2, $3 > "/dev/stderr"
           max = $1; min = $1
           for (i = 2; i <= 3; ++i) { if ($i > max) max = $i; if ($i < min) min = $i }
           if (max - min < 30 && max < 90) print "black"
           else if ($1 > 90 && $1 > 1.5 * $2 && $1 > 1.5 * $3) print "red"
           else print "other" }'
}
keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
repeat() { xdotool key --delay 30 --repeat "$2" "$1"; sleep 0.2; }
# A key pressed in the frame of a switch still goes to the side it was
# pressed on, so each switch is waited for on the screen.
# switch MODE SHOT KEYS...: presses the keys and takes the screenshot SHOT
# until it shows MODE (menu or game).
switch() {
  local mode=$1 name=$2
  shift 2
  keys "$@"
  e2e_wait_for "$name" "in_$mode" "$name"
}
launch() {
  e2e_launch "$PROGRAM" "$WORK/run" "$@" || return 1
  timeout 20 xdotool search --sync --onlyvisible --name '^Glintara 3D$' >/dev/null
  e2e_wait_for menu in_menu menu
}
# new_game: back to the menu and "Start" again (the selection is on it).
new_game() { switch menu menu-again Escape && switch game launcher Return; }
# until_ball TEST COLOUR: new games until `[ BALL TEST COLOUR ]` holds for
# the ball on the launcher (screenshot "launcher" of the game).
until_ball() {
  local i c
  for i in $(seq 60); do
    c=$(ball_colour launcher)
    e2e_log "the ball on the launcher looks $c"
    [ "$c" "$1" "$2" ] && return 0
    new_game || return 1
  done
  return 1
}
exits_with() {
  e2e_wait_exit 30
  e2e_log "exit status $E2E_STATUS"
  [ "$E2E_STATUS" = "$1" ]
}
# Nothing on standard output, no sanitizer report, and no line of the
# game's own on standard error: a run where every file reads says nothing.
clean_streams() {
  [ ! -s "$E2E_STDOUT" ] && ! grep -q -E 'AddressSanitizer|runtime error|^basalt: ' "$E2E_STDERR"
}
keep() { cp "$E2E_STDERR" "$E2E_OUT/$SCENARIO.err"; }

# ------------------------------------------------------------------- play
# Stage 1: the eight colours (and red again) in the 3 x 3 cells over the
# launcher; a shot straight up touches (3, 3, 0) and attaches under it,
# next to a ball of its own colour whatever its colour: a burst for sure.
start play
e2e_sound_capture "$E2E_OUT/sound.raw"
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
e2e_check "Start: the game" switch game game Up Return
e2e_check "game: HUD, sky, board and launcher drawn" \
  e2e_wait_for game eval 'white_text game $HUD_SCORE && scene_lit game'
e2e_sound_mark
keys space
e2e_check "shot: a burst scores" \
  e2e_wait_for scored e2e_changed game scored $SCORE_DIGITS 30
e2e_check "shot: the shot and the burst are heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
e2e_shots burst 8 0.3
# F2 turns the sound off (the pause's cues below are not heard) and the
# choice is kept for the next start.
e2e_sound_mark
keys F2
e2e_check "F2 turns the sound off and it is remembered" e2e_until e2e_sound_setting_is sound off
keys p
e2e_check "pause: banner drawn" e2e_wait_for paused dark_text paused $BANNER 150
e2e_check "pause: the HUD gives way to the banner" no_white_text paused $HUD_SCORE
keys p
e2e_wait_for playing white_text playing $HUD_SCORE
e2e_check "after F2 the pause is not heard" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 500
e2e_check "ESC: back to the menu" switch menu menu2 Escape
e2e_check "Continue Game: the game again" switch game continued Down Return
e2e_check "Continue Game: score kept" e2e_same playing continued $HUD_SCORE 30

# ------------------------------------ the keys every edition shares
# The board at rest after the burst: F3 marks its balls.
comforts_check_marks $BOARD
# A tilted aim spins its markers: F1 stops them with the game's clock, and
# keys pressed meanwhile do nothing (Space would fire, Escape leave).
e2e_hold Left 0.3
comforts_check_help screen keys space Escape
e2e_check "after the help the markers spin on" \
  e2e_wait_for spinning e2e_changed help-closed spinning $MARKERS 20
e2e_check "... and the ball did not fly" e2e_same help-before spinning $BOARD 50

# Settings: from a game continued with item 1, Escape, Down, Return opens
# them; BackSpace (twice from the lighting screen), Down, Return resumes.
switch menu menu3 Escape
keys Down Return
sleep 0.4
e2e_shot settings
e2e_check "settings: frequency 0.20 Hz" dark_text settings $FREQ_VALUE 60
e2e_check "settings: Off beside Wireframe" dark_text settings $WIRE_VALUE 30
keys Down Return                                   # wire frame on
switch game wire BackSpace Down Return
switch menu menu4 Escape
keys Down Return Down Return Down Return           # wire frame off, flat on
switch game flat BackSpace Down Return
e2e_check "flat differs from wire frame" e2e_changed wire flat $BOARD 500
switch menu menu5 Escape
keys Down Return Down Down Return Down Return      # flat off, textures off
switch game plain BackSpace Down Return
e2e_check "textures off changes the board" e2e_changed flat plain $BOARD 500
e2e_check "textures off: the plain sky keeps the score readable" white_text plain $HUD_SCORE
# Textures on; the light moved in front of the box (where its flare
# shows), recoloured red, switched off.
switch menu menu6 Escape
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
switch game light-moved BackSpace Down Return
e2e_check "light moved: sky, board and launcher drawn" scene_lit light-moved
switch menu menu7 Escape
keys Down Return Up Return Down Return Down        # Color, on G
repeat Left 50
keys Down
repeat Left 50
sleep 0.3
e2e_shot colour
keys Return BackSpace
switch game light-red BackSpace Down Return
e2e_check "the red light changes the scene" e2e_changed light-moved light-red 0 0 640 430 2000
switch menu menu8 Escape
keys Down Return Up Return Return BackSpace        # State: off
switch game light-off BackSpace Down Return
e2e_check "light off: the flare goes" e2e_changed light-red light-off $FLARE 200
# Marks and full screen on, for the next start to bring back.
keys F3
comforts_fullscreen_on
e2e_check "the marks are remembered" e2e_until eval '[ "$(e2e_setting marks)" = on ]'
keys F4
e2e_check "F4 in play ends with status 0" exits_with 0
e2e_check "play: clean streams" clean_streams
keep

# --------------------------------------------------------------- game over
# A black column down to layer 6: a shot of another colour attaches below it.
start gameover
stage 1 4,4,1,black 4,4,2,black 4,4,3,black 4,4,4,black 4,4,5,black 4,4,6,black
# The last run's choices come back: full screen, the marks, no sound.
e2e_sound_capture "$E2E_OUT/sound-restart.raw"
e2e_check "restart: full screen again" comforts_launch "$PROGRAM" "$WORK/run"
e2e_check "restart: the menu fills the screen, bars black" \
  e2e_wait_for full-menu comforts_letterboxed full-menu
keys Down
e2e_check "full screen: Down moves the marker" \
  e2e_wait_for full-down dark_text full-down $(comforts_region $CONTINUE_MARK) 30
keys Up Return
e2e_wait_for full-game white_text full-game $(comforts_region $HUD_SCORE)
sleep 0.5
e2e_shot marks-kept
keys F3
e2e_check "restart: the balls were marked" \
  e2e_wait_for marks-dropped e2e_changed marks-kept marks-dropped $(comforts_region $BOARD) 50
# Home, after a right-drag in full screen has turned and zoomed the camera
# (the drag's positions mapped back to the game's own).
e2e_shot home-before
comforts_at 320 240
from="$COMFORTS_PX $COMFORTS_PY"
comforts_at 380 290
xdotool mousemove $from mousedown 3
sleep 0.1
xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY"
sleep 0.1
xdotool mouseup 3
e2e_check "full screen: a right-drag turns the camera" \
  e2e_wait_for turned e2e_changed home-before turned $(comforts_region $BOARD) 300
keys Home
e2e_check "Home puts it back where the game starts it" \
  e2e_wait_for home e2e_same home-before home 0 0 "$COMFORTS_SW" "$COMFORTS_SH" 20
e2e_check "restart: no sound, the audio device left alone" e2e_sound_nothing_captured
comforts_fullscreen_off
# F2 turns the sound on again: the loss is heard.
keys F2
e2e_check "F2 turns the sound on" e2e_until e2e_sound_setting_is sound on
switch menu menu-restart Escape
switch game launcher Return
e2e_check "game over: a launcher ball that is not black" until_ball != black
e2e_sound_mark
keys space
e2e_check "game over: banner drawn" e2e_wait_for game-over dark_text game-over $BANNER 150
e2e_check "game over: the loss is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
# The board as it was (stage 1 once more: the shot is not kept), and the
# next ball on the launcher (black, the one colour on the board): play goes
# on.
e2e_check "game over: the board as at the start" e2e_same launcher game-over $BOARD 100
e2e_check "game over: the next ball on the launcher" eval '[ "$(ball_colour game-over)" = black ]'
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
e2e_sound_capture "$E2E_OUT/sound-muted.raw"
launch --mute
switch game launcher Return
e2e_check "win: a red ball on the launcher" until_ball = red
keys space
e2e_check "win: banner drawn" e2e_wait_for won dark_text won $BANNER 150
e2e_shots fireworks 3 0.2
# The bursts last well under a second; then the launcher shows no ball.
sleep 1
e2e_shot won-after
e2e_check "win: the launcher is empty" eval '[ "$(ball_colour won-after)" != red ]'
e2e_check "--mute: the win is not heard, no device opened" e2e_sound_nothing_captured
e2e_check "--mute: the sound stays on for the next start" e2e_sound_setting_is sound on
switch menu menu-won Escape
keys F4
sleep 0.5
e2e_check "F4 alone does not end the menu" e2e_alive
keys alt+F4
e2e_check "Alt+F4 in the menu ends with status 0" exits_with 0
e2e_check "win: clean streams" clean_streams
keep

e2e_finish
