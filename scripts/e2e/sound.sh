# Sound checks for the end-to-end tests: the game mixes into a file (SDL's
# disk audio driver) and the checks read the stream. Source it next to
# harness.sh:
#
#   . scripts/e2e/sound.sh
#   e2e_sound_settings_home "$E2E_OUT/config"   # a scratch settings file
#   e2e_sound_capture "$E2E_OUT/sound.raw"      # before e2e_launch
#   e2e_launch "$PROGRAM" "$RUNDIR"
#   e2e_sound_mark; e2e_key Up
#   e2e_check "the shot is heard" e2e_sound_heard_after "$E2E_SOUND_MARK"
#   e2e_sound_mark; e2e_key F2
#   e2e_check "F2 silences" e2e_sound_silent_after "$E2E_SOUND_MARK" 150 500
#   e2e_check "F2 is remembered" e2e_sound_setting_is sound off
#
# The stream is 16-bit signed stereo at 22050 Hz (the family's format,
# common/sound/MixBudget.h): silence is zero bytes. SDL's disk driver writes
# one buffer and then sleeps SDL_DISKAUDIODELAY ms (150 by default, a sixth
# of real time); e2e_sound_capture sets it to the 23 ms a buffer of 512
# frames lasts, so the stream keeps pace with the game's clock. A game that
# starts with sound off (--mute, or F2 last time) opens no device, and so
# captures nothing, until sound is turned on.

E2E_SOUND_RATE=22050
E2E_SOUND_CHANNELS=2
E2E_SOUND_FRAME_BYTES=4
E2E_SOUND_FILE=""
E2E_SOUND_MARK=0

# e2e_sound_capture FILE: programs started from now on mix into FILE
# (emptied first) instead of a sound card.
e2e_sound_capture() {
  E2E_SOUND_FILE=$1
  rm -f "$E2E_SOUND_FILE"
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_SOUND_FILE" SDL_DISKAUDIODELAY=23
}

# e2e_sound_dummy: programs started from now on play into nothing (SDL's
# dummy driver, paced like a real device): for tests that do not listen, so
# that a machine without a sound card adds no "no sound" line to the output.
e2e_sound_dummy() {
  export SDL_AUDIODRIVER=dummy
  unset SDL_DISKAUDIOFILE SDL_DISKAUDIODELAY
}

# e2e_sound_no_device: programs started from now on find no audio device
# (SDL_Init succeeds, opening the audio fails), as on a machine without one.
e2e_sound_no_device() {
  export SDL_AUDIODRIVER=nosuchdriver
  unset SDL_DISKAUDIOFILE SDL_DISKAUDIODELAY
}

# e2e_sound_settings_home DIR: the settings file of the programs started from
# now on is DIR/glintara/settings (XDG_CONFIG_HOME), emptied first.
e2e_sound_settings_home() {
  mkdir -p "$1"
  rm -f "$1/glintara/settings"
  export XDG_CONFIG_HOME
  XDG_CONFIG_HOME=$(cd "$1" && pwd)
}

# e2e_sound_setting_is KEY VALUE: the settings file holds KEY=VALUE.
e2e_sound_setting_is() {
  [ "$(e2e_setting "$1")" = "$2" ]
}

# e2e_sound_nothing_captured: the program has not opened the audio device (a
# start with sound off opens it only when sound is turned on).
e2e_sound_nothing_captured() {
  [ "$(e2e_sound_size)" -eq 0 ]
}

# e2e_sound_size: the bytes captured so far.
e2e_sound_size() {
  stat -c %s "$E2E_SOUND_FILE" 2>/dev/null || echo 0
}

# e2e_sound_mark: notes the capture's size now in E2E_SOUND_MARK (call it
# right before the key or click whose sound is checked, not inside $( )).
e2e_sound_mark() {
  E2E_SOUND_MARK=$(e2e_sound_size)
}

# e2e_sound_peak OFFSET [BYTES]: the loudest sample magnitude (0..32768) in the
# capture from OFFSET on (BYTES of it, default all that is there).
e2e_sound_peak() {
  local from=$(( $1 / E2E_SOUND_FRAME_BYTES * E2E_SOUND_FRAME_BYTES )) count=()
  [ $# -ge 2 ] && count=(-N "$2")
  od -A n -v -t d2 -j "$from" "${count[@]}" "$E2E_SOUND_FILE" 2>/dev/null |
    awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}

# e2e_sound_ms BYTES: how long BYTES of the stream last, in milliseconds.
e2e_sound_ms() {
  echo $(( $1 * 1000 / (E2E_SOUND_RATE * E2E_SOUND_FRAME_BYTES) ))
}

# e2e_sound_heard_after OFFSET [THRESHOLD]: within 10 s a sample after OFFSET
# goes above THRESHOLD (default 64 of 32767, about -54 dB), and the log says
# how much stream came before it.
e2e_sound_heard_after() {
  local threshold=${2:-64} i
  for i in $(seq 200); do
    if [ "$(e2e_sound_peak "$1")" -gt "$threshold" ]; then
      e2e_sound_log "heard $(e2e_sound_onset "$1" "$threshold") ms of stream after the mark"
      return 0
    fi
    sleep 0.05
  done
  e2e_sound_log "nothing above $threshold after byte $1 (captured $(e2e_sound_size))"
  return 1
}

# e2e_sound_silent_after OFFSET [THRESHOLD] [MS]: the stream holds MS
# milliseconds (default 500) after OFFSET (waited for, 20 s at most) and no
# sample in them goes above THRESHOLD (default 64).
e2e_sound_silent_after() {
  local threshold=${2:-64} ms=${3:-500}
  local bytes=$(( ms * E2E_SOUND_RATE / 1000 * E2E_SOUND_FRAME_BYTES )) i
  for i in $(seq 400); do
    [ $(( $(e2e_sound_size) - $1 )) -ge "$bytes" ] && break
    sleep 0.05
  done
  if [ $(( $(e2e_sound_size) - $1 )) -lt "$bytes" ]; then
    e2e_sound_log "the stream did not grow by $ms ms after byte $1 (captured $(e2e_sound_size))"
    return 1
  fi
  local peak
  peak=$(e2e_sound_peak "$1" "$bytes")
  [ "$peak" -le "$threshold" ] || { e2e_sound_log "peak $peak after byte $1"; return 1; }
}

# e2e_sound_onset OFFSET [THRESHOLD]: milliseconds of stream from OFFSET to
# the first sample above THRESHOLD (empty when there is none).
e2e_sound_onset() {
  local from=$(( $1 / E2E_SOUND_FRAME_BYTES * E2E_SOUND_FRAME_BYTES ))
  od -A n -v -t d2 -w4 -j "$from" "$E2E_SOUND_FILE" 2>/dev/null |
    awk -v t="${2:-64}" -v r="$E2E_SOUND_RATE" '
      { for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > t) { print int((NR - 1) * 1000 / r); exit } } }'
}

# e2e_sound_to_wav RAW WAV: the capture as a WAV file, to listen to or look at
# (sox WAV -n spectrogram -o picture.png).
e2e_sound_to_wav() {
  sox -t raw -r "$E2E_SOUND_RATE" -e signed -b 16 -c "$E2E_SOUND_CHANNELS" "$1" "$2"
}

# e2e_sound_said FILE: the program's standard error without the notice SDL's
# disk driver prints on opening (two lines), for tests that count lines.
e2e_sound_said() {
  grep -v -e '^WARNING: You are using the SDL disk writer audio driver!$' -e '^ Writing to file \[.*\]\.$' "$1"
}

e2e_sound_log() {
  if declare -F e2e_log >/dev/null; then e2e_log "$@"; else printf '[sound] %s\n' "$*"; fi
}
