#!/usr/bin/env bash
# End-to-end test of flint: runs the real program under Xvfb, drives it with
# X key and mouse events, and reads its head-up line off the screenshots.
# Usage: e2e.sh PROGRAM RUNDIR
set -u
PROGRAM=$1
RUNDIR=$2
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../scripts/e2e/harness.sh"
. "$HERE/../../scripts/e2e/sound.sh"
. "$HERE/../../scripts/e2e/comforts.sh"

e2e_begin flint 1024 760
WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
E2E_SPLIT_STREAMS=1

CANION=$(printf 'ca\361on.obj')          # the name the game opens (Latin-1)
CANION_UTF8=$(printf 'ca\303\261on.obj') # the same name in UTF-8, as shipped

# Screen regions (window pixels).
PIEZAS="190 140 645 110"  # rows 0 to 3 of the board, inside the frame
PAREJAS="390 130 250 80"  # around the cells of the four pairs
TABLERO="330 330 360 170" # an empty middle part of the board
CANON="490 540 45 60"     # the barrel, above the next ball

# The head-up line: GLUT's 9 x 15 font, one character every 9 pixels, the
# score from x = 614 and the state word from x = 256.
X_PUNTAJE=614
X_ESTADO=256
# celdas SHOT X N: the N character cells from X as lines of '#' and '.'.
celdas() {
  convert "$E2E_OUT/$1.png" -crop "$((9 * $3))x16+$2+729" +repage -threshold 50% -depth 8 txt:- |
    awk -F'[,: ]+' -v n="$3" 'NR > 1 {
        c = ($0 ~ /#FFFFFF/) ? "#" : "."; art[int($1 / 9)] = art[int($1 / 9)] c
      } END { for (k = 0; k < n; k++) print art[k] }'
}
BLANCO=$(printf '.%.0s' $(seq 144))
declare -A GLIFO  # cell -> character, learnt from a line of known text
# aprender SHOT TEXT: learns the glyphs of the score line; fails when a
# character shows two ways or two characters look alike.
aprender() {
  local i=0 art c
  local -A visto=()
  while IFS= read -r art; do
    c=${2:i:1}
    ((i++))
    if [ -n "${visto[$c]:-}" ] && [ "${visto[$c]}" != "$art" ]; then return 1; fi
    if [ -n "${GLIFO[$art]:-}" ] && [ "${GLIFO[$art]}" != "$c" ]; then return 1; fi
    visto[$c]=$art
    GLIFO[$art]=$c
  done < <(celdas "$1" $X_PUNTAJE ${#2})
  [ "${GLIFO[$BLANCO]:-}" = " " ]
}
# leer SHOT X N: the text of N cells, '?' for a glyph not learnt.
leer() {
  local art s=""
  while IFS= read -r art; do s+=${GLIFO[$art]:-?}; done < <(celdas "$1" "$2" "$3")
  printf '%s' "${s%"${s##*[! ]}"}"
}
# ancho SHOT: how many characters the state word has.
ancho() {
  local art n=0
  while IFS= read -r art; do
    [ "$art" = "$BLANCO" ] && break
    ((n++))
  done < <(celdas "$1" $X_ESTADO 10)
  echo "$n"
}
lee() { [ "$(leer "$1" $X_PUNTAJE 24)" = "$2" ]; }
# palabra SHOT N: the state word has N characters, the first a P (none for 0).
palabra() { [ "$(ancho "$1")" = "$2" ] && { [ "$2" = 0 ] || [ "$(leer "$1" $X_ESTADO 1)" = P ]; }; }

# esperar SHOT CHECK [ARG...]: screenshots until CHECK SHOT ARG... holds
# (30 s at most: the machine may be loaded).
esperar() {
  local shot=$1 check=$2 i
  shift 2
  for i in $(seq 120); do
    e2e_shot "$shot"
    "$check" "$shot" "$@" && return 0
    sleep 0.25
  done
  return 1
}
lineaInicial() { e2e_lit "$1" 600 729 200 16; }
# vivos SHOT X Y W H: pixels of a saturated colour (pieces; the board is grey-blue).
vivos() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '{ mx = $1; mn = $1; for (i = 2; i <= 3; i++) { if ($i > mx) mx = $i; if ($i < mn) mn = $i }
           if (mx - mn > 70) c++ } END { print c + 0 }'
}
hayPiezas() { [ "$(vivos "$1" $PIEZAS)" -gt 1500 ]; }
sinPiezas() { [ "$(vivos "$1" $PIEZAS)" -lt 50 ]; }
textoCambia() { e2e_changed inicio "$1" 600 729 220 16 10; }
esPerdio() { palabra "$1" 6; }

detalle() {
  convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:standard_deviation]' info:
}
textured() { awk -v d="$(detalle "$@")" 'BEGIN { exit !(d > 0.03) }'; }
plain() { awk -v d="$(detalle "$@")" 'BEGIN { exit !(d < 0.01) }'; }
plainBoard() { plain "$1" $TABLERO; }
texturedBoard() { textured "$1" $TABLERO; }
wire() { darker "$1" sigue $TABLERO; }
notWire() { ! darker "$1" sigue $TABLERO; }
redBoard() { reddish "$1" $TABLERO; }
sameAsSigue() { e2e_same sigue "$1" 140 100 750 560 300; }
turned() { e2e_changed sigue "$1" 140 100 750 560 5000; }
darker() {
  local a b
  a=$(e2e_mean "$1" "$3" "$4" "$5" "$6")
  b=$(e2e_mean "$2" "$3" "$4" "$5" "$6")
  awk -v a="$a" -v b="$b" 'BEGIN { exit !(a < b * 0.6) }'
}
reddish() {
  local r g
  r=$(convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:mean.r]' info:)
  g=$(convert "$E2E_OUT/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:mean.g]' info:)
  awk -v r="$r" -v g="$g" 'BEGIN { exit !(r > 3 * g && r > 0.2) }'
}
exits_with() {
  e2e_wait_exit 20
  e2e_log "exit status $E2E_STATUS"
  [ "$E2E_STATUS" = "$1" ]
}
stdout_empty() { [ ! -s "$E2E_STDOUT" ]; }
no_crash() { ! grep -q -E 'AddressSanitizer|runtime error|Segmentation' "$E2E_STDERR"; }
err_lines() { [ "$(grep -c -F -- "$1" "$E2E_STDERR")" = "$2" ]; }
err_lacks() { ! grep -q -E -- "$1" "$E2E_STDERR"; }
keep_output() { cp "$E2E_STDOUT" "$E2E_OUT/$1.out"; cp "$E2E_STDERR" "$E2E_OUT/$1.err"; }

SCENARIO=""
start() {
  SCENARIO=$1
  rm -rf "$WORK/run"
  cp -r "$RUNDIR" "$WORK/run"
}

# nivel CELL...: writes nivel1.xml with the pieces "row,column,colour".
nivel() {
  {
    echo '<?xml version="1.0" ?>'
    echo '<Tablero>'
    local c f col v
    for c in "$@"; do
      IFS=, read -r f col v <<<"$c"
      echo "  <Fila>$f<Columna>$col<Ficha>$v</Ficha></Columna></Fila>"
    done
    echo '</Tablero>'
  } >"$WORK/run/nivel1.xml"
}

# ------------------------------------------------------------ no display
# Started as a player would with DISPLAY naming no X server, and with no
# DISPLAY at all: one line on standard error says why, status 1, nothing on
# standard output (no terminal driver's drawing). No Xvfb is needed for it.
sinPantalla() { # sinPantalla NAME ENV-ARGS...: runs the game, keeps its streams and status
  local name=$1
  shift
  (cd "$RUNDIR" && env -u SDL_VIDEODRIVER "$@" timeout 30 "$PROGRAM") \
    >"$E2E_OUT/$name.out" 2>"$E2E_OUT/$name.err" </dev/null
  echo $? >"$E2E_OUT/$name.status"
}
# unaVentanaNo NAME CAUSE: status 1, standard output empty, and standard error
# exactly one line naming the window and the cause.
unaVentanaNo() {
  e2e_log "$1: status $(cat "$E2E_OUT/$1.status"); stderr: $(head -c 300 "$E2E_OUT/$1.err")"
  [ "$(cat "$E2E_OUT/$1.status")" = 1 ] && [ ! -s "$E2E_OUT/$1.out" ] &&
    [ "$(wc -l <"$E2E_OUT/$1.err")" = 1 ] &&
    grep -q -F "flint: cannot open a window: " "$E2E_OUT/$1.err" && grep -q -F -- "$2" "$E2E_OUT/$1.err"
}
for n in $(seq 90 199); do
  xdpyinfo -display ":$n" >/dev/null 2>&1 || break
done
sinPantalla sin-servidor DISPLAY=":$n"
e2e_check "no X server at DISPLAY: one line on standard error, status 1" unaVentanaNo sin-servidor "DISPLAY=:$n"
sinPantalla sin-display -u DISPLAY
e2e_check "no DISPLAY: one line on standard error, status 1" unaVentanaNo sin-display "DISPLAY is not set"

# ------------------------------------------------------------ a group bursts
# Straight up, the ball always lands in (1, 6), between four pairs of the
# four colours: whatever its colour, three of a colour vanish for 10 points.
GRUPO="0,0,2 0,1,4 0,2,1 0,3,2 0,4,3 0,5,3 0,6,4 0,7,4 0,8,1 0,9,3 0,10,2 0,11,4 1,4,1 1,5,1 1,7,2 1,8,2"
start grupo
# shellcheck disable=SC2086
nivel $GRUPO
# What the game plays goes to a file, as a sound card would hear it.
e2e_sound_capture "$E2E_OUT/sonido.raw"
e2e_launch "$PROGRAM" "$WORK/run" || exit 1
e2e_check "the head-up line is drawn" esperar inicio lineaInicial
sleep 0.5
e2e_shot inicio
e2e_check "the head-up line's glyphs are those of Puntaje: 0  Nivel: 1" aprender inicio "Puntaje: 0  Nivel: 1"
e2e_check "it reads back as written" lee inicio "Puntaje: 0  Nivel: 1"
e2e_check "the board's pieces are drawn" hayPiezas inicio
e2e_check "the cannon is drawn" e2e_lit inicio $CANON 0.2
e2e_check "no state word" palabra inicio 0
e2e_sound_mark
e2e_key Up
e2e_check "the shot changes the head-up line" esperar disparo textoCambia
e2e_check "the shot and the burst are heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
sleep 0.3
e2e_shot disparo
e2e_check "the head-up line reads Puntaje: 10  Nivel: 1" lee disparo "Puntaje: 10  Nivel: 1"
e2e_check "the group vanished from the board" e2e_changed inicio disparo $PAREJAS 800

# F2 silences the game: the pause and its end, cued with sound on, are not heard.
e2e_key F2
e2e_sound_mark
e2e_key p
e2e_check "P shows PAUSADO" esperar pausa palabra 7
e2e_key p
e2e_check "P again takes it away" esperar sigue palabra 0
e2e_check "after F2 nothing is heard" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 500
e2e_check "F2 is remembered" e2e_sound_setting_is sound off

e2e_check "the board is textured" textured sigue $TABLERO
e2e_key t
e2e_check "T draws the board untextured" esperar sin-texturas plainBoard
e2e_key t
esperar con-texturas texturedBoard >/dev/null
e2e_key o
e2e_check "O draws the board as wire frame" esperar alambre wire
e2e_key o
esperar relleno notWire >/dev/null
e2e_key space
e2e_check "Space turns the light red" esperar luz-roja redBoard
e2e_key space space space
esperar luz-blanca sameAsSigue >/dev/null
xdotool mousemove --window "$E2E_WIN" 500 380 mousedown 3
for x in 520 540 560 580; do xdotool mousemove --window "$E2E_WIN" $x 380; sleep 0.1; done
xdotool mouseup 3
e2e_check "a right drag turns the scene" esperar girada turned
e2e_key r
e2e_check "R puts it back" esperar de-frente sameAsSigue
e2e_key q
e2e_check "Q ends with status 0" exits_with 0
e2e_check "nothing on standard output" stdout_empty
e2e_check "no sanitizer report" no_crash
keep_output grupo

# ------------------------------------------------------------ a loss, N
# A chain down column 6 to row 12, colours alternating: the straight shot
# rests in row 13 beside one piece and loses.
start perdida
nivel 0,6,2 1,6,3 2,6,2 3,6,3 4,6,2 5,6,3 6,6,2 7,6,3 8,6,2 9,6,3 10,6,2 11,6,3 12,6,2 0,2,1 0,3,1
e2e_sound_capture "$E2E_OUT/sonido-apagado.raw"
e2e_launch "$PROGRAM" "$WORK/run" || exit 1
esperar inicio-b lineaInicial >/dev/null
sleep 0.5
e2e_shot inicio-b
e2e_key Up
e2e_check "a piece resting in row 13 shows PERDIO" esperar perdio esPerdio
e2e_check "and scores nothing" lee perdio "Puntaje: 0  Nivel: 1"
e2e_check "sound off from the last game: nothing is played" e2e_sound_nothing_captured
e2e_key F2
e2e_check "F2 turns it on again" e2e_until e2e_sound_setting_is sound on
e2e_check "and the game plays into the sound device" e2e_until test "$(e2e_sound_size)" -gt 0
e2e_key n
e2e_check "N after the loss starts again" esperar otra palabra 0
e2e_check "at level 1 with score 0" lee otra "Puntaje: 0  Nivel: 1"
e2e_check "with the level's board again" e2e_same inicio-b otra 140 100 750 490 300
e2e_close "$(xdotool search --onlyvisible --name '^Glintara$' | head -n1)"
e2e_check "the window's close button ends with status 0" exits_with 0
e2e_check "loss run: nothing on standard output" stdout_empty
e2e_check "loss run: no sanitizer report" no_crash
keep_output perdida

# ---------------------------------- a missing level, the model's Latin-1 name
start faltante
rm -f "$WORK/run/nivel1.xml"
mv "$WORK/run/$CANION_UTF8" "$WORK/run/$CANION"
e2e_sound_capture "$E2E_OUT/sonido-mudo.raw"
e2e_launch "$PROGRAM" "$WORK/run" --mute || exit 1
esperar vacio lineaInicial >/dev/null
sleep 2.5
e2e_shot vacio
e2e_check "a missing level leaves the board empty" sinPiezas vacio
e2e_check "and is told once on standard error" err_lines "nivel1.xml" 1
e2e_check "the model under its Latin-1 name is found" e2e_lit vacio $CANON 0.2
e2e_check "and nothing is said about it" err_lacks 'modelo|on\.obj' 
e2e_hold Left 0.5
sleep 0.3
e2e_shot girado
e2e_check "Left turns the cannon" e2e_changed vacio girado 440 520 150 100 100
cp "$HERE/../data/nivel1.xml" "$WORK/run/nivel1.xml"
e2e_check "the level appears once its file does" esperar llega hayPiezas
e2e_check "still told only once" err_lines "nivel1.xml" 1
e2e_key Up
e2e_key q
e2e_check "missing run ends with status 0" exits_with 0
e2e_check "--mute: nothing was played, the shot neither" e2e_sound_nothing_captured
e2e_check "--mute leaves the remembered choice alone" e2e_sound_setting_is sound on
e2e_check "missing run: no sanitizer report" no_crash
keep_output faltante

# ------------------------------------------------------------ shared keys
# On a screen larger than the window: the key help over a ball in flight,
# colour marks, full screen with a right-drag and Home, and both choices
# remembered over a restart. A display of its own, its screenshots in a
# folder of their own.
e2e_stop
kill "$E2E_XVFB" 2>/dev/null
wait "$E2E_XVFB" 2>/dev/null
GLINTARA_E2E_OUT=$E2E_OUT comforts_begin flint 1024 760 1280 800
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
e2e_sound_dummy
start comodidades
# shellcheck disable=SC2086
nivel $GRUPO
comforts_launch "$PROGRAM" "$WORK/run" || { e2e_finish; exit 1; }
e2e_check "the game is drawn" esperar c-inicio lineaInicial
# A slow ball, fired: it is still flying when the help opens.
xdotool key --delay 20 l l l l l l l l l l l l l l l l
e2e_key Up
# Keys the game would act on (Q quits, Space turns the light red) are not
# handed to it while the help shows.
durante_ayuda() { e2e_key q space; }
comforts_check_help "pantalla" durante_ayuda
e2e_check "keys pressed during the help never reach the game" e2e_alive
e2e_shot tras-ayuda
e2e_check "and the light stays white" e2e_same c-inicio tras-ayuda 140 95 750 35 300
e2e_check "the ball flies on once the help closes" e2e_wait_for c-vuela e2e_changed help-closed c-vuela 400 250 230 450 50
xdotool key --delay 20 k k k k
e2e_check "it lands and bursts its group" esperar c-llego lee "Puntaje: 10  Nivel: 1"
comforts_check_marks $PIEZAS
e2e_key F3
comforts_fullscreen_on
comforts_at 500 380
xdotool mousemove "$COMFORTS_PX" "$COMFORTS_PY" mousedown 3
for d in 15 30 45 60; do xdotool mousemove $((COMFORTS_PX + d)) "$COMFORTS_PY"; sleep 0.1; done
xdotool mouseup 3
# shellcheck disable=SC2046
e2e_check "at full screen a right-drag turns the scene" \
  e2e_wait_for c-girada e2e_changed full c-girada $(comforts_region 140 100 750 560) 5000
e2e_key Home
# shellcheck disable=SC2046
e2e_check "Home puts it back as it started" \
  e2e_wait_for c-de-frente e2e_same full c-de-frente $(comforts_region 140 100 750 560) 300
comforts_restart "$PROGRAM" "$WORK/run"
e2e_check "full screen again after a restart" comforts_full_window
# Row 0's first four pieces, untouched by the burst: marked as before.
# shellcheck disable=SC2046
e2e_check "marks again after a restart" \
  e2e_wait_for c-otra-vez e2e_same full c-otra-vez $(comforts_region 185 135 215 40) 30
comforts_fullscreen_off
e2e_check "the window shows the game again" e2e_wait_for c-ventana hayPiezas c-ventana
e2e_key q
e2e_check "shared keys run: ends with status 0" exits_with 0
e2e_check "shared keys run: nothing on standard output" stdout_empty
e2e_check "shared keys run: no sanitizer report" no_crash

e2e_finish
