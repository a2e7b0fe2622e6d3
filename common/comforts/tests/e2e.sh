#!/usr/bin/env bash
# End-to-end test of the shared keys on the demo scene: the checks of
# scripts/e2e/comforts.sh (which the editions' tests call too), and what only
# the demo shows: the input the program gets while help shows, the clicks it
# gets at full screen, and the choices after a restart.
# Usage: e2e.sh PROGRAM
set -u
PROGRAM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../../scripts/e2e/harness.sh"
. "$HERE/../../../scripts/e2e/comforts.sh"

# A 640 x 480 picture on a wider screen: full screen puts bars at the sides.
comforts_begin demo 640 480 960 540
E2E_SPLIT_STREAMS=1
RUNDIR=$E2E_OUT/run
mkdir -p "$RUNDIR"

BALLS=$(echo 100 100 440 275)  # the six spheres (still)
MOVER=$(echo 0 0 640 110)      # the grey sphere circling above them

said() { grep -c -x -F -- "$1" "$E2E_STDERR"; }
says() { [ "$(said "$1")" -gt 0 ]; }

comforts_launch "$PROGRAM" "$RUNDIR" || { e2e_finish; exit 1; }
e2e_check "the scene is drawn" e2e_wait_for start e2e_lit start $(comforts_region $BALLS) 0.1

# Help: what the player presses while it shows never reaches the program,
# nor the release of a key pressed meanwhile; the family's keys still act.
during_help() {
  e2e_key space Home F2
  comforts_click_picture 320 240
}
comforts_check_help "pantalla" during_help
e2e_check "the grey sphere had moved before help" e2e_changed start help-before $(comforts_region $MOVER) 30
e2e_check "keys pressed during help never arrive" test "$(said "key down space")$(said "key up space")" = 00
e2e_check "clicks during help never arrive" test "$(grep -c '^click' "$E2E_STDERR")" = 0
e2e_check "Home acts while help shows" says "camera home"
e2e_check "F2 reaches the sound switch" says "sound switched"
e2e_key space
e2e_check "after help the program gets keys again" e2e_until says "key up space"

comforts_check_marks $BALLS

# Full screen: the picture scaled with bars at the sides; clicks map to the
# picture's own pixels, clicks on a bar go nowhere.
comforts_fullscreen_on
comforts_click_picture 320 240
comforts_click_picture 639 0
xdotool mousemove 40 270 click 1
sleep 0.2
e2e_check "a click mid-picture arrives at 320,240" e2e_until says "click 1 320 240"
e2e_check "a click at the top-right pixel arrives at 639,0" e2e_until says "click 1 639 0"
e2e_check "a click on a bar goes nowhere" test "$(grep -c '^click' "$E2E_STDERR")" = 2
e2e_check "textures and lists survive the switch" says "textures and lists kept after the switch to 960 x 540"

# Marks on and full screen survive a restart.
e2e_key F3
e2e_wait_for full-marks e2e_changed full full-marks $(comforts_region $BALLS) 50 >/dev/null
e2e_key w
e2e_wait_for wire e2e_changed full-marks wire $(comforts_region $BALLS) 50 >/dev/null
e2e_key w
e2e_check "marks leave the OpenGL state as they found it, in wire frame too" \
  test "$(said "the marks changed the OpenGL state")" = 0
comforts_restart "$PROGRAM" "$RUNDIR"
e2e_check "full screen again after a restart" comforts_full_window
e2e_check "marks again after a restart" e2e_wait_for restarted e2e_same full-marks restarted \
  $(comforts_region $BALLS) 200
comforts_fullscreen_off
e2e_check "the window shows the picture" e2e_wait_for back e2e_lit back $(comforts_region $BALLS) 0.1
e2e_check "and keeps its textures and lists" says "textures and lists kept after the switch to 640 x 480"
e2e_check "none were ever lost" test "$(grep -c 'lost after' "$E2E_STDERR")" = 0
e2e_key F3
e2e_finish
