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
# then the program.
start() {
  fresh_copy
  [ $# -gt 0 ] && "$1"
  e2e_launch "$PROGRAM" "$WORK" || { E2E_FAIL=$((E2E_FAIL + 1)); return 1; }
  sleep 1.5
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

# --- menu, single-player game, aiming, firing, back to the menu, Q --------
start || exit 1
e2e_shot menu
e2e_check "menu shows the logo" e2e_lit menu $LOGO 0.15
e2e_check "menu shows its texts" e2e_lit menu 500 330 160 80 0.02
e2e_check "menu cursor is orange" e2e_has_colour menu 480 340 30 30 204 130 0 60 5
e2e_key space
sleep 1.5
e2e_shot game
e2e_check "a single-player game starts with its board" e2e_has_colour game $BOARD 200 0 0 80 500
e2e_check "the game left the menu" e2e_changed menu game $LOGO 2000
e2e_hold Left 0.6
e2e_shot aimed
e2e_check "Left turns the launcher" e2e_changed game aimed 540 450 160 120 30
e2e_hold Up 0.2
sleep 3
e2e_shot fired
e2e_check "Up fires and the board changes" e2e_changed aimed fired 420 100 400 260 100
e2e_key space
sleep 1
e2e_shot back
e2e_check "Space returns to the menu" e2e_lit back $LOGO 0.15
e2e_key q
e2e_wait_exit 5
e2e_check "Q ends the program with status 0" test "$E2E_STATUS" = 0

# --- a custom level won with one shot reaches the winner's end screen -------
start one_shot_level || exit 1
e2e_key Left space
sleep 1
e2e_hold Up 0.2
sleep 3.5
e2e_shot won
e2e_check "one shot clears the level: GANADOR ! in green" e2e_has_colour won 540 230 200 40 0 255 0 80 40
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

e2e_finish
