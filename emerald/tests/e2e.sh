#!/usr/bin/env bash
# emerald end to end: the real program under Xvfb, driven by X key and mouse
# events, checked on screenshots, on what it prints and on the files it
# writes. Usage: e2e.sh PROGRAM RUNDIR
#
# The game runs in real time (an idle cannon fires by itself after 5 s), so
# screenshots are raw X dumps, quick to take, and their regions are counted
# afterwards; moments that pass quickly are caught in series of dumps.
#
# The screen is larger than the window (which sits at its top-left corner),
# for the keys every edition shares: F1 help, F3 marks, F11 full screen, Home.
# Sound is listened to through SDL's disk driver; a last start on a desktop
# smaller than the window.
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

W=1320
H=768
export E2E_SPLIT_STREAMS=1
comforts_begin emerald $W $H 1440 900
e2e_sound_dummy
WORK=$(mktemp -d /tmp/emerald-e2e.XXXXXX)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
cc -o "$WORK/wm_delete" "$HERE/../../scripts/e2e/wm_delete.c" -lX11 || exit 1

# Screen regions (window pixels, origin top left): X Y W H.
MESSAGE="420 140 200 80"       # the left half of the messages, clear of the board's middle
TOP_ROW="560 90 200 48"        # the middle of the board's first row
BOARD="460 90 400 480"
CANNON="600 560 120 160"
SCORE="80 490 210 70"
COUNTS="970 210 170 350"
TITLE="200 150 900 200"
BACKGROUND="20 300 40 100"     # empty scene left of the panel

grab() { xwd -root -silent > "$E2E_OUT/$1.xwd"; }
# near NAME X Y W H R G B [TOL]: pixels of the region within TOL of the colour.
near() {
  convert "xwd:$E2E_OUT/$1.xwd" -crop "${4}x${5}+${2}+${3}" +repage \
    \( +clone -fill "rgb($6,$7,$8)" -colorize 100 \) -compose difference -composite \
    -separate -evaluate-sequence max -threshold "$(( ${9:-60} * 100 / 255 ))%" -negate \
    -format "%[fx:round(mean*w*h)]" info:
}
# has NAME MIN X Y W H R G B [TOL]
has() { local n=$1 min=$2; shift 2; [ "$(near "$n" "$@")" -ge "$min" ]; }
# differ A B X Y W H [MIN]: at least MIN pixels (default 200) changed by more
# than 8 %. BLUR=SIGMA compares pictures blurred by that much.
differ() {
  local n blur=()
  [ -n "${BLUR:-}" ] && blur=(-blur "0x$BLUR")
  n=$(convert \( "xwd:$E2E_OUT/$1.xwd" "${blur[@]}" \) \( "xwd:$E2E_OUT/$2.xwd" "${blur[@]}" \) \
      -crop "${5}x${6}+${3}+${4}" +repage \
      -compose difference -composite -separate -evaluate-sequence max -threshold 8% \
      -format "%[fx:round(mean*w*h)]" info:)
  case "$n" in '' | *[!0-9]*) echo "no comparison of $1 and $2" >&2; return 2 ;; esac
  [ "$n" -ge "${7:-200}" ]
}
# still A B X Y W H [MIN]: the region has not changed, blind to the status
# panel's wobble (up to a pixel between two dumps; a changed digit still
# differs in hundreds of pixels); pictures that cannot be compared are no
# proof of it.
still() {
  BLUR=4 differ "$@"
  [ $? -eq 1 ]
}
# wait_for NAME SECONDS CHECK...: dumps NAME until CHECK holds.
wait_for() {
  local name=$1 secs=$2 end=$((SECONDS + $2))
  shift 2
  while [ $SECONDS -le $end ]; do
    grab "$name"
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
# press_until NAME SECONDS KEY CHECK...: presses KEY until CHECK holds. The
# title shows before the game has loaded its pictures, and a key pressed
# while it loads may be lost; a second press changes nothing.
press_until() {
  local name=$1 secs=$2 key=$3 end=$((SECONDS + $2))
  shift 3
  while [ $SECONDS -le $end ]; do
    e2e_key "$key"
    grab "$name"
    "$@" && return 0
  done
  return 1
}
# series_until NAME SECONDS CHECK...: dumps NAME-1, NAME-2, ... until CHECK
# holds for the latest (looked at every tenth dump, so that the dumps stay
# quick) or SECONDS pass; SERIES_COUNT is the number taken. A loaded machine
# draws fewer frames, and the game's messages grow frame by frame.
series_until() {
  local name=$1 end=$((SECONDS + $2)) k=0
  shift 2
  while [ $SECONDS -le $end ]; do
    k=$((k + 1))
    grab "$name-$k"
    if [ $((k % 10)) = 0 ] && "$@" "$name-$k"; then break; fi
    sleep 0.05
  done
  SERIES_COUNT=$k
}

scene() { has "$1" 3800 $BACKGROUND 25 25 25 8; }
title_shown() { has "$1" 2000 $TITLE 47 211 138 40 && ! scene "$1"; }
ready() { scene "$1" && has "$1" 300 $MESSAGE 255 211 90 50; }
won() { scene "$1" && has "$1" 300 $MESSAGE 47 211 138 50; }
lost() { scene "$1" && has "$1" 300 $MESSAGE 255 90 74 50; }
explosion() { has "$1" 120 $TOP_ROW 255 204 51 50; }
paused() { has "$1" 500 400 330 520 110 191 245 218 40; }

start() {
  rm -rf "$WORK/run"
  cp -r "$RUNDIR" "$WORK/run"
}
level() { printf '%s\n' "$2" > "$WORK/run/assets/level_data/level$1.xml"; }
launch() { e2e_launch "$PROGRAM" "$WORK/run" "$@" || { E2E_FAIL=$((E2E_FAIL + 1)); return 1; }; }
sanitizers_quiet() { ! grep -q -E 'AddressSanitizer|runtime error|LeakSanitizer' "$E2E_STDERR"; }
quit_with_q() {
  e2e_key q
  e2e_wait_exit 15
  e2e_check "$1: q ends the program with status 0" test "$E2E_STATUS" = 0
  e2e_check "$1: no sanitizer report" sanitizers_quiet
}

# --- no window to be had: one line on standard error, status 1 ---------------
# As a player would meet it: no SDL driver chosen, DISPLAY naming no server
# or not set at all. No Xvfb is needed for it.
start
free_display() {
  local n
  for n in $(seq 90 300); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
  done
}
# no_window WHAT LINE-PATTERN ENV-ARGS... -- PROGRAM-ARGS...
no_window() {
  local what=$1 pattern=$2 status
  shift 2
  local envargs=()
  while [ "$1" != -- ]; do envargs+=("$1"); shift; done
  shift
  (cd "$WORK/run" && exec env -u SDL_VIDEODRIVER "${envargs[@]}" "$PROGRAM" "$@") \
    >"$WORK/nowindow.out" 2>"$WORK/nowindow.err"
  status=$?
  e2e_log "$what: standard error: $(head -c 400 "$WORK/nowindow.err")"
  e2e_check "$what: status 1 (was $status)" test "$status" = 1
  e2e_check "$what: nothing on standard output (no terminal junk)" test ! -s "$WORK/nowindow.out"
  e2e_check "$what: one line on standard error names the cause" \
    bash -c "[ \$(wc -l < '$WORK/nowindow.err') = 1 ] && grep -qE '$pattern' '$WORK/nowindow.err'"
}
n=$(free_display)
no_window "DISPLAY=:$n with no server there" \
  "^emerald: cannot open a window: .+ \(no X server answers at DISPLAY=:$n\)\$" DISPLAY=":$n" --
no_window "the editor with DISPLAY unset" \
  '^emerald: cannot open a window: .+ \(DISPLAY is not set' -u DISPLAY -- --editor

# --- a level won with one shot, the next one lost, back to the title ----------
start
# Two reds under the ceiling: the cannon can only hold red, and a straight
# shot sticks below them and bursts all three.
level 1 '<bubbleTable><bubble i="1" j="8" tipo="1"/><bubble i="1" j="10" tipo="1"/></bubbleTable>'
# A column down to row 11 in two colours: the first straight shot rests on
# row 12, which loses.
col='<bubbleTable>'
for r in $(seq 1 11); do col="$col<bubble i=\"$r\" j=\"$((r % 2 == 1 ? 10 : 9))\" tipo=\"$((r % 2 + 1))\"/>"; done
level 2 "$col</bubbleTable>"
rm -f "$WORK/run/assets/level_data/level3.xml"
e2e_sound_capture "$E2E_OUT/sound-play.raw"
launch || exit 1
e2e_check "the title screen shows" wait_for title 60 title_shown title
e2e_check "s: the get-ready message over the first level" press_until ready 60 s ready ready
sleep 2.8
grab before-shot
e2e_check "level 1 is drawn when the message ends" has before-shot 200 $TOP_ROW 230 30 30 70
e2e_sound_mark
e2e_key space
# Burst, message, the next level, its cannon firing by itself after 5 s, the
# loss and its message: about 12 s.
series_until flow 25 lost
# first_after NAME FROM CHECK: the first dump from index FROM on that passes.
first_after() {
  local name=$1 from=$2 k
  shift 2
  for k in $(seq "$from" "$SERIES_COUNT"); do "$@" "$name-$k" && { echo "$k"; return 0; }; done
  return 1
}
column() { scene "$1" && has "$1" 150 600 150 120 400 255 230 26 60; }
empty_top() { scene "$1" && ! has "$1" 100 $TOP_ROW 230 30 30 70; }
kb=$(first_after flow 1 explosion)
e2e_check "the shot bursts the reds: a sprite explosion (flow-${kb:-none})" test -n "$kb"
kw=$(first_after flow 1 won)
e2e_check "the level is cleared: ganaste (flow-${kw:-none})" test -n "$kw"
ke=$(first_after flow "${kw:-1}" empty_top)
e2e_check "the board is empty under the message (flow-${ke:-none})" test -n "$ke"
e2e_check "the score shows the points and the time bonus" differ before-shot "flow-${ke:-1}" $SCORE 100
kc=$(first_after flow "${kw:-1}" column)
e2e_check "the next level loads after the message (flow-${kc:-none})" test -n "$kc"
kl=$(first_after flow "${kc:-1}" lost)
e2e_check "its idle cannon fires by itself and a bubble on the last row loses: perdiste (flow-${kl:-none})" \
  test -n "$kl"
e2e_check "after the message the title comes back" wait_for title-again 20 title_shown title-again
# heard_within MARK MS: a sample above -54 dB in the MS of stream after MARK.
heard_within() { [ "$(e2e_sound_peak "$1" $(($2 * E2E_SOUND_RATE / 1000 * E2E_SOUND_FRAME_BYTES)))" -gt 64 ]; }
e2e_check "the shot and its burst are heard" heard_within "$E2E_SOUND_MARK" 1500
e2e_key F2
e2e_check "F2 turns the sound off and it is remembered" e2e_until e2e_sound_setting_is sound off
e2e_sound_mark
e2e_key s
e2e_check "after F2 the game's start is not heard" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 500
e2e_check "the game printed nothing on standard output" test ! -s "$E2E_STDOUT"
quit_with_q "game"

# --- the shipped first level: aim, camera, pause, options, close button -------
start
e2e_sound_capture "$E2E_OUT/sound-off.raw"
launch || exit 1
wait_for title 60 title_shown title >/dev/null
press_until ready 60 s ready ready >/dev/null
sleep 2.8
grab shipped
e2e_check "the shipped level 1 fills four rows" has shipped 2000 460 100 400 170 255 230 26 60
e2e_check "the panel counts its colours" has shipped 300 $COUNTS 255 211 90 60
e2e_check "restart: the sound stays off, no audio device opened" e2e_sound_nothing_captured
# Level 1 holds no magenta: only the 6 key can give the loaded bubble that
# colour. The idle cannon may fire it before it is seen (the time the checks
# take runs on a busy machine), and a key that comes while a shot flies finds
# no loaded bubble: so 6 is pressed until a magenta bubble shows anywhere,
# loaded, flying or on the board.
PLAY_AREA="440 80 440 688"
magenta() { has "$1" 300 $PLAY_AREA 230 30 230 70; }
not_magenta() { ! magenta "$1"; }
e2e_check "no magenta bubble before the key" not_magenta shipped
e2e_check "6 recolours the loaded bubble magenta" press_until recoloured 15 6 magenta recoloured
xdotool keydown Left
sleep 0.6
xdotool keyup Left
e2e_check "Left turns the cannon" wait_for aimed 10 differ recoloured aimed $CANNON 300
e2e_drag 3 300 300 420 340
e2e_check "a right drag turns the camera" wait_for orbit 10 differ aimed orbit $BOARD 3000
for k in 1 2 3 4 5 6; do xdotool click 4; done
e2e_check "the wheel zooms" wait_for zoom 10 differ orbit zoom $BOARD 3000
e2e_key p
e2e_check "p pauses: the pause picture" wait_for paused 10 paused paused
# The frame that shows the pause may still carry the last second's clock.
sleep 0.5
grab paused-settled
sleep 2
grab paused-later
e2e_check "the time stands still while paused" still paused-settled paused-later 90 100 170 100 50
e2e_key o
options_shown() { has "$1" 1500 520 30 300 80 47 211 138 50; }
e2e_check "o opens the options screen" wait_for options 10 options_shown options
# Textures off, wire frame on, lights preset 2.
e2e_key Down Right Down Down Left Down Right
grab options-set
e2e_check "the choices show their new values" differ options options-set 640 270 300 360 300
e2e_key o
e2e_check "o returns to the paused game" wait_for wire 30 paused wire
e2e_check "wire frame: the board is drawn in lines" bash -c "[ \$($(declare -f near); E2E_OUT='$E2E_OUT' near wire 460 100 400 170 25 25 25 8) -gt \$($(declare -f near); E2E_OUT='$E2E_OUT' near zoom 460 100 400 170 25 25 25 8) ]"
e2e_check "textures off: bubbles in their plain colours" differ zoom wire $BOARD 3000
# The window a window manager would close: SDL draws into a child of it.
toplevel() {
  local parent root
  parent=$(xwininfo -tree -id "$E2E_WIN" | awk '/Parent window id/ {print $4}')
  root=$(xwininfo -root | awk '/Window id/ {print $4}')
  if [ "$parent" = "$root" ]; then echo "$E2E_WIN"; else echo "$parent"; fi
}
e2e_key F2
e2e_check "F2 turns the sound on again" e2e_until e2e_sound_setting_is sound on
"$WORK/wm_delete" "$(toplevel)"
e2e_wait_exit 15
e2e_check "the close button ends the program with status 0" test "$E2E_STATUS" = 0

# --- the level editor ---------------------------------------------------------
start
rm -f "$WORK/run/assets/level_data/level17.xml"
e2e_sound_capture "$E2E_OUT/sound-muted.raw"
launch --editor --mute || exit 1
editor_shown() { has "$1" 100 460 90 400 480 255 0 0 30; }
e2e_check "--editor opens the editor: a red point on every cell" wait_for editor 60 editor_shown editor
# Palette colour k is at y = 232 + 308 (k - 0.5) / 8; cells (1, 8), (1, 10), (2, 9).
e2e_drag 1 1015 251 636 120
e2e_drag 1 1015 251 684 120
e2e_drag 1 1015 347 672 165
grab placed
e2e_check "three dragged bubbles sit on the grid" differ editor placed 560 90 200 100 1000
e2e_check "the counts follow the grid" differ editor placed $COUNTS 50
e2e_key l 1 7 Return
sleep 1
saved="$WORK/run/assets/level_data/level17.xml"
e2e_check "l 1 7 Return: the editor's lines" diff -u <(printf 'Numero de level: 0\nNumero de level: 1\nNumero de level: 17\nlevel17.xml guadado con exito\n') "$E2E_STDOUT"
expected='<bubbleTable>
    <bubble i="1" j="8" tipo="1"/>
    <bubble i="1" j="10" tipo="1"/>
    <bubble i="2" j="9" tipo="3"/>
</bubbleTable>'
e2e_check "level17.xml holds the three bubbles" diff -u <(printf '%s\n' "$expected") "$saved"
e2e_drag 1 1015 443 636 335
e2e_key Return
sleep 1
e2e_check "a floating bubble is refused" bash -c "tail -n 2 '$E2E_STDOUT' | diff - <(printf 'error: level invalido\nhay burbuja que no tienen una camino al techo\n')"
e2e_check "and the file is untouched" diff -u <(printf '%s\n' "$expected") "$saved"
e2e_check "--mute: the editor's placing and saves are not heard, no device opened" e2e_sound_nothing_captured
e2e_check "--mute leaves the sound on for the next start" e2e_sound_setting_is sound on
comforts_check_marks 560 90 200 100
e2e_key F3
comforts_fullscreen_on
# The floating bubble, cell (6, 7), erased by a right click where it is drawn
# on the full screen: the level is valid again and saves as the three above.
comforts_click_picture 636 335 3
e2e_key l 9 Return
e2e_check "full screen: a right click erases the bubble it is drawn over" \
  e2e_until e2e_output_has "level9.xml guadado con exito"
e2e_check "level9.xml holds the three bubbles" \
  diff -u <(printf '%s\n' "$expected") "$WORK/run/assets/level_data/level9.xml"
quit_with_q "editor"
# The game plays the edited level: its two reds under the ceiling and the
# blue below them, looked for from the start (the idle cannon fires every
# 5 s, and ten shots bring the ceiling down).
mv "$saved" "$WORK/run/assets/level_data/level1.xml"
e2e_sound_dummy
comforts_launch "$PROGRAM" "$WORK/run" || { E2E_FAIL=$((E2E_FAIL + 1)); exit 1; }
e2e_check "restart: full screen again" test "$COMFORTS_FULL" = 1
e2e_check "restart: the marks still on" test "$(e2e_setting marks)" = on
comforts_fullscreen_off
wait_for title 60 title_shown title >/dev/null
edited_level() { scene "$1" && has "$1" 200 $TOP_ROW 230 30 30 70 && has "$1" 100 600 140 120 60 40 80 255 70; }
e2e_check "the game plays the edited level" press_until edited 60 s edited_level edited
# The help over the running game: the clock, the panel and the idle cannon
# stand still behind it, and Space fires nothing.
comforts_check_help pantalla e2e_key space
e2e_key p
e2e_check "p pauses the edited level" wait_for home-paused 10 paused home-paused
e2e_key Home
grab home-a
e2e_drag 3 300 300 420 340
e2e_check "a right drag turns the camera" wait_for home-turned 10 differ home-a home-turned $BOARD 3000
e2e_key Home
e2e_check "Home puts the camera back where the game starts it" wait_for home-b 10 still home-a home-b 460 90 400 140
quit_with_q "edited level"

# --- a desktop smaller than the window: the largest window of its shape -------
# One start of the editor on 1024 x 600: the window is 1024 x 596, and a
# colour dragged where the cell (1, 8) is drawn lands on it.
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x600x24 -noreset -nolisten tcp -br 3>"$fd" 2>/dev/null &
SMALL_XVFB=$!
trap 'e2e_cleanup; kill $SMALL_XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
BIG_DISPLAY=$DISPLAY
export DISPLAY=":$(head -n1 "$fd")"
rm -f "$fd" "$WORK/run/assets/level_data/level8.xml"
(cd "$WORK/run" && exec "$PROGRAM" --editor) >"$WORK/small.out" 2>"$WORK/small.err" &
E2E_PID=$!
small_window() { comforts_window_of_width 1024 >/dev/null; }
e2e_check "on 1024 x 600 the window is 1024 wide" e2e_until small_window
E2E_WIN=$(comforts_window_of_width 1024)
# Game pixels scaled by 1024 / 1320 across and 596 / 768 down.
xdotool mousemove 787 195 mousedown 1 sleep 0.1 mousemove 600 150 sleep 0.1 mousemove 493 93 sleep 0.1 mouseup 1
e2e_key l 8 Return
e2e_check "a colour dragged onto the scaled grid lands on its cell" \
  e2e_until grep -qs 'i="1" j="8" tipo="1"' "$WORK/run/assets/level_data/level8.xml"
grab small
# The scene's grey left of the panel (20 300 40 100 in the game's pixels).
e2e_check "the picture is drawn, scaled to the window" has small 1500 15 233 31 77 25 25 25 8
e2e_key q
e2e_wait_exit 15
e2e_check "small desktop: q ends the editor with status 0" test "$E2E_STATUS" = 0
export DISPLAY=$BIG_DISPLAY
kill $SMALL_XVFB 2>/dev/null

e2e_finish
