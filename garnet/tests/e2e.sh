#!/usr/bin/env bash
# End-to-end test of garnet: drives the real program under Xvfb with X key and
# mouse events through its screens (menu, editor, game, result), and checks
# screenshots, printed messages, the level file the editor writes and the
# exit status. Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

e2e_begin garnet 800 600
WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# Screen regions (window pixels).
MENU_NUEVA="298 98 160 30"
MENU_PICTURE="10 300 780 290"
EDITOR_TITLE="250 30 220 30"
EDITOR_BOARD="230 80 530 470"
FIELD="200 30 400 200"        # upper part of the grid on the game screen
LAUNCHER="360 410 80 80"
HUD="0 495 800 105"
PILLAR="160 120 40 250"       # front of the left pillar of the frame
FLOOR="300 470 200 20"
BUBBLES="230 40 340 140"      # level 1's board
FIELD_BELOW="240 280 320 160" # empty field under the burst level's board
SCORE="160 540 60 54"         # the three score digits
RESULT_TITLE="100 125 150 40"  # "Ganaste!", "Pasaste de Nivel!" and "Perdiste!"
RESULT_LEFT="50 125 45 40"     # only "Pasaste de Nivel!" starts this far left
RESULT_BUTTON="100 500 150 30"
RESULT_PANEL="420 530 360 60"  # black on a result screen, the key panel in a game

# Every scenario runs in its own copy of the runtime folder (the editor
# writes "nivel0.xml" there), with sound into nothing and, unless `keep` is
# given, nothing remembered from the scenario before (C's full screen is
# remembered).
SCENARIO=""
start() {
  SCENARIO=$1
  rm -rf "$WORK/run"
  cp -r "$RUNDIR" "$WORK/run"
  [ "${2:-}" = keep ] || rm -f "$XDG_CONFIG_HOME/glintara/settings"
  e2e_sound_dummy
}
launch() {
  e2e_launch "$PROGRAM" "$WORK/run" || return 1
  # Every screen sets its own video mode, and with it a new window: wait for
  # the caption, then for the menu to be drawn.
  timeout 20 xdotool search --sync --onlyvisible --name '^GLINTARA$' >/dev/null
  xdotool mousemove 400 300
  wait_lit menu $MENU_NUEVA
}
# wait_lit SHOT X Y W H: takes screenshots until the region is drawn.
wait_lit() { e2e_wait_for "$1" e2e_lit "$@"; }
# wait_dark SHOT X Y W H: takes screenshots until the region is blank.
wait_dark() { e2e_wait_for "$1" e2e_dark "$@"; }
# wait_output TEXT: until the program has printed TEXT.
wait_output() {
  local i
  for i in $(seq 80); do
    e2e_output_has "$1" && return 0
    sleep 0.25
  done
  return 1
}
exits_with() {
  local want=$1 got
  e2e_wait_exit 20
  got=$E2E_STATUS
  e2e_log "exit status $got"
  [ "$got" = "$want" ]
}
no_crash() { ! grep -q -E 'AddressSanitizer|runtime error|Segmentation' "$E2E_STDOUT"; }
keep_output() { cp "$E2E_STDOUT" "$E2E_OUT/$SCENARIO.out"; }
count_output() { grep -c -F -- "$1" "$E2E_STDOUT"; }
lacks_colour() { ! e2e_has_colour "$@"; }
# has_colours SHOT "X Y W H" "R G B"...: each colour is there.
has_colours() {
  local name=$1 region=$2 c
  shift 2
  for c in "$@"; do
    # shellcheck disable=SC2086
    e2e_has_colour "$name" $region $c 90 100 || return 1
  done
}
closes() { e2e_close "$(xdotool search --onlyvisible --name '^GLINTARA$' | head -n1)"; }
# Game screen checks. detail: spread of a region's colours (a texture shows
# detail, a lit flat face hardly any); mean: its mean brightness.
detail() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:standard_deviation]' info:
}
mean() { e2e_mean "$@"; }
textured() { awk -v d="$(detail "$@")" 'BEGIN { exit !(d > 0.01) }'; }
plain() { awk -v d="$(detail "$@")" 'BEGIN { exit !(d < 0.004) }'; }
# darker A B X Y W H [FACTOR]: region of A is darker than FACTOR (0.8) times B's.
darker() {
  local a b
  a=$(mean "$1" "$3" "$4" "$5" "$6")
  b=$(mean "$2" "$3" "$4" "$5" "$6")
  awk -v a="$a" -v b="$b" -v f="${7:-0.8}" 'BEGIN { exit !(a < b * f) }'
}
# coloured NAME X Y W H [T]: pixels with a channel above T (100).
coloured() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk -v t="${6:-100}" '$1 > t || $2 > t || $3 > t { c++ } END { print c + 0 }'
}
same() { ! e2e_changed "$@"; }
# result_shown SHOT: a result screen (its title, and black where the game's
# key panel would be).
result_shown() { e2e_lit "$1" $RESULT_TITLE && e2e_dark "$1" $RESULT_PANEL; }
# pixel NAME X Y: "R G B" of one pixel.
pixel() {
  convert "$E2E_OUT/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# ------------------------------------------------------- no window system
# One line on standard error with the cause and status 1; standard output
# keeps the menu's own line.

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
MENU_FAILS='^ERROR: No se puede iniciar el menu principal\.$'
nodisp=$(free_display)
without_window nowin-display "$nodisp"
e2e_check "no X server at DISPLAY: status 1" test "$NO_WINDOW_STATUS" = 1
e2e_check "no X server at DISPLAY: one line on standard error names it" \
  one_line "$E2E_OUT/nowin-display.err" "^garnet: cannot open a window: .*DISPLAY=$nodisp"
e2e_check "no X server at DISPLAY: the menu's own line on standard output" \
  one_line "$E2E_OUT/nowin-display.out" "$MENU_FAILS"
e2e_check "no X server at DISPLAY: no terminal junk" no_junk nowin-display
without_window nowin-unset
e2e_check "DISPLAY unset: status 1" test "$NO_WINDOW_STATUS" = 1
e2e_check "DISPLAY unset: one line on standard error says so" \
  one_line "$E2E_OUT/nowin-unset.err" "^garnet: cannot open a window: .*DISPLAY is not set"
e2e_check "DISPLAY unset: the menu's own line on standard output" \
  one_line "$E2E_OUT/nowin-unset.out" "$MENU_FAILS"
e2e_check "DISPLAY unset: no terminal junk" no_junk nowin-unset

# ---------------------------------------------------------------- editor
start editor
launch
e2e_check "menu: three items drawn" e2e_lit menu $MENU_NUEVA
e2e_check "menu: picture drawn" e2e_lit menu $MENU_PICTURE 0.05
xdotool mousemove 360 112
sleep 0.3
e2e_shot menu-hover
e2e_check "menu: hovered item turns green" e2e_has_colour menu-hover $MENU_NUEVA 0 255 0 40 30
e2e_check "menu: the other items stay white" lacks_colour menu-hover 268 158 160 30 0 255 0 40 5

e2e_click 300 172                               # "Editor de Niveles"
e2e_check "editor: screen drawn" wait_lit editor $EDITOR_TITLE
e2e_check "editor: board picture drawn" e2e_lit editor $EDITOR_BOARD 0.05
e2e_check "editor: prints the eight row positions" \
  bash -c "grep -q '^697-80\$' '$E2E_STDOUT' && grep -q '^697-458\$' '$E2E_STDOUT' && [ \$(grep -c '^697-' '$E2E_STDOUT') -eq 8 ]"
e2e_click 30 180                                # "Verde"
e2e_click 289 129                               # (0, 0)
e2e_click 337 104                               # (0, 1)
e2e_click 385 129                               # (0, 2)
e2e_click 30 120                                # "Rojo"
e2e_click 289 183                               # (1, 0)
e2e_click 313 170                               # border of (1, 0) and (1, 1): both toggle
e2e_shot editor-painted
e2e_check "editor: painted places show their bubbles" e2e_has_colour editor-painted 265 105 48 48 0 255 0 90 60
e2e_check "editor: the red pick shows in red" e2e_has_colour editor-painted 20 108 60 30 255 0 0 40 10
e2e_check "editor: the shared border emptied (1, 0) and filled (1, 1)" \
  e2e_has_colour editor-painted 313 134 48 48 255 0 0 90 60
e2e_click 600 560                               # "Guardar y Salir"
e2e_check "editor: prints Saving result: 1" wait_output "Saving result: 1"
f="$WORK/run/nivel0.xml"
e2e_check "editor: nivel0.xml holds the painted places" \
  bash -c "grep -q 'mapax=\"0\" mapay=\"0\" color=\"2\"' '$f' && grep -q 'mapax=\"0\" mapay=\"2\" color=\"2\"' '$f' && grep -q 'mapax=\"1\" mapay=\"1\" color=\"0\"' '$f' && grep -q 'mapax=\"1\" mapay=\"0\" color=\"-1\"' '$f'"
e2e_check "editor: the file has 88 nodes" bash -c "[ \$(grep -c '<Node ' '$f') -eq 88 ]"
e2e_check "editor: no temporary file left" bash -c "! ls '$WORK/run' | grep -q tmp"
e2e_check "game: level 0 drawn with the painted greens" wait_lit level0 $FIELD
e2e_check "game: level 0 shows green" e2e_has_colour level0 $FIELD 0 255 0 90 100
e2e_check "game: level 0 shows no level-1 blue" lacks_colour level0 $FIELD 0 0 255 60 100
e2e_check "game: launcher and HUD drawn" e2e_lit level0 $LAUNCHER
e2e_key g
e2e_check "result: the editor's level ends with Ganaste!" wait_lit won0 $RESULT_TITLE
e2e_check "result: not the next-level title" e2e_dark won0 $RESULT_LEFT
e2e_check "result: button drawn" e2e_lit won0 $RESULT_BUTTON
e2e_click 400 300                               # outside the button: stays
sleep 0.5
e2e_shot won0-after-miss
e2e_check "result: a click outside the button does nothing" e2e_lit won0-after-miss $RESULT_TITLE
e2e_click 150 515                               # "<= Menu"
e2e_check "menu again after the editor's level" wait_lit menu2 $MENU_NUEVA
e2e_click 380 225                               # "Salir"
e2e_check "Salir ends with status 0" exits_with 0
e2e_check "editor run: no crash" no_crash
keep_output

# ---------------------------------------------------------------- new game
start game
launch
e2e_click 350 112                               # "Nueva Partida"
e2e_check "game: level 1 drawn" wait_lit level1 $FIELD
e2e_check "game: level 1 has its red, blue and green" has_colours level1 "$FIELD" "255 0 0" "0 0 255" "0 255 0"
e2e_check "game: HUD strip drawn" e2e_lit level1 $HUD
e2e_key Left Left
sleep 0.3
e2e_shot aimed
e2e_check "game: Left turns the aim line" e2e_changed level1 aimed $LAUNCHER 20
e2e_key Up
sleep 3
e2e_shot fired
e2e_check "game: the shot flew and landed on the board" e2e_changed aimed fired 200 30 400 400 200
e2e_key g
e2e_check "result: a won level says Pasaste de Nivel!" wait_lit passed $RESULT_LEFT
e2e_check "result: picture drawn" e2e_lit passed 480 80 280 400 0.05
e2e_click 150 515                               # "Sig. Nivel =>"
e2e_check "game: level 2 drawn" wait_lit level2 $FIELD
e2e_check "game: level 2 is another board" e2e_changed level1 level2 $FIELD 500
e2e_check "game: level 2's new context has its textures" textured level2 $PILLAR
e2e_check "game: HUD shows level 2" e2e_changed level1 level2 120 495 30 51 50
e2e_key c                                       # full screen: the level restarts
sleep 1.5
e2e_check "game: still drawn after the full-screen toggle" wait_lit fullscreen $FIELD
e2e_check "game: the full-screen context has its textures too" textured fullscreen $PILLAR
e2e_check "game: and its HUD (the next bubble aside)" \
  bash -c "! e2e_changed level2 fullscreen 0 495 240 105 200 && ! e2e_changed level2 fullscreen 330 495 470 105 200"
e2e_key q
e2e_check "q on the game screen ends with status 0" exits_with 0
e2e_check "game run: no crash" no_crash
keep_output

# ------------------------------------------- q on the result screen, window close
start back
launch
e2e_click 350 112
wait_lit level1b $FIELD >/dev/null
e2e_key g
wait_lit passed-b $RESULT_LEFT >/dev/null
e2e_key q
e2e_check "result: q goes back to the menu" wait_lit menu-b $MENU_NUEVA
e2e_check "result: q does not end the program" e2e_alive
e2e_click 350 112
e2e_check "game: a new game after that is level 1 again" wait_lit level1-again $FIELD
sleep 0.5
e2e_shot level1-again
e2e_check "game: level 1 board, no level 2 colours" lacks_colour level1-again $FIELD 255 0 255 60 100
closes
e2e_check "closing the game window ends with status 0" exits_with 0
e2e_check "back run: no crash" no_crash
keep_output

# ------------------------------------------------------ leaving the menu
for way in Escape q close; do
  start "menu-$way"
  launch
  if [ "$way" = close ]; then closes; else e2e_key "$way"; fi
  e2e_check "menu: $way ends with status 0" exits_with 0
  keep_output
done

# -------------------------- editor left with q, and a save that cannot be written
start editor-fails
rm -f "$WORK/run/nivel0.xml"
mkdir "$WORK/run/nivel0.xml"                    # a folder in the way of the file
launch
e2e_click 300 172
wait_lit editor-q $EDITOR_TITLE >/dev/null
e2e_click 289 129
e2e_key q
e2e_check "editor: a failed save prints Saving result: 0" wait_output "Saving result: 0"
e2e_check "editor: then the level cannot be read" wait_output "ERROR: No se puede leer el XML."
sleep 1.5
e2e_check "editor: the release of q does not quit the game that follows" e2e_alive
e2e_shot level0-empty
e2e_check "game: an empty level draws the launcher" e2e_lit level0-empty $LAUNCHER
e2e_key Up
e2e_check "game: the first landing on an empty grid wins" wait_lit won-empty $RESULT_TITLE
e2e_key q
wait_lit menu-f $MENU_NUEVA >/dev/null
e2e_key q
e2e_check "editor-fails run ends with status 0" exits_with 0
e2e_check "editor-fails run: no crash" no_crash
keep_output

# ------------------------------------------------------ a lost level
# The straight shot first meets (9, 4) from its right; the place beside it,
# (9, 5), is taken and there is no row below: the level is lost.
start lose
cat >"$WORK/run/nivel1.xml" <<'XML'
<?xml version="1.0"?>
<Profile>
	<Nodes>
		<Node cn="true" />
		<Node mapax="9" mapay="4" color="1" />
		<Node mapax="9" mapay="5" color="3" />
	</Nodes>
</Profile>
XML
launch
e2e_click 350 112
# The menu's picture lights the launcher's place too: wait until the menu's
# items are gone.
e2e_wait_for lose-level1 eval 'e2e_lit lose-level1 $LAUNCHER && e2e_dark lose-level1 $MENU_NUEVA'
e2e_key Up
e2e_check "lost level: Perdiste! is shown" e2e_wait_for lost result_shown lost
e2e_check "lost level: not the next-level title" e2e_dark lost $RESULT_LEFT
e2e_check "lost level: its picture is drawn" e2e_lit lost 480 80 280 400 0.05
e2e_click 150 515                               # "<= Menu"
e2e_check "lost level: back to the menu" wait_lit menu-lost $MENU_NUEVA
e2e_key q
e2e_check "lose run ends with status 0" exits_with 0
e2e_check "lose run: no crash" no_crash
keep_output

# ------------------------------------------------------ missing files
start missing
rm -f "$WORK/run/nivel1.xml" "$WORK/run/extra/Menu.png" "$WORK/run/extra/gano.png"
printf '<Profile><Nodes><Node cn="true" /><Node mapax="1"' > "$WORK/run/nivel2.xml"
launch
e2e_check "missing picture: menu message" wait_output "PROBLEMAS CON LA IMAGEN!!!"
e2e_check "missing picture: menu still drawn" e2e_lit menu $MENU_NUEVA
e2e_click 350 112
e2e_check "missing level: message" wait_output "ERROR: No se puede leer el XML."
sleep 1
e2e_check "missing level: game screen drawn" wait_lit missing-level1 $LAUNCHER
e2e_key Up
e2e_check "missing level: the first landing wins" wait_lit missing-passed $RESULT_LEFT
e2e_click 150 515
sleep 1.5
e2e_check "malformed level: message again" bash -c "[ \$(grep -c -F 'ERROR: No se puede leer el XML.' '$E2E_STDOUT') -ge 2 ]"
e2e_check "malformed level: game screen drawn" wait_lit missing-level2 $LAUNCHER
e2e_key q
e2e_check "missing files run ends with status 0" exits_with 0
e2e_check "missing files run: no crash" no_crash
keep_output

# ------------------------------------------------ the 3-D scene's switches
start scene
launch
e2e_click 350 112
wait_lit scene-start $FIELD >/dev/null
sleep 1
e2e_shot scene-start
e2e_check "scene: frame textured" textured scene-start $PILLAR
e2e_check "scene: HUD strip drawn" e2e_lit scene-start $HUD 0.05
e2e_check "scene: HUD shows its labels" has_colours scene-start "0 495 400 105" "244 228 234"
e2e_check "scene: launcher base in the next bubble's colour" \
  e2e_has_colour scene-start 360 470 80 24 $(pixel scene-start 272 519) 60 30
e2e_key t
sleep 0.5
e2e_shot scene-untextured
e2e_check "scene: t leaves the frame untextured" plain scene-untextured $PILLAR
e2e_check "scene: t leaves the HUD textured" same scene-start scene-untextured $HUD 200
e2e_key t
sleep 0.5
e2e_shot scene-textured-again
e2e_check "scene: t again brings the textures back" same scene-start scene-textured-again 0 0 800 600 200
e2e_key w
e2e_check "scene: w draws the bubbles as wire frame" \
  e2e_wait_for scene-wire darker scene-wire scene-start $BUBBLES 0.8
e2e_check "scene: the HUD strip stays filled in wire frame" same scene-start scene-wire $HUD 200
e2e_key w f
e2e_check "scene: f shades the bubbles flat" \
  e2e_wait_for scene-flat e2e_changed scene-start scene-flat $BUBBLES 20
e2e_key f 2
sleep 0.5
e2e_shot scene-light2
e2e_check "scene: light 2 is red: no lit green left" lacks_colour scene-light2 $BUBBLES 0 255 0 90 20
e2e_check "scene: light 2 keeps the reds lit" e2e_has_colour scene-light2 $BUBBLES 255 0 0 90 500
e2e_key 3
sleep 0.5
e2e_shot scene-light3
e2e_check "scene: light 3 from above lights the floor" darker scene-start scene-light3 $FLOOR 0.6
e2e_check "scene: light 3 keeps the greens" e2e_has_colour scene-light3 $BUBBLES 0 255 0 90 200
e2e_key 4
sleep 0.5
e2e_shot scene-light4
e2e_check "scene: light 4 from below darkens the board" darker scene-light4 scene-start $BUBBLES 0.8
e2e_check "scene: light 4 differs from light 2" e2e_changed scene-light2 scene-light4 $BUBBLES 500
e2e_key 1
sleep 0.5
e2e_shot scene-light1
e2e_check "scene: light 1 is the start light" same scene-start scene-light1 0 0 800 600 200
xdotool mousemove --window "$E2E_WIN" 400 300 mousedown 3
sleep 0.1
for x in 380 360 340 320; do xdotool mousemove --window "$E2E_WIN" $x 300; sleep 0.1; done
xdotool mouseup 3
sleep 0.5
e2e_shot scene-orbit
e2e_check "scene: a right drag turns the camera" e2e_changed scene-start scene-orbit $FIELD 2000
e2e_check "scene: the HUD stays put" same scene-start scene-orbit $HUD 200
e2e_click 400 300 4
e2e_click 400 300 4
sleep 0.5
e2e_shot scene-zoom
e2e_check "scene: the wheel moves the camera" e2e_changed scene-orbit scene-zoom $FIELD 2000
e2e_key q
e2e_check "scene run ends with status 0" exits_with 0
e2e_check "scene run: no crash" no_crash
keep_output

# ------------------------------------------------------- a burst's particles
# Straight up, a shot of any colour but cyan lands beside a bubble of its
# own colour that has a partner: the group bursts. A cyan shot restarts the
# level (two full-screen toggles) with a new colour, a second later.
start burst
cp "$HERE/fixtures/estallido.xml" "$WORK/run/nivel1.xml"
e2e_sound_capture "$E2E_OUT/sound.raw"
launch
e2e_click 350 112
wait_lit burst-start $FIELD >/dev/null
sleep 1
burst=""
for attempt in 1 2 3 4 5 6; do
  e2e_shot burst-before
  e2e_sound_mark
  xdotool key Up
  # The particles live a fraction of a second: grab frames fast, look later.
  for i in $(seq 150); do xwd -root -silent >"$WORK/frame$i.xwd"; sleep 0.01; done
  e2e_shot burst-after
  if e2e_changed burst-before burst-after $SCORE 20; then
    for i in $(seq 150); do
      convert "$WORK/frame$i.xwd" "$E2E_OUT/burst-frame.png"
      # Lit with the floor's normal, which the default light meets edge-on,
      # the particles show only the ambient fifth of their colour.
      if [ "$(coloured burst-frame $FIELD_BELOW 25)" -gt 4000 ]; then
        cp "$E2E_OUT/burst-frame.png" "$E2E_OUT/burst-particles.png"
        burst=yes
        break
      fi
    done
    break
  fi
  e2e_log "attempt $attempt: no burst (a cyan shot); restarting the level"
  sleep 1.1
  e2e_key c
  sleep 1.5
  e2e_key c
  sleep 1.5
done
rm -f "$WORK"/frame*.xwd
e2e_check "burst: a group burst and scored" e2e_changed burst-start burst-after $SCORE 20
e2e_check "burst: particles fly across the field" [ -n "$burst" ]
e2e_check "burst: the top row stays, the level goes on" e2e_lit burst-after 200 30 400 40
e2e_check "sound: the shot that burst is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
e2e_key F2
e2e_check "sound: F2 turns it off, remembered" e2e_until e2e_sound_setting_is sound off
e2e_sound_mark
e2e_key Up
e2e_check "sound: a shot after F2 is silent" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 800
e2e_key q
e2e_check "burst run ends with status 0" exits_with 0
e2e_check "burst run: no crash" no_crash
keep_output

# ----------------------------------------- missing and damaged scene files
# Sound was turned off in the burst run: this run starts silent.
start scene-files keep
e2e_sound_capture "$E2E_OUT/sound-off.raw"
rm -f "$WORK/run/extra/parte2.jpg"
printf 'not a picture' > "$WORK/run/extra/nivel.png"
head -c 300 "$WORK/run/extra/base.3ds" > "$WORK/run/extra/base.3ds.part"
mv "$WORK/run/extra/base.3ds.part" "$WORK/run/extra/base.3ds"
convert "$RUNDIR/extra/puntos.png" -colors 64 -type Palette "PNG8:$WORK/run/extra/puntos.png"
launch
e2e_click 350 112
e2e_check "scene files: the missing picture is named" wait_output "extra/parte2.jpg"
e2e_check "scene files: the damaged picture is named" e2e_output_has "extra/nivel.png"
e2e_check "scene files: a paletted picture gets the old warning" \
  e2e_output_has "warning: the image is not truecolor..  this will probably break"
sleep 1
e2e_check "scene files: the game screen is drawn" wait_lit scene-files $FIELD
e2e_check "scene files: the pillar fronts are plain" plain scene-files $PILLAR
e2e_check "scene files: the paletted score label still shows" same scene-start scene-files 40 545 110 45 300
e2e_key Up
sleep 2
e2e_check "scene files: play goes on" e2e_alive
rm -f "$WORK/run/extra/base.3ds"
e2e_key c
e2e_check "scene files: a missing model is named at the next start" \
  bash -c "for i in \$(seq 40); do [ \$(grep -c -F 'extra/base.3ds' '$E2E_STDOUT') -ge 2 ] && exit 0; sleep 0.25; done; exit 1"
sleep 1
e2e_check "scene files: still drawn without the model" wait_lit scene-files-nomodel $FIELD
e2e_check "sound: off since the burst run, the device left alone" e2e_sound_nothing_captured
e2e_key q
e2e_check "scene files run ends with status 0" exits_with 0
e2e_check "scene files run: no crash" no_crash
keep_output

# ------------------------------------- the family's keys on a larger screen
# F3 marks, Home, F1 help and F11 full screen on a 16:10 screen (the 4:3
# picture gets bars at its sides); the marks and full screen remembered over
# a restart, where clicks in the scaled editor land on the places drawn.
# Both runs are --mute: nothing may reach the sound device.
kill "$E2E_XVFB" 2>/dev/null
wait "$E2E_XVFB" 2>/dev/null
SCENARIO=comforts
start comforts
GLINTARA_E2E_OUT="$E2E_OUT" comforts_begin garnet 800 600 1152 720
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
e2e_sound_capture "$E2E_OUT/mute.raw"
# shellcheck disable=SC2046
comforts_wait_lit() { local n=$1; shift; e2e_wait_for "$n" e2e_lit "$n" $(comforts_region "$@"); }
comforts_launch "$PROGRAM" "$WORK/run" --mute
comforts_wait_lit c-menu $MENU_NUEVA >/dev/null
comforts_click_picture 350 112
e2e_check "comforts: the game is drawn" comforts_wait_lit c-level1 $FIELD
sleep 0.5
comforts_check_marks $BUBBLES 300
e2e_key F3                                      # marks on, for the restart
e2e_shot c-home-before
xdotool mousemove 400 300 mousedown 3
for x in 380 360 340 320; do xdotool mousemove $x 300; sleep 0.05; done
xdotool mouseup 3
# shellcheck disable=SC2046
e2e_check "comforts: a right drag turns the camera" \
  e2e_wait_for c-dragged e2e_changed c-home-before c-dragged $(comforts_region $FIELD) 2000
e2e_key Home
# shellcheck disable=SC2046
e2e_check "comforts: Home puts the picture back as before the drag" \
  e2e_wait_for c-home e2e_same c-home-before c-home $(comforts_region 0 0 800 600) 50
# A slow shot flies while the help shows; Left pressed behind the help must
# not turn the aim.
e2e_key KP_Subtract KP_Subtract KP_Subtract Up
sleep 2
comforts_check_help "pantalla" e2e_key Left
# shellcheck disable=SC2046
e2e_check "comforts: keys pressed behind the help did not reach the game" \
  e2e_same help-before help-closed $(comforts_region $LAUNCHER) 20
comforts_fullscreen_on
e2e_key q
e2e_check "comforts: q ends with status 0" exits_with 0
e2e_check "comforts: --mute opens no sound device" e2e_sound_nothing_captured
e2e_check "comforts: --mute leaves the sound setting alone" test -z "$(e2e_setting sound)"

comforts_restart "$PROGRAM" "$WORK/run" --mute
e2e_check "comforts: full screen after a restart" test "$COMFORTS_FULL" = 1
comforts_wait_lit c-menu-full $MENU_NUEVA >/dev/null
comforts_click_picture 300 172                  # "Editor de Niveles"
e2e_check "comforts: a click in the scaled menu opens the editor" comforts_wait_lit c-editor $EDITOR_TITLE
comforts_click_picture 30 180                   # "Verde"
comforts_click_picture 289 129                  # (0, 0)
e2e_shot c-editor-full
# shellcheck disable=SC2046
e2e_check "comforts: the click fills the place drawn under it" \
  e2e_has_colour c-editor-full $(comforts_region 265 105 48 48) 0 255 0 90 60
# shellcheck disable=SC2046
e2e_check "comforts: marks remembered: the bubble is marked" \
  e2e_has_colour c-editor-full $(comforts_region 277 117 24 24) 255 255 255 30 20
# shellcheck disable=SC2046
e2e_check "comforts: the palette is marked" \
  e2e_has_colour c-editor-full $(comforts_region 0 110 22 180) 255 255 255 30 60
comforts_fullscreen_off
comforts_click_picture 337 104                  # (0, 1)
e2e_shot c-editor-window
# shellcheck disable=SC2046
e2e_check "comforts: back in the window, a click fills its place" \
  e2e_has_colour c-editor-window $(comforts_region 313 80 48 48) 0 255 0 90 60
e2e_key q
e2e_check "comforts: the editor's level is saved" wait_output "Saving result: 1"
e2e_check "comforts: and played" comforts_wait_lit c-level0 $LAUNCHER
e2e_key q
e2e_check "comforts run ends with status 0" exits_with 0
e2e_check "comforts run: no crash" no_crash
keep_output

e2e_finish
