#!/usr/bin/env bash
# amber end to end: the real program under Xvfb, driven by X key and mouse
# events, checked on its standard output (the board's trace, line by line),
# its standard error, screenshots, the sound it mixes (SDL's disk driver) and
# its exit status.
# Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

e2e_begin amber 1024 768
WORK=$(mktemp -d /tmp/amber-e2e.XXXXXX)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# Screen regions (window pixels, origin top left).
HUD="0 0 230 70"
WHEELS="496 552 32 20"        # the top wheel, above the launcher bubble
SKY="20 120 190 200"          # left of the board
BOARD="240 57 518 600"        # inside and on the frame
TOP_ROWS="280 95 440 120"     # rows 0 and 1
FRAME_LEFT="240 100 40 500"
SKY_MIDDLE="280 150 440 230"  # the sky inside the board, under the top rows

# Each scenario plays in its own copy of the runtime folder. The program's
# standard error goes to its own file, apart from standard output.
start() {
  SCENARIO=$1
  rm -rf "$WORK/run" "$WORK/stderr"
  cp -r "$RUNDIR" "$WORK/run"
  printf '#!/bin/sh\nexec "%s" "$@" 2>"%s"\n' "$PROGRAM" "$WORK/stderr" > "$WORK/lanzar"
  chmod +x "$WORK/lanzar"
}
launch() {
  e2e_launch "$WORK/lanzar" "$WORK/run" "$@" || { E2E_FAIL=$((E2E_FAIL + 1)); return 1; }
  e2e_wait_for start e2e_lit start $BOARD 0.05
}
# wait_output TEXT: until standard output holds the line TEXT.
wait_output() {
  local i
  for i in $(seq 120); do
    grep -q -x -F -- "$1" "$E2E_STDOUT" && return 0
    sleep 0.25
  done
  return 1
}
# The board's lines: standard output without the wheel model's dump and the
# zoom lines.
trace() {
  grep -v -E '^(ChunkID|ChunkLength|Number of|Vertices list|Polygon point|Face flags|Mapping list|Zoom Y =)' \
    "$E2E_STDOUT"
}
# trace_is FILE: the trace is exactly the lines of FILE.
trace_is() { diff <(trace) "$1" >"$WORK/diff" || { cat "$WORK/diff"; return 1; }; }
# Standard error without the notice SDL's disk audio driver prints.
stderr_is() { diff <(e2e_sound_said "$WORK/stderr") "$1" >"$WORK/diff" || { cat "$WORK/diff"; return 1; }; }
exits_with() {
  e2e_wait_exit 30
  e2e_log "exit status $E2E_STATUS"
  [ "$E2E_STATUS" = "$1" ]
}
keep_output() {
  cp "$E2E_STDOUT" "$E2E_OUT/$SCENARIO.out"
  cp "$WORK/stderr" "$E2E_OUT/$SCENARIO.err" 2>/dev/null
}
lacks_colour() { ! e2e_has_colour "$@"; }
no_crash() { ! grep -q -E 'AddressSanitizer|runtime error|Segmentation' "$WORK/stderr" "$E2E_STDOUT"; }
# means A B X Y W H: the mean brightness of the region in A and in B.
means() { echo "$(e2e_mean "$1" "$3" "$4" "$5" "$6") $(e2e_mean "$2" "$3" "$4" "$5" "$6")"; }
# darker A B X Y W H [FACTOR]: A's region is darker than FACTOR times B's.
darker() {
  means "$@" | awk -v f="${7:-0.5}" '{ exit !($1 < $2 * f) }'
}
# mean_differs A B X Y W H DELTA: the regions' means differ by more than DELTA.
mean_differs() {
  means "$@" | awk -v d="$7" '{ x = $1 - $2; if (x < 0) x = -x; exit !(x > d) }'
}
# pixels_apart A B X Y W H FUZZ: how many pixels of the region differ by more
# than FUZZ. Fails (saying why on standard error) when the pictures cannot be
# compared: a missing or damaged picture is no evidence of either answer.
pixels_apart() {
  local n
  convert "$E2E_OUT/$1.png" -crop "${5}x${6}+${3}+${4}" +repage "$WORK/a.png" &&
    convert "$E2E_OUT/$2.png" -crop "${5}x${6}+${3}+${4}" +repage "$WORK/b.png" ||
    { e2e_log "cannot crop $1 or $2" >&2; return 1; }
  n=$(compare -metric AE -fuzz "$7" "$WORK/a.png" "$WORK/b.png" null: 2>&1 >/dev/null)
  n=${n%% *}
  [[ $n =~ ^[0-9.]+(e[+]?[0-9]+)?$ ]] || { e2e_log "cannot compare $1 and $2: $n" >&2; return 1; }
  [ "$(identify -format '%wx%h\n' "$WORK/a.png" "$WORK/b.png" | uniq | wc -l)" = 1 ] ||
    { e2e_log "cannot compare $1 and $2: they differ in size" >&2; return 1; }
  echo "$n"
}
# differs A B X Y W H FUZZ MIN: at least MIN pixels differ by more than FUZZ.
differs() {
  local n
  n=$(pixels_apart "$@") && awk -v n="$n" -v m="$8" 'BEGIN { exit !(n + 0 >= m) }'
}
# same_within A B X Y W H FUZZ MAX: fewer than MAX pixels differ by more than FUZZ.
same_within() {
  local n
  n=$(pixels_apart "$@") && awk -v n="$n" -v m="$8" 'BEGIN { exit !(n + 0 < m) }'
}
# A comparison with a picture that is not there proves nothing either way.
uncomparable_fails() {
  ! e2e_same "$1" no-such-shot $HUD && ! e2e_changed "$1" no-such-shot $HUD &&
    ! same_within "$1" no-such-shot $HUD 8% 40 && ! differs "$1" no-such-shot $HUD 8% 40
}
# some_sparks NAME...: one of the pictures shows sparks over the sky.
some_sparks() {
  local n
  for n in "$@"; do differs "$n" level1 $SKY_MIDDLE 8% 200 && return 0; done
  return 1
}
# fire LINE: Up until the program prints LINE (a loaded machine may swallow
# a press; Up while the shot flies does nothing).
fire() {
  local want=$1 k
  for k in 1 2 3; do
    e2e_key Up
    wait_output "$want" && return 0
  done
  return 1
}

climb() {
  local r
  for r in 8 7 6 5 4 3 2 1; do echo "Cambiando bola a celda ($r,4)"; done
}

# ------------------------------------------------- no window can be opened
# Started where no X server answers, or with no DISPLAY at all (and no SDL
# driver chosen): the game's own line on standard output, the cause in one
# line on standard error, status 1, and nothing written to the terminal.
no_window() {
  local want=$1
  shift
  (cd "$RUNDIR" && timeout 60 env -u SDL_VIDEODRIVER "$@" "$PROGRAM" \
    >"$WORK/nw.out" 2>"$WORK/nw.err")
  local status=$?
  cp "$WORK/nw.out" "$E2E_OUT/no-window.out"
  cp "$WORK/nw.err" "$E2E_OUT/no-window.err"
  e2e_log "exit status $status"
  [ "$status" = 1 ] || return 1
  [ "$(cat "$WORK/nw.out")" = "Unable to init SDL: No available video device" ] || return 1
  [ "$(wc -l <"$WORK/nw.err")" = 1 ] && grep -q -x -F -- "$want" "$WORK/nw.err"
}
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
e2e_check "no X server: one line on standard error, status 1" no_window \
  "amber: cannot open a window: No available video device (no X server answers at DISPLAY=:$free)" \
  DISPLAY=":$free"
e2e_check "no DISPLAY: one line on standard error, status 1" no_window \
  "amber: cannot open a window: No available video device (DISPLAY is not set: start the game from a desktop session)" \
  -u DISPLAY

# ------------------------------------------------- a map file written here
# Level 0: a red at (0, 3) and a red launcher bubble (the map puts it at
# (9, 4)): straight up, the shot reaches the ceiling beside it and the pair
# bursts; the top row is empty, level 1 follows. Level 1 lays greens at
# (0, 3) and (0, 5) over level 0: the red shot stops under them, nothing
# bursts, it slides up-right into (0, 4). Level 2 fills the top row.
MAPAS=$(cat <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<Mapas>
  <Mapa><Lineas>
    <Linea><Columnas><Columna/><Columna/><Columna/><Columna color="rojo"/></Columnas></Linea>
    <Linea><Columnas/></Linea><Linea><Columnas/></Linea><Linea><Columnas/></Linea>
    <Linea><Columnas/></Linea><Linea><Columnas/></Linea><Linea><Columnas/></Linea>
    <Linea><Columnas/></Linea><Linea><Columnas/></Linea>
    <Linea><Columnas><Columna/><Columna/><Columna/><Columna/><Columna color="rojo"/></Columnas></Linea>
  </Lineas></Mapa>
  <Mapa><Lineas>
    <Linea><Columnas><Columna/><Columna/><Columna/><Columna color="verde"/><Columna/><Columna color="verde"/></Columnas></Linea>
  </Lineas></Mapa>
  <Mapa><Lineas>
    <Linea><Columnas><Columna color="azul"/><Columna color="azul"/><Columna color="azul"/>
      <Columna color="azul"/><Columna color="azul"/><Columna color="azul"/><Columna color="azul"/>
      <Columna color="azul"/></Columnas></Linea>
  </Lineas></Mapa>
</Mapas>
XML
)
start juego
echo "$MAPAS" > "$WORK/run/data/mapas.xml"
# What the game plays goes to a file, as a sound card would hear it.
e2e_sound_capture "$E2E_OUT/sonido.raw"
launch
e2e_shot start
e2e_check "start: the sky is drawn around the board" e2e_lit start $SKY 0.15
e2e_check "start: the HUD's green text" e2e_has_colour start $HUD 0 255 0 90 40
e2e_check "a missing picture is neither the same nor changed" uncomparable_fails start
e2e_check "start: the wheel model was read (its dump on standard output)" \
  bash -c "grep -q '^Number of vertices: ' '$E2E_STDOUT'"
# The model has no colour of its own: the wheels take the last bubble's,
# the red one the map put into the launcher.
e2e_check "start: the wheels in the launcher bubble's red" \
  e2e_has_colour start $WHEELS 220 0 0 70 60

e2e_sound_mark
e2e_check "level 0: a straight shot bursts the pair" fire "recursion: 0, 5"
e2e_shots burst 4 0.05
e2e_check "level 0: the shot and the burst are heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
{
  climb
  echo "Cambiando bola a celda (0,4)"
  echo "deteniendo bola en 0,4"
  echo "Explotando burbuja (0, 4)"
  echo "recursion: 0, 3"
  echo "Explotando burbuja (0, 3)"
  echo "recursion: 0, 2"
  echo "recursion: 0, 4"
  echo "recursion: 0, 5"
} > "$WORK/traza0"
e2e_check "level 0: its trace, line by line" trace_is "$WORK/traza0"
e2e_check "level 1: its greens are drawn" \
  e2e_wait_for level1 e2e_has_colour level1 $TOP_ROWS 0 200 0 90 100
e2e_check "level 1: the HUD changed (level 1, 12 points)" e2e_changed start level1 $HUD 40
# Once the sparks are gone the sky under the top rows is as it was before
# the shot; while they fly, it is not.
e2e_check "burst: no sparks before the shot" same_within start level1 $SKY_MIDDLE 8% 200
e2e_check "burst: sparks fly over the board" some_sparks burst-1 burst-2 burst-3 burst-4

# F2: the next shot and its stop are not heard, and the choice is kept.
e2e_key F2
e2e_sound_mark
e2e_check "level 1: a straight shot slides up" \
  fire "Moviendo bola a casillero sup derecho porque hay lugar."
wait_output "no hubo explosiones"
sleep 0.5
{
  cat "$WORK/traza0"
  climb
  echo "colision"
  echo "deteniendo bola en 1,4"
  echo "no hubo explosiones"
  echo "Moviendo bola a casillero sup derecho porque hay lugar."
  echo "deteniendo bola en 0,4"
  echo "no hubo explosiones"
} > "$WORK/traza1"
e2e_check "level 1: its trace, line by line" trace_is "$WORK/traza1"
e2e_shot level1-after
e2e_check "level 1: a slide scores nothing (the HUD is unchanged)" e2e_same level1 level1-after $HUD 40
e2e_check "F2: the shot after it is not heard" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 500
e2e_check "F2: sound off is remembered" e2e_sound_setting_is sound off

# Render switches: textures off (the sky box turns plain white), wire frame
# (the sky is only outlines, the HUD stays readable).
e2e_key t
e2e_check "t: the sky box is drawn untextured" e2e_wait_for untextured e2e_lit untextured $SKY 0.9
e2e_key t w
e2e_check "w: wire frame leaves the sky dark" e2e_wait_for wire darker wire level1-after $SKY 0.3
# Its glyphs stay filled: their outlines alone would light some 60 pixels.
e2e_check "w: the HUD text stays filled" e2e_has_colour wire $HUD 0 255 0 90 800
e2e_key w

# Lights: both lights' ambient light saturates the bubbles; with light 1
# off the scene is darker, flat shading shows, and 3 turns the rig.
e2e_key 1
e2e_check "1: light 1 off darkens the frame" \
  e2e_wait_for light1-off darker light1-off level1-after $FRAME_LEFT 0.95
e2e_key r
e2e_check "r: flat shading changes the bubbles" \
  e2e_wait_for flat differs light1-off flat $TOP_ROWS 2% 300
e2e_key r 3
sleep 0.3
e2e_shot turning-a
e2e_check "3: the turning lights change the frame's shading" \
  e2e_wait_for turning-b mean_differs turning-a turning-b $FRAME_LEFT 0.01
e2e_key 3 1
e2e_check "1 again: light 1 lights the frame again" \
  e2e_wait_for lights-back darker turning-b lights-back $FRAME_LEFT 0.95

# Camera: a right drag orbits, a left drag zooms (and prints its lines).
e2e_shot before-orbit
e2e_drag 3 512 384 400 300
e2e_check "right drag: the camera orbits" \
  e2e_wait_for orbit e2e_changed before-orbit orbit $BOARD 5000
e2e_check "right drag: the HUD text stays" e2e_has_colour orbit $HUD 0 255 0 90 40
e2e_drag 1 512 300 512 360
e2e_check "left drag: the camera zooms" e2e_wait_for zoom e2e_changed orbit zoom $BOARD 5000
e2e_check "left drag: the zoom lines" \
  bash -c "grep -q -E '^Zoom Y =, direncia coordenadas=[0-9.e+-]+\$' '$E2E_STDOUT'"

e2e_key q
e2e_check "q: status 0" exits_with 0
e2e_check "q: Saliendo... is the last line" bash -c "[ \"\$(tail -n1 '$E2E_STDOUT')\" = 'Saliendo...' ]"
: > "$WORK/vacio"
e2e_check "nothing on standard error" stderr_is "$WORK/vacio"
e2e_check "no crash" no_crash
keep_output

# ------------------------------------------------- no map file
# One line on standard error; the empty board is not cleared in every frame
# (the HUD stays at level 0); closing the window quits.
start sin-mapas
rm "$WORK/run/data/mapas.xml"
e2e_sound_capture "$E2E_OUT/sonido-apagado.raw"
launch
sleep 0.5
e2e_shot sin-mapas-a
sleep 1
e2e_shot sin-mapas-b
e2e_check "no map file: the HUD stays at level 0" e2e_same start sin-mapas-a $HUD 40
e2e_check "no map file: and stays there" e2e_same sin-mapas-a sin-mapas-b $HUD 40
echo 'No se pueden leer los mapas de "data/mapas.xml": File was not found' > "$WORK/esperado"
e2e_check "no map file: one line on standard error naming it" stderr_is "$WORK/esperado"
# Sound off since the last game: a shot plays nothing, the device stays shut
# until F2 turns sound on again.
e2e_key Up
wait_output "deteniendo bola en 0,4"
e2e_check "sound off from the last game: nothing is played" e2e_sound_nothing_captured
e2e_key F2
e2e_check "F2 turns it on again" e2e_until e2e_sound_setting_is sound on
e2e_check "and the game plays into the sound device" e2e_until test "$(e2e_sound_size)" -gt 0
e2e_close "$(xdotool search --onlyvisible --name '^Glintara$' | head -n1)"
e2e_check "closing the window: status 0" exits_with 0
e2e_check "closing the window: Saliendo..." bash -c "[ \"\$(tail -n1 '$E2E_STDOUT')\" = 'Saliendo...' ]"
e2e_check "no map file: no crash" no_crash
keep_output

# ------------------------------------------------- damaged and missing files
# Pictures, the font and the model: each named once on standard error,
# drawn without, and play goes on (the particles untextured).
start archivos
echo "$MAPAS" > "$WORK/run/data/mapas.xml"
rm "$WORK/run/data/skybox/up.jpg" "$WORK/run/cart_wheel.3ds"
rm "$WORK/run/data/texturas/particle.png"
head -c 200 "$RUNDIR/data/fonts/DroidSerif-Regular.ttf" > "$WORK/run/data/fonts/DroidSerif-Regular.ttf"
# --mute: this game is silent, the remembered choice (on) stays.
e2e_sound_capture "$E2E_OUT/sonido-mudo.raw"
launch --mute
e2e_shot archivos
e2e_check "missing files: the board is drawn" e2e_lit archivos $BOARD 0.05
e2e_check "missing font: no HUD text" lacks_colour archivos $HUD 0 255 0 90 5
e2e_check "missing files: the shot still bursts the pair" fire "recursion: 0, 5"
sleep 1
e2e_key q
e2e_check "missing files: status 0" exits_with 0
for f in data/skybox/up.jpg cart_wheel.3ds data/fonts/DroidSerif-Regular.ttf \
         data/texturas/particle.png; do
  e2e_check "missing files: $f named once on standard error" \
    bash -c "[ \$(grep -c -F '\"$f\"' '$WORK/stderr') -eq 1 ]"
done
e2e_check "missing files: no crash" no_crash
e2e_check "--mute: nothing was played, the burst neither" e2e_sound_nothing_captured
e2e_check "--mute leaves the remembered choice alone" e2e_sound_setting_is sound on
keep_output

# ------------------------------------------------- the keys every edition shares
# On a screen larger than the window: colour marks, a turned camera put back
# by Home, full screen, both choices remembered over a restart, and the key
# help over a shot in flight. A display of its own; screenshots in a folder
# of their own.
e2e_stop
kill "$E2E_XVFB" 2>/dev/null
wait "$E2E_XVFB" 2>/dev/null
GLINTARA_E2E_OUT=$E2E_OUT comforts_begin amber 1024 768 1280 1024
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
e2e_sound_dummy
start comodidades
echo "$MAPAS" > "$WORK/run/data/mapas.xml"
comforts_launch "$WORK/lanzar" "$WORK/run" || { e2e_finish; exit 1; }
e2e_check "shared keys: the game is drawn" e2e_wait_for c-inicio e2e_lit c-inicio $BOARD 0.05
# The red at (0, 3): a circle.
comforts_check_marks $TOP_ROWS
e2e_key F3
e2e_check "F3 again: marks on" e2e_wait_for c-marcas e2e_changed c-inicio c-marcas $TOP_ROWS 50
# A right drag turns the camera, a left drag zooms; Home puts it back.
e2e_drag 3 512 384 400 300
e2e_drag 1 512 300 512 360
e2e_check "the camera turned and zoomed" e2e_wait_for c-girada e2e_changed c-marcas c-girada $BOARD 5000
e2e_key Home
e2e_check "Home: the picture from before the drags" e2e_wait_for c-casa e2e_same c-marcas c-casa 0 0 1024 768 20
comforts_fullscreen_on
comforts_restart "$WORK/lanzar" "$WORK/run"
e2e_check "full screen again after a restart" comforts_full_window
# shellcheck disable=SC2046
e2e_check "marks again after a restart" \
  e2e_wait_for c-otra-vez e2e_same full c-otra-vez $(comforts_region 240 57 518 600) 30
comforts_fullscreen_off
# A slow shot (time scale 10) is still flying when the help opens; keys that
# the game would act on (Q quits, T turns the textures off) do not reach it.
xdotool key --delay 20 d d d d d d d d d d d d d d d
e2e_key Up
durante_ayuda() { e2e_key q t; }
comforts_check_help "pantalla" durante_ayuda
e2e_check "keys pressed during the help never reach the game" e2e_alive
e2e_check "the shot flies on once the help closes and bursts the pair" wait_output "recursion: 0, 5"
e2e_key q
e2e_check "shared keys: status 0" exits_with 0
# The restart ended the first game as a quit does (SDL turns the signal into one).
{ echo "Saliendo..."; cat "$WORK/traza0"; echo "Saliendo..."; } > "$WORK/traza-c"
e2e_check "shared keys: the board's trace as before" trace_is "$WORK/traza-c"
e2e_check "shared keys: nothing on standard error" stderr_is "$WORK/vacio"
e2e_check "shared keys: no crash" no_crash
keep_output

e2e_finish
