#!/usr/bin/env bash
# The sound of a program without a window, heard through SDL's disk driver
# with the functions of scripts/e2e/sound.sh: sound_probe plays on commands;
# the checks read what it mixed. Covers start-up silence, an event heard
# promptly, F2 silencing and being remembered by the next start, --mute
# leaving the saved choice alone, pause, a missing file and a machine with
# no audio device.
#
#   sound_e2e.sh PATH/TO/sound_probe
set -u
PROBE=$(realpath "$1")
root=$(cd "$(dirname "$0")/../../.." && pwd)
. "$root/scripts/e2e/harness.sh"
. "$root/scripts/e2e/sound.sh"
E2E_NAME=sound

out=${GLINTARA_E2E_OUT:-/tmp/glintara-e2e}/sound
rm -rf "$out"
mkdir -p "$out/run/sounds"
PASS=0
FAIL=0
PID=""
trap '[ -n "$PID" ] && kill "$PID" 2>/dev/null' EXIT

check() {
  local what=$1
  shift
  if "$@"; then
    PASS=$((PASS + 1))
    echo "[sound] ok   $what"
  else
    FAIL=$((FAIL + 1))
    echo "[sound] FAIL $what"
  fi
}

# Short tones stand in for an edition's sounds.
for f in $("$PROBE" --list); do
  sox -n -r 22050 -b 16 -c 1 "$out/run/$f" synth 0.15 sine 660 fade 0.005 0.15 0.02 vol 0.5 || exit 1
done

# start [ARGS...]: the probe in the run folder, reading commands from a pipe.
start() {
  rm -f "$out/in"
  mkfifo "$out/in"
  (cd "$out/run" && exec "$PROBE" "$@") <"$out/in" >"$out/probe.out" 2>"$out/probe.err" &
  PID=$!
  exec 3>"$out/in"
  until_line ready
}

# until_line TEXT: waits (10 s at most) until the probe printed TEXT.
until_line() {
  local i
  for i in $(seq 200); do
    grep -q -x -F -- "$1" "$out/probe.out" && return 0
    sleep 0.05
  done
  echo "[sound] the probe did not say '$1'; it said:"
  cat "$out/probe.out" "$out/probe.err"
  return 1
}

# say COMMAND: sends a command and waits for its answer. With MARK=1 in the
# environment the capture's size is noted right before the command goes.
say() {
  local before
  before=$(grep -c '^done' "$out/probe.out")
  [ "${MARK:-0}" = 1 ] && e2e_sound_mark
  echo "$*" >&3
  local i
  for i in $(seq 200); do
    [ "$(grep -c '^done' "$out/probe.out")" -gt "$before" ] && return 0
    sleep 0.05
  done
  return 1
}

stop() {
  echo quit >&3
  exec 3>&-
  wait "$PID"
  local status=$?
  PID=""
  return $status
}

state_is() { say state && tail -n 2 "$out/probe.out" | grep -q -x -F -- "$1"; }
said_lines() { e2e_sound_said "$out/probe.err" | wc -l; }
one_line_naming() { [ "$(said_lines)" -eq 1 ] && grep -q -F -- "$1" "$out/probe.err"; }

e2e_sound_settings_home "$out/config"
e2e_sound_capture "$out/first.raw"

start
check "nothing sounds at start" e2e_sound_silent_after 0 64 300
MARK=1 say play shot
check "the shot is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
# How much stream passes between the ask and the sound: one buffer at most,
# plus what the capture file has not flushed yet at the mark (under 4 KiB,
# 46 ms) and the time the command takes to arrive on a busy machine: the
# best of a few asks. (The unit test measures the buffer itself.)
best=999
for k in 1 2 3; do
  say wait 250
  MARK=1 say play rebound
  e2e_sound_heard_after "$E2E_SOUND_MARK" >/dev/null
  onset=$(e2e_sound_onset "$E2E_SOUND_MARK")
  [ "${onset:-999}" -lt "$best" ] && best=$onset
done
check "a sound starts within 100 ms of stream of its ask (best of three: $best ms)" test "$best" -le 100
say wait 300
MARK=1 say toggle
say play burst 9
say play win
check "F2 silences" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 400
check "F2's choice is saved" e2e_sound_setting_is sound off
check "the probe ends cleanly" stop
check "nothing on standard error but SDL's disk notice" test "$(said_lines)" -eq 0

e2e_sound_capture "$out/second.raw"
start
check "the next start remembers sound off" state_is "off playing"
say toggle
check "F2 again saves sound on" e2e_sound_setting_is sound on
say pause
say wait 300
MARK=1 say play fall
check "a paused game starts nothing new" e2e_sound_silent_after "$E2E_SOUND_MARK" 64 400
MARK=1 say resume
check "the resume cue is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
stop

e2e_sound_capture "$out/muted.raw"
start --mute
check "--mute starts silent" state_is "off playing"
say play shot
say wait 300
check "and leaves the device closed" e2e_sound_nothing_captured
check "--mute leaves the saved choice alone" e2e_sound_setting_is sound on
say toggle
MARK=1 say play shot
check "F2 in a muted run opens the device: heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
stop

rm "$out/run/sounds/stick.wav"
start
check "a missing sound file is one line naming it" one_line_naming "sounds/stick.wav"
stop

e2e_sound_no_device
start
check "no audio device: one line on standard error naming the cause" \
  one_line_naming "no sound: cannot open the audio device with SDL_AUDIODRIVER=nosuchdriver"
say play shot
say pause
check "and the program goes on silently" stop

cat "$out/probe.err"
e2e_sound_to_wav "$out/first.raw" "$out/first.wav" && sox "$out/first.wav" -n spectrogram -o "$out/first.png" 2>/dev/null
echo "sound: $PASS passed, $FAIL failed"
[ "$FAIL" -eq 0 ]
