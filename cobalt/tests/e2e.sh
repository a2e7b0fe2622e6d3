#!/usr/bin/env bash
# cobalt end to end: the real program under Xvfb, driven by X key and mouse
# events, checked on screenshots and on the files it writes.
# Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
cd "$(dirname "$0")/../.."
. scripts/e2e/harness.sh

W=1240
H=700
e2e_begin cobalt $W $H

# Each scenario plays in its own copy of the runtime directory, so the tests
# never change the built one.
fresh_copy() {
  WORK=$(mktemp -d /tmp/cobalt-e2e.XXXXXX)
  cp -r "$RUNDIR"/. "$WORK"/
}


# start [PREPARE]: a fresh copy, PREPARE run on it (a function using $WORK),
# then the program, once it has drawn something.
start() {
  fresh_copy
  [ $# -gt 0 ] && "$1"
  e2e_launch "$PROGRAM" "$WORK" || { E2E_FAIL=$((E2E_FAIL + 1)); return 1; }
  e2e_wait_for first-frame e2e_lit first-frame 0 0 $W $H 0.005 || e2e_log "nothing drawn yet"
  sleep 1
}

# fire_until NAME WAIT CHECK...: fires (Up), waits, screenshots NAME; fires
# again, up to three times, until CHECK holds. A loaded machine may swallow a
# short key press; the outcomes checked here never depend on a second shot.
fire_until() {
  local name=$1 wait=$2 k
  shift 2
  for k in 1 2 3; do
    e2e_hold Up 0.2
    sleep "$wait"
    e2e_shot "$name"
    "$@" && return 0
  done
  return 1
}

# Window regions (origin top left).
BOARD="420 110 400 200"      # the rows of bubbles of a single-player board
LOGO="420 40 340 190"
LEFT_BOARD="200 150 300 150"
RIGHT_BOARD="740 150 300 150"

# A level won with one straight shot: the shot rests below the two reds and
# all three burst.
one_shot_level() {
  cat > "$WORK/niveles/nuevo.xml" <<'XML'
<?xml version="1.0" ?>
<NIVEL>
    <BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>3</COLUMNA><COLOR>0</COLOR></BURBUJA>
    <BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>4</COLUMNA><COLOR>0</COLOR></BURBUJA>
</NIVEL>
XML
}

# --- no window system: one line on standard error with the cause, status 1 --
# A display number that no X server serves.
free_display() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
}
# without_window NAME [DISPLAY]: starts the game as a player would where no
# window can open (no SDL_VIDEODRIVER; DISPLAY as given, else unset); its
# standard output and error go apart to $E2E_OUT/NAME.out and NAME.err and
# its status to NO_WINDOW_STATUS.
without_window() {
  local name=$1 display=(-u DISPLAY)
  [ $# -gt 1 ] && display=("DISPLAY=$2")
  (cd "$RUNDIR" && env -u SDL_VIDEODRIVER "${display[@]}" timeout 30 "$PROGRAM") \
    >"$E2E_OUT/$name.out" 2>"$E2E_OUT/$name.err"
  NO_WINDOW_STATUS=$?
}
# one_line FILE PATTERN: FILE holds exactly one line, and it matches PATTERN.
one_line() { [ "$(wc -l <"$1")" -eq 1 ] && grep -q -E -- "$2" "$1"; }
# no_junk NAME: no terminal control codes in what the run printed.
no_junk() { ! grep -q -P '\x1b' "$E2E_OUT/$1.out" "$E2E_OUT/$1.err"; }

nodisp=$(free_display)
without_window nowin-display "$nodisp"
e2e_check "no X server at DISPLAY: status 1" test "$NO_WINDOW_STATUS" = 1
e2e_check "no X server at DISPLAY: one line on standard error names it" \
  one_line "$E2E_OUT/nowin-display.err" "^cobalt: cannot open a window: .*DISPLAY=$nodisp"
e2e_check "no X server at DISPLAY: nothing on standard output" test ! -s "$E2E_OUT/nowin-display.out"
e2e_check "no X server at DISPLAY: no terminal junk" no_junk nowin-display
without_window nowin-unset
e2e_check "DISPLAY unset: status 1" test "$NO_WINDOW_STATUS" = 1
e2e_check "DISPLAY unset: one line on standard error says so" \
  one_line "$E2E_OUT/nowin-unset.err" "^cobalt: cannot open a window: .*DISPLAY is not set"
e2e_check "DISPLAY unset: nothing on standard output" test ! -s "$E2E_OUT/nowin-unset.out"
e2e_check "DISPLAY unset: no terminal junk" no_junk nowin-unset

# --- menu, single-player game, aiming, firing, back to the menu, Q --------
start || exit 1
e2e_shot menu
e2e_check "menu shows the logo" e2e_lit menu $LOGO 0.15
e2e_check "menu shows its texts" e2e_lit menu 500 330 160 80 0.02
e2e_check "menu cursor is orange" e2e_has_colour menu 480 340 30 30 204 130 0 60 5
e2e_key space
e2e_check "a single-player game starts with its board" \
  e2e_wait_for game e2e_has_colour game $BOARD 200 0 0 80 500
e2e_check "the game left the menu" e2e_changed menu game $LOGO 2000
e2e_hold Left 0.6
e2e_shot aimed
e2e_check "Left turns the launcher" e2e_changed game aimed 540 450 160 120 300
e2e_hold Up 0.2
sleep 3
e2e_shot fired
e2e_check "Up fires and the board changes" e2e_changed aimed fired 420 100 400 260 100
e2e_key space
sleep 1
e2e_shot back
e2e_check "Space returns to the menu" e2e_lit back $LOGO 0.15
# A key held when leaving a game does not keep turning the next game's launcher.
e2e_key space
sleep 1
xdotool keydown Left
sleep 0.3
e2e_key space
sleep 0.3
xdotool keyup Left
sleep 0.3
e2e_key space
sleep 1
e2e_shot next-game-1
sleep 0.7
e2e_shot next-game-2
e2e_check "a key held into the menu does not turn the next game's launcher" \
  e2e_same next-game-1 next-game-2 540 450 160 120 300
e2e_key q
e2e_wait_exit 5
e2e_check "Q ends the program with status 0" test "$E2E_STATUS" = 0

# --- a custom level won with one shot reaches the winner's end screen -------
start one_shot_level || exit 1
e2e_key Left space
sleep 1
e2e_check "one shot clears the level: GANADOR ! in green" \
  fire_until won 3.5 e2e_has_colour won 540 230 200 40 0 255 0 80 40
e2e_check "the board is no longer drawn" e2e_dark won 440 380 360 200 0.05
e2e_key q
e2e_wait_exit 5

# --- two players ------------------------------------------------------------
start || exit 1
e2e_key Down space
sleep 1.5
e2e_shot two
e2e_check "two boards side by side (left)" e2e_has_colour two $LEFT_BOARD 200 0 0 80 300
e2e_check "two boards side by side (right)" e2e_has_colour two $RIGHT_BOARD 200 0 0 80 300
e2e_hold Up 0.2
e2e_hold w 0.2
sleep 2
e2e_shot two-fired
e2e_check "both players fire" e2e_changed two two-fired 100 100 1040 400 200
e2e_key p
sleep 0.5
e2e_shot paused
e2e_check "P pauses and shows the pause sign" e2e_changed two-fired paused 400 200 440 300 2000
e2e_key q
e2e_wait_exit 5
e2e_check "Q from a paused game exits 0" test "$E2E_STATUS" = 0

# --- the level editor --------------------------------------------------------
# Prints "ROW COL COLOUR" for every bubble of a level file.
bubbles_of() {
  awk '/<BURBUJA>/ { e = ""; f = ""; c = ""; k = "" }
       /<EXISTE>/ { gsub(/.*<EXISTE>|<\/EXISTE>.*/, ""); e = $0 }
       /<FILA>/ { gsub(/.*<FILA>|<\/FILA>.*/, ""); f = $0 }
       /<COLUMNA>/ { gsub(/.*<COLUMNA>|<\/COLUMNA>.*/, ""); c = $0 }
       /<COLOR>/ { gsub(/.*<COLOR>|<\/COLOR>.*/, ""); k = $0 }
       /<\/BURBUJA>/ { if (e == "si") print f, c, k }' "$1"
}

# message_shown NAME R G B: quick screenshots NAME-1 ... right after a key,
# then whether one shows the editor's message in that colour. The message
# stays 1.5 s, less than a slow screenshot and its check may take.
message_shown() {
  local name=$1 k
  shift
  e2e_shots "$name" 8 0.1
  for k in $(seq 8); do
    e2e_has_colour "$name-$k" 940 530 280 40 "$@" 80 40 && return 0
  done
  return 1
}

start || exit 1
# Clicks go where things are drawn: the menu text and the editor's bubbles.
e2e_click 1100 642                 # "Editor de niveles"
sleep 1
e2e_shot editor
e2e_check "the editor opens with its instructions" e2e_lit editor 20 80 380 160 0.02
e2e_click 852 392                  # blue in the palette
e2e_click 472 160                  # (0, 0)
e2e_click 514 160                  # (0, 1)
e2e_click 493 196                  # (1, 0)
e2e_click 852 435                  # yellow
e2e_click 557 160                  # (0, 2)
e2e_click 599 160                  # (0, 3) ...
e2e_click 599 160 3                # ... erased again with the right button
xdotool key g
e2e_check "G saves: Nivel guardado! in green" message_shown editor-saved 0 255 0
expected=$'0 0 1\n0 1 1\n0 2 3\n1 0 1'
e2e_check "the file holds exactly the painted cells" test "$(bubbles_of "$WORK/niveles/nuevo.xml")" = "$expected"
e2e_check "the file has all 96 cells" test "$(grep -c '<BURBUJA>' "$WORK/niveles/nuevo.xml")" = 96
before=$(md5sum < "$WORK/niveles/nuevo.xml")
e2e_click 472 160 3                # erase (0, 0) and (0, 1): (1, 0) now hangs from nothing
e2e_click 514 160 3
e2e_click 557 160 3
xdotool key g
e2e_check "an invalid layout: Nivel invalido! in red" message_shown editor-invalid 255 0 0
e2e_check "and the file is untouched" test "$(md5sum < "$WORK/niveles/nuevo.xml")" = "$before"
e2e_check "no temporary file is left" test "$(ls "$WORK/niveles" | wc -l)" = 4
e2e_key space
sleep 0.5
e2e_key Left space                 # CUSTOM plays the saved board
sleep 1.5
e2e_shot custom
e2e_check "CUSTOM plays the saved board (blue top left)" e2e_has_colour custom 450 140 60 40 0 0 200 80 200
e2e_check "(yellow at column 2)" e2e_has_colour custom 540 140 40 40 200 200 0 80 100
e2e_check "(and nothing at column 3)" e2e_dark custom 600 145 30 30 0.05
e2e_key q
e2e_wait_exit 5

# --- G during a game saves player 1's board as the custom level --------------
start || exit 1
e2e_key space
sleep 1
e2e_key g
sleep 0.3
e2e_check "G in a game writes the board as it is" cmp -s "$WORK/niveles/nuevo.xml" "$WORK/niveles/Nivel1.xml"
e2e_key q
e2e_wait_exit 5

# --- render switches ---------------------------------------------------------
start || exit 1
e2e_key space
e2e_wait_for render-normal e2e_has_colour render-normal $BOARD 200 0 0 80 500
sleep 0.5
e2e_shot render-normal
e2e_key t
e2e_check "T turns textures off (the walls lose their metal)" \
  e2e_wait_for render-untextured e2e_changed render-normal render-untextured 420 100 30 450 500
e2e_key t r
e2e_check "R draws wire frames" \
  e2e_wait_for render-wire e2e_changed render-normal render-wire 440 130 360 160 2000
e2e_key r h
e2e_check "H: the HUD says LOW in red" \
  e2e_wait_for render-low e2e_has_colour render-low 1040 10 80 30 255 0 0 80 20
e2e_key h f
e2e_check "F shades flat" \
  e2e_wait_for render-flat e2e_changed render-normal render-flat 440 130 360 160 200
e2e_key f 2
e2e_check "2 turns the light red: the HUD says rojo" \
  e2e_wait_for render-red-light e2e_has_colour render-red-light 800 630 100 30 255 0 0 80 20
e2e_check "and the walls turn red" e2e_has_colour render-red-light 420 100 400 30 150 0 0 90 200
e2e_key 1
e2e_click 620 350 4
e2e_click 620 350 4
e2e_click 620 350 4
sleep 0.3
e2e_shot render-zoom
e2e_check "the wheel zooms in" e2e_changed render-normal render-zoom 0 0 1240 600 5000
e2e_drag 3 620 350 800 300
sleep 0.3
e2e_shot render-turned
e2e_check "a right-button drag turns the camera" e2e_changed render-zoom render-turned 0 0 1240 600 5000
e2e_shot sun-before
e2e_drag 1 620 350 300 350
sleep 0.3
e2e_shot sun-moved
e2e_check "a left-button drag moves the sun" e2e_changed sun-before sun-moved 0 0 1240 600 500
e2e_key q
e2e_wait_exit 5

# --- a lost game, two players' end screen, burst particles --------------------
# Rows 0..7 full in three colours no two neighbours share: a straight shot
# rests in row 8 without bursting anything.
losing_level() {
  {
    echo '<?xml version="1.0" ?>'
    echo '<NIVEL>'
    for i in 0 1 2 3 4 5 6 7; do
      for j in 0 1 2 3 4 5 6 7; do
        [ $((i % 2)) = 1 ] && [ $j = 7 ] && continue
        q=$((j - (i - i % 2) / 2))
        c=$(( ((q - i) % 3 + 3) % 3 ))
        echo "<BURBUJA><EXISTE>si</EXISTE><FILA>$i</FILA><COLUMNA>$j</COLUMNA><COLOR>$c</COLOR></BURBUJA>"
      done
    done
    echo '</NIVEL>'
  } > "$WORK/niveles/nuevo.xml"
}
start losing_level || exit 1
e2e_key Left space
sleep 1
e2e_check "a shot resting in row 8 loses: PERDEDOR ! in red" \
  fire_until lost 2.5 e2e_has_colour lost 520 230 220 40 255 0 0 80 40
e2e_key q
e2e_wait_exit 5

start one_shot_level || exit 1
e2e_key Down Left space
sleep 1
e2e_check "two players: player 1 empties the board and wins" \
  fire_until two-end 3.5 e2e_has_colour two-end 510 230 220 40 0 255 0 80 40
e2e_check "both scores are shown" e2e_lit two-end 490 320 300 60 0.03
e2e_key q
e2e_wait_exit 5

# Five reds burst and three stay: the game goes on while the particles fly.
burst_level() {
  cat > "$WORK/niveles/nuevo.xml" <<'XML'
<?xml version="1.0" ?>
<NIVEL>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>0</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>1</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>2</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>3</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>5</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>6</COLUMNA><COLOR>0</COLOR></BURBUJA>
<BURBUJA><EXISTE>si</EXISTE><FILA>0</FILA><COLUMNA>7</COLUMNA><COLOR>0</COLOR></BURBUJA>
</NIVEL>
XML
}
start burst_level || exit 1
e2e_key Left space
sleep 1
e2e_shot burst-before
e2e_hold Up 0.2
# The shot needs about 1.5 s to reach the row and the particles fade within
# half a second, so a quick series of screenshots covers the moment. They are
# looked for in the strip just below the burst bubbles, left of the shot's
# column, where nothing red is before or after.
sleep 0.8
e2e_shots burst 45 0.02
particles=1
e2e_has_colour burst-before 445 178 155 12 200 0 0 90 8 && particles=2
[ $particles = 1 ] && for k in $(seq 45); do
  if e2e_has_colour burst-$k 445 178 155 12 200 0 0 90 8; then particles=0; break; fi
done
e2e_check "a burst throws red particles" test $particles = 0
e2e_key q
e2e_wait_exit 5

# --- bad input: a missing level and picture, then a missing font ----------
remove_level_and_sun() {
  rm -f "$WORK/niveles/Nivel1.xml" "$WORK/texturas/sun.png"
}
start remove_level_and_sun || exit 1
e2e_key space
sleep 1.5
e2e_shot missing-level
e2e_check "a missing level is reported" e2e_output_has 'Failed to load file "niveles/Nivel1.xml"'
e2e_check "a missing picture is reported" e2e_output_has "Paso algo"
e2e_check "the game goes on" e2e_alive
e2e_check "with the line of switches drawn" e2e_lit missing-level 100 630 1000 30 0.01
e2e_key space
sleep 0.5
e2e_key q
e2e_wait_exit 5
e2e_check "and still exits cleanly" test "$E2E_STATUS" = 0

remove_font() {
  rm -f "$WORK/fuentes/OCR-A.TTF"
}
start remove_font || exit 1
e2e_shot no-font-menu
e2e_check "a missing font is reported" e2e_output_has "FT_New_Face failed"
e2e_check "the menu is drawn without text" e2e_lit no-font-menu $LOGO 0.15
e2e_key space
sleep 1.5
e2e_shot no-font-game
e2e_check "and the game plays" e2e_has_colour no-font-game $BOARD 200 0 0 80 500
e2e_key q
e2e_wait_exit 5
e2e_check "then exits cleanly" test "$E2E_STATUS" = 0

# --- sound, and the keys every game shares, on a screen larger than the game --
# The game starts full screen, as always; on this 1400 x 900 screen the
# picture is scaled, with black bars above and below. One launch carries
# most checks; two restarts show what is remembered.
. scripts/e2e/sound.sh
. scripts/e2e/comforts.sh
e2e_stop
kill "$E2E_XVFB" 2>/dev/null
wait "$E2E_XVFB" 2>/dev/null
GLINTARA_E2E_OUT=$E2E_OUT comforts_begin cobalt $W $H 1400 900 1

# picture_drag BUTTON X0 Y0 X1 Y1: a drag between two points of the picture.
picture_drag() {
  comforts_at "$2" "$3"
  local x0=$COMFORTS_PX y0=$COMFORTS_PY
  comforts_at "$4" "$5"
  xdotool mousemove "$x0" "$y0" mousedown "$1"
  sleep 0.1
  xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY"
  sleep 0.1
  xdotool mouseup "$1"
  sleep 0.1
}
# board_shown NAME: a single-player board's red row is in the picture.
board_shown() {
  # shellcheck disable=SC2046
  e2e_has_colour "$1" $(comforts_region $BOARD) 200 0 0 80 500
}
# starts_full NAME: the menu's logo is drawn and the bars above and below the
# picture are black (the menu is too dark for comforts_letterboxed).
starts_full() {
  comforts_rect
  # shellcheck disable=SC2046
  e2e_lit "$1" $(comforts_region $LOGO) 0.15 &&
    e2e_dark "$1" 0 0 "$COMFORTS_SW" "$COMFORTS_Y" 0.005 &&
    e2e_dark "$1" 0 $((COMFORTS_Y + COMFORTS_H)) "$COMFORTS_SW" $((COMFORTS_SH - COMFORTS_Y - COMFORTS_H)) 0.005
}
# Stream bytes of MS milliseconds (16-bit stereo at 22050 Hz).
stream_bytes() { echo $(($1 * 22050 / 1000 * 4)); }

fresh_copy
burst_level
e2e_sound_capture "$E2E_OUT/sound.raw"
comforts_launch "$PROGRAM" "$WORK" || exit 1
e2e_check "it starts full screen: the logo drawn, black bars above and below" e2e_wait_for fs-start starts_full fs-start
comforts_click_picture 1100 642    # "Editor de niveles"
# shellcheck disable=SC2046
e2e_check "full screen: a click on the menu's text opens the editor" \
  e2e_wait_for fs-editor e2e_lit fs-editor $(comforts_region 20 80 380 160) 0.02
comforts_fullscreen_off
comforts_fullscreen_on
comforts_click_picture 852 392     # blue in the palette
comforts_click_picture 472 160     # cell (0, 0)
# shellcheck disable=SC2046
e2e_check "full screen: a click paints the cell it is drawn over" \
  e2e_wait_for fs-painted e2e_has_colour fs-painted $(comforts_region 450 140 50 40) 0 0 200 80 200
comforts_check_marks 820 280 80 240   # the palette
e2e_key space Left space           # the menu, then CUSTOM
e2e_check "a game starts" e2e_wait_for fs-game board_shown fs-game
sleep 0.5
e2e_sound_mark
fired=$E2E_SOUND_MARK
e2e_hold Up 0.2
# The shot's own sound is over long before it reaches the row (1.5 s on):
# what sounds 0.8 s on is the group bursting.
e2e_check "the shot that bursts the group is heard" e2e_sound_heard_after $((fired + $(stream_bytes 800)))
comforts_check_help "pantalla" e2e_key Up
e2e_key p
sleep 1
e2e_shot home-before
picture_drag 3 620 350 820 300
comforts_click_picture 620 350 4
comforts_click_picture 620 350 4
# shellcheck disable=SC2046
e2e_check "a right-drag and the wheel move the camera" \
  e2e_wait_for home-turned e2e_changed home-before home-turned $(comforts_region 0 0 $W $H) 5000
e2e_key Home
# shellcheck disable=SC2046
e2e_check "Home puts the camera back where the game started it" \
  e2e_wait_for home-back e2e_same home-before home-back $(comforts_region 0 0 $W $H) 50
comforts_check_marks $BOARD
e2e_key F3 F2
e2e_check "F2 turns sound off, remembered" e2e_until e2e_sound_setting_is sound off
e2e_key p
e2e_sound_mark
e2e_hold Up 0.2
e2e_check "with sound off a shot is silent" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 2500
comforts_fullscreen_off

e2e_sound_capture "$E2E_OUT/sound-off.raw"
comforts_restart "$PROGRAM" "$WORK" || exit 1
e2e_check "after a restart the game is in its window again" comforts_only_window
e2e_key Left space
e2e_check "a game starts" e2e_wait_for kept-marks board_shown kept-marks
e2e_key F3
# shellcheck disable=SC2046
e2e_check "the marks were kept over the restart (F3 takes them away)" \
  e2e_wait_for kept-marks-off e2e_changed kept-marks kept-marks-off $(comforts_region $BOARD) 50
e2e_hold Up 0.2
sleep 1
e2e_check "sound off was kept: nothing reaches the audio device" e2e_sound_nothing_captured
e2e_key F2
e2e_check "F2 turns sound on again" e2e_until e2e_sound_setting_is sound on

e2e_sound_capture "$E2E_OUT/sound-mute.raw"
comforts_restart "$PROGRAM" "$WORK" --mute || exit 1
e2e_key space
e2e_check "a game starts" e2e_wait_for muted board_shown muted
e2e_hold Up 0.2
sleep 1.5
e2e_check "--mute starts silent" e2e_sound_nothing_captured
e2e_check "and leaves the remembered choice alone" e2e_sound_setting_is sound on
e2e_key q
e2e_wait_exit 5
e2e_check "Q ends it with status 0" test "$E2E_STATUS" = 0

e2e_finish
