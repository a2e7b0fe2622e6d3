#!/usr/bin/env bash
# End-to-end test of dolomite: runs the real program under Xvfb, drives it
# with X key and mouse events (its FLTK level chooser too), reads the panel
# with OCR and checks screenshots, output streams and exit statuses; listens
# to its sound through SDL's disk driver; tries the keys every edition shares
# (F1 help, F2 sound, F3 marks, F11 full screen, Home) on a screen larger than
# the window; and runs it where no window can be opened.
# Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

# A 16:10 screen: the game's 640 x 480 window sits at its top-left corner,
# and full screen shows the picture 1.25 times larger between black bars.
comforts_begin dolomite 640 480 960 600
e2e_sound_dummy
WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
E2E_SPLIT_STREAMS=1

# Screen regions (window pixels, origin top left).
PILLAR="125 150 50 200"     # front of the left pillar
BOARD="180 60 280 140"      # the rows of the test level
FIELD="185 200 270 150"     # empty play field under them
SCORE="0 0 240 34"          # "Puntaje: N"
LEVEL="500 0 140 34"        # "Nivel: N"
SPEED="440 446 200 34"      # "Velocidad: N"
COLOUR="0 446 92 34"        # colour name of the ball waiting in the magazine (not its picture)
MESSAGE="236 195 222 60"    # "Paused", "GANO !!!", "PERDIO !!"

# The first game runs with a small library preloaded that counts the OpenGL
# objects deleted with and without a current context (tests/e2e/glrelease.c).
GLRELEASE="$WORK/glrelease.so"
cc -shared -fPIC -o "$GLRELEASE" "$HERE/e2e/glrelease.c" -ldl || GLRELEASE=""
gl_released_in_context() {
  [ -s "$WORK/glrelease.txt" ] || { e2e_log "no count of released GL objects"; return 1; }
  e2e_log "GL objects released: $(tr '\n' ' ' < "$WORK/glrelease.txt")"
  awk '$1 == "with_context" { w = $2 } $1 == "without_context" { wo = $2 }
       END { exit !(w > 0 && wo == 0) }' "$WORK/glrelease.txt"
}

SCENARIO=""
start() {
  SCENARIO=$1
  rm -rf "$WORK/run"
  cp -r "$RUNDIR" "$WORK/run"
}
# Starts the game in the scenario's folder (launch ENV=VALUE... sets its
# environment); a game that shows no window ends the test.
launch() {
  if ! e2e_launch env "$WORK/run" "$@" "$PROGRAM"; then
    e2e_check "$SCENARIO: the game window opens" false
    e2e_finish
    exit 1
  fi
  GAME=$(timeout 20 xdotool search --sync --onlyvisible --name '^Glintara$' | head -n1)
  focus_game
  e2e_wait_for "start" e2e_has_colour start $PILLAR 125 55 35 30 2000
}
focus_game() {
  xdotool mousemove --window "$GAME" 320 240
  xdotool windowfocus --sync "$GAME" 2>/dev/null || true
}
# read_text SHOT X Y W H: the panel text there (white letters), read by OCR;
# the letter O and digit 0 look alike to it and are read as 0.
read_text() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
    -threshold 85% -negate -resize 300% "$WORK/ocr.png"
  tesseract "$WORK/ocr.png" - --psm 7 2>/dev/null | head -n1 | tr 'O' '0'
}
# says SHOT "X Y W H" TEXT: the text read there is TEXT.
says() {
  local got
  # shellcheck disable=SC2086
  got=$(read_text "$1" $2)
  [ "$got" = "$(printf '%s' "$3" | tr 'O' '0')" ] || { e2e_log "read '$got', wanted '$3'"; return 1; }
}
# the ball's colour on the arrow: red, green, blue, white or grey.
ball_colour() {
  convert "$E2E_OUT/$1.png" -crop 8x8+316+410 +repage -scale 1x1! \
    -depth 8 txt:- | sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '{ r = $1; g = $2; b = $3
           if (r > 150 && g > 150 && b > 150) print "white"
           else if (r > 120 && g < 80 && b < 80) print "red"
           else if (g > 120 && r < 80 && b < 80) print "green"
           else if (b > 120 && r < 80 && g < 80) print "blue"
           else print "grey" }'
}
# names_colour SHOT: the panel names a ball colour (the plinth beside the
# name can read as a stray mark: the first word counts). The ball's picture
# may cover the tail of "Blanco", so four letters are enough.
names_colour() {
  local got
  got=$(read_text "$1" $COLOUR | awk '{ print $1 }')
  case "$got" in Blan*|Rojo|Verd*|Azul|Gris) return 0;; esac
  e2e_log "read '$got' as the colour's name"
  return 1
}
chooser() { xdotool search --onlyvisible --name '^Seleccione nivel$' 2>/dev/null | head -n1; }
chooser_open() { [ -n "$(chooser)" ]; }
chooser_closed() { [ -z "$(chooser)" ]; }
# pick FILE: l, then the file's name typed into the chooser and Return.
pick() {
  focus_game
  xdotool key l
  e2e_until chooser_open || return 1
  xdotool windowfocus --sync "$(chooser)" 2>/dev/null || true
  # A second showing keeps the last name: clear it first.
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$1"
  xdotool key Return
  e2e_until chooser_closed || return 1
  focus_game
}
no_crash() { ! grep -q -E 'AddressSanitizer|runtime error|Segmentation' "$E2E_STDOUT" "$E2E_STDERR"; }
stdout_is_empty() { [ ! -s "$E2E_STDOUT" ]; }
stderr_has() { grep -q -F -- "$1" "$E2E_STDERR"; }
keep_output() {
  cp "$E2E_STDOUT" "$E2E_OUT/$SCENARIO.out"
  cp "$E2E_STDERR" "$E2E_OUT/$SCENARIO.err"
}
# plain SHOT X Y W H: drawn (not black) but without a pattern.
plain() {
  local d
  d=$(convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
    -format '%[fx:standard_deviation]' info:)
  e2e_lit "$@" 0.05 && awk -v d="$d" 'BEGIN { exit !(d < 0.01) }'
}

# ------------------------------------------------------------------- play
start play
e2e_sound_capture "$E2E_OUT/sound.raw"
cp "$HERE/fixtures/estallido.xml" "$HERE/fixtures/ganado.xml" "$HERE/fixtures/perdido.xml" "$WORK/run/"
# ASan wants to be the first library; the counting one comes first here.
launch ${GLRELEASE:+LD_PRELOAD=$GLRELEASE GLRELEASE_OUT=$WORK/glrelease.txt \
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0}
e2e_check "start: frame model drawn in brick red" e2e_has_colour start $PILLAR 125 55 35 30 2000
e2e_check "start: arrow drawn" e2e_lit start 290 340 60 70 0.2
e2e_check "start: empty board" e2e_dark start $FIELD 0.01
e2e_check "start: Puntaje: 0" says start "$SCORE" "Puntaje: 0"
e2e_check "start: Nivel: 0" says start "$LEVEL" "Nivel: 0"
e2e_check "start: Velocidad: 1" says start "$SPEED" "Velocidad: 1"

e2e_key h
e2e_check "h shows the key help" e2e_wait_for help e2e_lit help 185 200 100 150 0.05
e2e_key h
e2e_check "h again hides it" e2e_wait_for help-off e2e_dark help-off 185 200 100 150 0.01

e2e_key KP_Add
e2e_check "keypad + speeds up to 1.2" e2e_wait_for faster says faster "$SPEED" "Velocidad: 1.2"
e2e_key KP_Subtract
e2e_check "keypad - back to 1" e2e_wait_for slower says slower "$SPEED" "Velocidad: 1"

# The test level: straight up, a shot of any colour but grey bursts a pair
# of its colour. Grey is the one colour it cannot burst: pick the level
# again (a second later, for other random colours) until the arrow holds
# another.
colour=""
for attempt in 1 2 3 4 5 6 7 8; do
  pick estallido.xml || { e2e_log "chooser did not open or close"; break; }
  [ "$attempt" = 1 ] && e2e_shot chooser-closed
  sleep 1.5                                # the magazine loads the arrow in 0.75 s
  e2e_shot level
  colour=$(ball_colour level)
  e2e_log "attempt $attempt: the arrow holds $colour"
  [ "$colour" != grey ] && break
  sleep 1
done
e2e_check "chooser: the picked level is drawn" e2e_lit level $BOARD 0.1
e2e_check "chooser: Nivel: 7" says level "$LEVEL" "Nivel: 7"
e2e_check "chooser: a new level starts with Puntaje: 0" says level "$SCORE" "Puntaje: 0"
e2e_check "chooser: the next ball's colour is named" e2e_wait_for colour-name names_colour colour-name
e2e_check "the arrow holds a ball that can burst" [ "$colour" != grey ]

e2e_sound_mark
e2e_key Up
e2e_check "the shot and the burst are heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
e2e_check "the shot bursts a group of three: Puntaje: 60" e2e_wait_for burst says burst "$SCORE" "Puntaje: 60"
e2e_check "the group is gone from the board" e2e_changed level burst $BOARD 300
e2e_check "no ball dropped into the field" e2e_dark burst $FIELD 0.01

# Cancelling the chooser keeps the level as it is.
focus_game
xdotool key l
e2e_check "l opens the chooser again" e2e_until chooser_open
e2e_shot chooser
xdotool windowfocus --sync "$(chooser)" 2>/dev/null || true
xdotool key Escape
e2e_check "Escape closes it" e2e_until chooser_closed
focus_game
sleep 0.5
e2e_shot cancelled
e2e_check "cancelling keeps the board" e2e_same burst cancelled $BOARD 50
e2e_check "cancelling keeps the points" says cancelled "$SCORE" "Puntaje: 60"

# F2 turns the sound off (the pause's cues below are not heard) and the
# choice is kept for the next start.
e2e_sound_mark
e2e_key F2
e2e_check "F2 turns the sound off and it is remembered" e2e_until e2e_sound_setting_is sound off
e2e_key p
e2e_check "p shows Paused" e2e_wait_for paused says paused "$MESSAGE" "Paused"
e2e_check "on a black screen" e2e_dark paused $BOARD 0.01
e2e_key p
e2e_check "p again shows the board" e2e_wait_for resumed e2e_same burst resumed $BOARD 50
e2e_check "after F2 the pause is not heard" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 1000

e2e_key 2
e2e_check "2: wire frame" e2e_wait_for wire e2e_changed burst wire $PILLAR 500
e2e_key 2 1
e2e_check "1: no textures, the bricks are plain" e2e_wait_for plain e2e_changed burst plain $PILLAR 500
e2e_key 1

# ------------------------------------ the keys every edition shares
comforts_check_marks $BOARD 300

# Home, after a right-drag in full screen has turned the camera (the
# drag's positions mapped back to the game's own).
comforts_fullscreen_on
e2e_shot home-before
comforts_at 320 240
from="$COMFORTS_PX $COMFORTS_PY"
comforts_at 380 200
xdotool mousemove $from mousedown 3
sleep 0.1
xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY"
sleep 0.1
xdotool mouseup 3
e2e_check "a right-drag turns the camera" \
  e2e_wait_for turned e2e_changed home-before turned $(comforts_region $BOARD) 300
e2e_key Home
e2e_check "Home puts it back where the game starts it" \
  e2e_wait_for home e2e_same home-before home 0 0 "$COMFORTS_SW" "$COMFORTS_SH" 20
comforts_fullscreen_off

# F1 over a shot flying at a fifth of the speed: the help is read, the shot
# stands still behind it and keys pressed meanwhile do nothing; it flies on
# once the help is closed.
e2e_key KP_Subtract KP_Subtract KP_Subtract KP_Subtract
e2e_key Up
comforts_check_help pantalla e2e_key 2 Left
e2e_check "after the help the shot flies on" \
  e2e_wait_for flying e2e_changed help-before flying 180 60 280 340 100
e2e_key KP_Add KP_Add KP_Add KP_Add

# A level without a ball is won in its first frame, one of fourteen rows
# lost: each message alone on a black screen. The chooser of the second
# opens over a full-screen game (which shows it over its window), and full
# screen and marks are left on for the next start to bring back.
pick ganado.xml
e2e_check "a level without balls: GANO !!!" e2e_wait_for won says won "$MESSAGE" "GANO !!!"
e2e_check "on a black screen" e2e_dark won $BOARD 0.01
e2e_key F3 F11
COMFORTS_FULL=1
e2e_check "full screen again" e2e_until comforts_full_window
pick perdido.xml
e2e_check "fourteen rows: PERDIO !!" \
  e2e_wait_for lost says lost "$(comforts_region $MESSAGE)" "PERDIO !!"
e2e_check "the chooser gone, the game is full screen again" comforts_full_window
e2e_check "marks and full screen are remembered" \
  eval '[ "$(e2e_setting marks)" = on ] && [ "$(e2e_setting fullscreen.dolomite)" = on ]'

e2e_key q
e2e_check "q ends with status 0" e2e_exits_with 0
e2e_check "nothing on standard output" stdout_is_empty
e2e_check "play: no crash" no_crash
e2e_check "GL objects are released while the window exists" gl_released_in_context
keep_output

# -------------------------------------------- a file that is not a level
start broken
printf '<nivel numero="4"><filas><fila indice="0">' > "$WORK/run/roto.xml"
# The last game's choices come back: full screen, the marks, no sound.
e2e_sound_capture "$E2E_OUT/sound-broken.raw"
e2e_check "restart: full screen again" comforts_launch "$PROGRAM" "$WORK/run"
GAME=$(timeout 20 xdotool search --sync --onlyvisible --name '^Glintara$' | head -n1)
e2e_check "restart: the game is drawn" \
  e2e_wait_for restart e2e_has_colour restart $(comforts_region $PILLAR) 125 55 35 30 2000
sleep 1  # the magazine loads the arrow
e2e_shot marks-kept
e2e_key F3
e2e_check "restart: the balls were marked" \
  e2e_wait_for marks-dropped e2e_changed marks-kept marks-dropped $(comforts_region 60 380 300 100) 30
e2e_check "restart: no sound, the audio device left alone" e2e_sound_nothing_captured
comforts_fullscreen_off
focus_game
# F2 turns the sound on; the refusal of a file that is no level is heard.
e2e_sound_mark
e2e_key F2
e2e_check "F2 turns the sound on" e2e_until e2e_sound_setting_is sound on
pick roto.xml
e2e_check "broken file: the refusal is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
e2e_check "broken file: one line on standard error names it and why" \
  e2e_until stderr_has 'level "'"$WORK/run/roto.xml"'" not loaded: Error'
sleep 0.5
e2e_shot broken
e2e_check "broken file: the current level stays (Nivel: 0)" says broken "$LEVEL" "Nivel: 0"
e2e_check "broken file: not shown as won" e2e_dark broken $MESSAGE 0.01
e2e_close "$GAME"
e2e_check "closing the window ends with status 0" e2e_exits_with 0
e2e_check "broken: no crash" no_crash
keep_output

# ------------------------------------- no font, no brick picture: plays on
start no-font
e2e_sound_capture "$E2E_OUT/sound-muted.raw"
rm "$WORK/run/arial.ttf" "$WORK/run/ladrillo.png"
launch_plain() {
  e2e_launch "$PROGRAM" "$WORK/run" --mute || return 1
  GAME=$(timeout 20 xdotool search --sync --onlyvisible --name '^Glintara$' | head -n1)
  focus_game
  e2e_wait_for no-font e2e_lit no-font $PILLAR 0.1
}
e2e_check "no font, no picture: the game starts" launch_plain
e2e_check "no font: said on standard error" stderr_has 'font "arial.ttf" not loaded'
e2e_check "no picture: IMG_Load says so on standard output" \
  grep -q '^IMG_Load: .*ladrillo.png' "$E2E_STDOUT"
e2e_check "no picture: the frame is drawn plain" plain no-font 130 150 40 200
e2e_check "no font: no text in the panel" e2e_dark no-font 550 5 85 25 0.005
e2e_key p p
e2e_check "--mute: the pause is not heard, no device opened" e2e_sound_nothing_captured
e2e_check "--mute: the sound stays on for the next start" e2e_sound_setting_is sound on
e2e_key q
e2e_check "no font: q ends with status 0" e2e_exits_with 0
keep_output

# ------------------------------------------------ the frame model missing
start no-model
rm "$WORK/run/marco2.obj"
(cd "$WORK/run" && exec "$PROGRAM") >"$E2E_OUT/no-model.out" 2>"$E2E_OUT/no-model.err"
status=$?
e2e_check "no frame model: status 1" [ "$status" = 1 ]
e2e_check "no frame model: the reader says so on standard error" \
  grep -q -x -F 'glmReadOBJ() failed: can'"'"'t open data file "marco2.obj".' "$E2E_OUT/no-model.err"

# --------------------------------------- no display to open a window on
# As a player would start it outside a desktop session: one line on
# standard error says why, status 1, nothing on standard output.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
# says_why_alone FILE TEXT: FILE is one line, the game's reason with TEXT in it.
says_why_alone() {
  [ "$(wc -l < "$1")" = 1 ] && grep -q -F -- "dolomite: cannot open a window: " "$1" &&
    grep -q -F -- "$2" "$1" || { e2e_log "standard error: $(cat "$1")"; return 1; }
}
for display in ":$free" unset; do
  if [ "$display" = unset ]; then
    run=(env -u DISPLAY -u SDL_VIDEODRIVER)
    why="(DISPLAY is not set"
  else
    run=(env -u SDL_VIDEODRIVER DISPLAY="$display")
    why="(no X server answers at DISPLAY=$display)"
  fi
  out="$E2E_OUT/no-display-$display.out" err="$E2E_OUT/no-display-$display.err"
  (cd "$RUNDIR" && exec timeout 20 "${run[@]}" "$PROGRAM") >"$out" 2>"$err" </dev/null
  status=$?
  e2e_check "DISPLAY $display: status 1" [ "$status" = 1 ]
  e2e_check "DISPLAY $display: nothing on standard output" [ ! -s "$out" ]
  e2e_check "DISPLAY $display: one line on standard error with the cause" says_why_alone "$err" "$why"
done

e2e_finish
