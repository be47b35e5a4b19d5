#!/usr/bin/env bash
# Makes every sound of the game as small OGG Vorbis files in assets/sounds/.
#
# Tools: sox, espeak-ng, fluidsynth (with the FluidR3 General MIDI soundfont),
# oggenc, python3 for the helpers beside this script and Debian's python3 with
# python3-numpy for the loudness meter (measure_sounds.py). The game only ever
# reads the committed .ogg files, so none of this is needed to build it. Run
# tools/measure_sounds.py --check afterwards to see every sound weighed against
# what it accompanies.
#
# usage: tools/make_sounds.sh [OUTPUT_DIR]
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$tools/../assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
RATE=22050
# Every file is brought to this integrated loudness (LUFS) so that no sound
# jumps out of the mix: a weighted, gated measure, so a bell with a long quiet
# tail or a voice with a pause is matched by how loud it sounds, not by its
# average. PEAK_CEILING (dBFS) leaves room for the encoder's overshoot.
TARGET_LUFS=-16
PEAK_CEILING=-1.5
QUALITY=3
# The loudness meter needs numpy, which Debian packages for its own python3.
PY_NUMPY=${PY_NUMPY:-/usr/bin/python3}

# -R keeps sox's noise and dither repeatable from run to run.
SOX=(sox -R -V1)

rms_of() { "${SOX[@]}" "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}'; }
lufs_of() { "$PY_NUMPY" "$tools/measure_sounds.py" --loudness "$1"; }
peak_of() { "${SOX[@]}" "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}'; }

# render NAME: the score on stdin (see midi.py) -> $work/NAME.wav, 44.1 kHz.
render() {
  python3 "$tools/midi.py" "$work/$1.mid"
  fluidsynth -ni -q -g 0.8 -r 44100 -F "$work/$1.wav" "$SOUNDFONT" "$work/$1.mid" >/dev/null
}

# level SRC NAME: brings SRC to the common loudness and encodes NAME.ogg.
# Steady sounds (the loops) only ever get plain gain, so they stay seamless.
# A sharp attack or a burst of noise whose peak would then reach past
# PEAK_CEILING has its top rounded off by a very fast compander first, before
# any gain, so that nothing is ever clipped (a slow one would only turn a whole
# burst of noise down, never its peaks); that takes a little loudness away, so
# the measure and the rounding are repeated until the peak fits.
level() {
  local src=$1 name=$2 cur=$1 round gain peak
  for round in 1 2 3 4 5 6 7 8 9 10; do
    gain=$(awk -v t="$TARGET_LUFS" -v l="$(lufs_of "$cur")" 'BEGIN {printf "%.2f", t - l}')
    peak=$(peak_of "$cur")
    awk -v p="$peak" -v g="$gain" -v c="$PEAK_CEILING" 'BEGIN {exit !(p + g > c)}' || break
    "${SOX[@]}" "$cur" "$work/$name.cmp$round.wav" compand 0.0002,0.004 "$(awk -v p="$peak" \
      -v g="$gain" -v c="$PEAK_CEILING" 'BEGIN {k = c - g - 6; printf "-90,-90,%.2f,%.2f,%.2f,%.2f", k, k, p, c - g}')"
    cur=$work/$name.cmp$round.wav
  done
  "${SOX[@]}" "$cur" "$work/$name.lev.wav" gain "$gain"
  # A fixed stream serial keeps the files byte-identical between runs.
  oggenc -Q -s 1 -q "$QUALITY" -o "$out/$name.ogg" "$work/$name.lev.wav"
}

# effect SRC NAME SECONDS [FADE_OUT]: a one-shot effect, mono 22.05 kHz, cut
# to length, with a soft start, a fade to silence and no harsh highs.
effect() {
  local src=$1 name=$2 len=$3 fade=${4:-0.08}
  "${SOX[@]}" "$src" -b 16 "$work/$name.fx.wav" remix - highpass 50 lowpass 9000 \
    rate "$RATE" pad 0 "$len" trim 0 "$len" fade q 0.004 fade h 0 "$len" "$fade" gain -n -3
  level "$work/$name.fx.wav" "$name"
}

# noise_loop NAME SECONDS EFFECTS...: filtered noise folded into a loop.
noise_loop() {
  local name=$1 len=$2
  shift 2
  local preroll=0.3 xfade=0.25
  "${SOX[@]}" -n -b 16 -r "$RATE" -c 1 "$work/$name.raw.wav" \
    synth "$(awk -v a="$len" -v p="$preroll" -v x="$xfade" 'BEGIN {print a + p + x}')" "$@" \
    trim "$preroll" gain -n -6
  python3 "$tools/loop_wav.py" "$work/$name.raw.wav" "$work/$name.loop.wav" "$len" xfade "$xfade"
  level "$work/$name.loop.wav" "$name"
}

# note_take NAME SECONDS "program pitch at length velocity"...: a few General
# MIDI notes (times in seconds) -> $work/NAME.mono.wav, 44.1 kHz.
note_take() {
  local name=$1 len=$2 line
  shift 2
  {
    echo "tempo 60"
    local ch=0 prog pitch at dur vel
    for line in "$@"; do
      read -r prog pitch at dur vel <<<"$line"
      echo "program $ch $prog"
      echo "note $ch $at $dur $pitch $vel"
      ch=$(((ch + 1) % 9))
    done
    echo "end $len"
  } | render "$name"
  # The bells' upper partials are rounded off a little: bright, never piercing.
  "${SOX[@]}" "$work/$name.wav" "$work/$name.mono.wav" remix - treble -7 4500 0.7q
}

# notes NAME SECONDS FADE_OUT NOTE...: note_take made into an effect.
notes() {
  local name=$1 len=$2 fade=$3
  shift 3
  note_take "$name" "$len" "$@"
  effect "$work/$name.mono.wav" "$name" "$len" "$fade"
}

# General MIDI programs used below.
CELESTA=8 GLOCKENSPIEL=9 MUSIC_BOX=10 VIBRAPHONE=11 HARP=46 TINKLE_BELL=112

# ---- Music: a waltz loop (see music_loop.py) -------------------------------
python3 "$tools/music_loop.py" | render music
"${SOX[@]}" "$work/music.wav" -b 16 "$work/music.22k.wav" highpass 40 lowpass 9000 \
  rate "$RATE" gain -n -6
python3 "$tools/loop_wav.py" "$work/music.22k.wav" "$work/music.loop.wav" 36 add
level "$work/music.loop.wav" gameSoundMp3

# ---- Interface -------------------------------------------------------------
# A bubble: a quick upward sweep that dies away.
"${SOX[@]}" -n -r 44100 -c 1 "$work/button.wav" synth 0.15 sine 320/1100 \
  fade l 0.003 0.15 0.12
effect "$work/button.wav" buttonSound 0.15 0.06

# A tick followed by a small bell.
"${SOX[@]}" -n -r 44100 -c 1 "$work/tick.wav" synth 0.012 pinknoise \
  bandpass 3200 1.5q fade q 0.002 0.012 0.008 pad 0.004 0.3
note_take subchime 0.3 "$CELESTA 91 0.02 0.2 90" "$GLOCKENSPIEL 98 0.05 0.15 45"
"${SOX[@]}" -m -v 0.5 "$work/tick.wav" -v 1 "$work/subchime.mono.wav" "$work/sub.wav"
effect "$work/sub.wav" subcategorySound 0.3 0.1

# ---- Rooms and tools -------------------------------------------------------
# The house door: a bright rising bell run with a soft tinkle over the top.
notes casutaMp3 0.75 0.25 \
  "$GLOCKENSPIEL 84 0.00 0.3 80" "$GLOCKENSPIEL 88 0.06 0.3 80" \
  "$GLOCKENSPIEL 91 0.12 0.3 84" "$GLOCKENSPIEL 96 0.18 0.5 88" \
  "$CELESTA 100 0.26 0.4 52" "$TINKLE_BELL 103 0.30 0.4 34"

# A camera: two soft shutter clicks, then a sparkle.
"${SOX[@]}" -n -r 44100 -c 1 "$work/click1.wav" synth 0.02 pinknoise \
  bandpass 2200 1q lowpass 6000 fade q 0.002 0.02 0.015 pad 0.004 0
"${SOX[@]}" "$work/click1.wav" "$work/click2.wav" pad 0.06 0 gain -4
note_take savesparkle 0.6 "$CELESTA 96 0.10 0.3 70" "$CELESTA 100 0.16 0.3 64" \
  "$GLOCKENSPIEL 103 0.22 0.3 50"
"${SOX[@]}" -m -v 1 "$work/click1.wav" -v 1 "$work/click2.wav" -v 1 "$work/savesparkle.mono.wav" \
  "$work/save.wav"
effect "$work/save.wav" saveSound 0.6 0.2

# A ticked check mark: one bell with its octave.
notes clingMp3 0.6 0.3 "$GLOCKENSPIEL 93 0 0.5 96" "$TINKLE_BELL 105 0.01 0.4 40" \
  "$CELESTA 81 0 0.5 50"

# Cream: slow squishy pulses of dark noise, three to the second.
noise_loop cremaMp3 1 brownnoise synth pinknoise mix \
  lowpass 1100 highpass 140 equalizer 420 1q 6 tremolo 3 95

# Shower: soft wide-band rain with the top rolled off.
noise_loop dusMp3 1.8 pinknoise synth brownnoise mix \
  highpass 250 lowpass 4500 equalizer 1800 1.5q 3 tremolo 0.5555555 15

# A pimple popping away: a soft bubble pop and a high glint after it.
"${SOX[@]}" -n -r 44100 -c 1 "$work/pop.wav" synth 0.12 sine 900/260 fade l 0.002 0.12 0.09
"${SOX[@]}" -n -r 44100 -c 1 "$work/popglint.wav" synth 0.22 sine 2350 synth 0.22 sine mix 3520 \
  fade q 0.004 0.22 0.18 pad 0.06 0 gain -12
"${SOX[@]}" -m -v 1 "$work/pop.wav" -v 1 "$work/popglint.wav" "$work/cos.wav"
effect "$work/cos.wav" cosMp3 0.3 0.1

# A make-up sponge patting a mark away: two soft, muffled dabs.
"${SOX[@]}" -n -r 44100 -c 1 "$work/dab.wav" synth 0.07 pinknoise lowpass 900 highpass 120 \
  fade h 0.005 0.07 0.05
"${SOX[@]}" "$work/dab.wav" "$work/dab2.wav" pad 0.11 0 gain -3
"${SOX[@]}" -m -v 1 "$work/dab.wav" -v 1 "$work/dab2.wav" "$work/shadowCos.wav"
effect "$work/shadowCos.wav" shadowCosMp3 0.25 0.06

# ---- Play ------------------------------------------------------------------
# A sticker: a falling plop.
"${SOX[@]}" -n -r 44100 -c 1 "$work/plop.wav" synth 0.3 sine 700/180 \
  synth 0.3 sine mix 1400/360 fade l 0.004 0.3 0.24 gain -n -3
effect "$work/plop.wav" stickerSound 0.3 0.12

# The bin: a whoosh that sweeps down, then a soft bump at the bottom. sox has
# no moving filter, so the sweep is eight overlapping grains of noise, each
# band lower than the one before, swelling and dying away.
grains=()
for i in $(seq 0 7); do
  read -r freq amp delay < <(awk -v i="$i" \
    'BEGIN {printf "%d %.3f %.2f\n", 2600 * 0.76 ^ i, sin(3.14159 * (i + 0.5) / 8), i * 0.04}')
  "${SOX[@]}" -n -r 44100 -c 1 "$work/grain$i.wav" synth 0.12 pinknoise \
    bandpass "$freq" 1.2q fade h 0.06 0.12 0.06 pad "$delay" 0
  grains+=(-v "$amp" "$work/grain$i.wav")
done
"${SOX[@]}" -m "${grains[@]}" "$work/whoosh.wav" gain -n -3
"${SOX[@]}" -n -r 44100 -c 1 "$work/bump.wav" synth 0.08 sine 140/70 \
  fade h 0.004 0.08 0.06 pad 0.34 0 gain -n -8
"${SOX[@]}" -m -v 1 "$work/whoosh.wav" -v 1 "$work/bump.wav" "$work/gunoi.wav"
effect "$work/gunoi.wav" gunoiSound 0.45 0.08

# A spring: a rising tone with its octave, wobbling sixteen times a second.
"${SOX[@]}" -n -r 44100 -c 1 "$work/boing.wav" synth 0.38 sine 150/460 \
  synth 0.38 triangle mix 300/920 tremolo 16 70 fade q 0.004 0.38 0.24 gain -n -3
effect "$work/boing.wav" jump 0.38 0.12

# A heart: a happy rising arpeggio on the music box.
notes heart 0.55 0.2 \
  "$MUSIC_BOX 84 0.00 0.3 80" "$MUSIC_BOX 88 0.07 0.3 80" "$MUSIC_BOX 91 0.14 0.3 80" \
  "$MUSIC_BOX 96 0.21 0.3 84" "$CELESTA 100 0.28 0.25 70"

# ---- Element chimes --------------------------------------------------------
# Two octaves of a pentatonic scale walked in leaps, so neighbouring numbers
# never sound alike; the first nine are single notes with a glint above, the
# next nine quick rolled triads. Dress-up rings on celesta and harp in C,
# make-up on music box and vibraphone in F, a little higher and brighter.
pentatonic=(0 2 4 7 9 12 14 16 19)
chimes() {
  local kind=$1 base=$2 main=$3 under=$4 glint=$5 i k p
  for i in $(seq 1 18); do
    k=$(((i - 1) * 2 % 9))
    p=$((base + pentatonic[k]))
    if ((i <= 9)); then
      notes "elemselect$kind$i" 0.5 0.2 "$main $p 0 0.4 92" "$under $((p - 12)) 0 0.3 50" \
        "$glint $((p + 19)) 0.07 0.3 44"
    else
      notes "elemselect$kind$i" 0.5 0.2 "$main $p 0 0.4 86" "$main $((p + 4)) 0.05 0.35 80" \
        "$main $((p + 7)) 0.10 0.3 84" "$glint $((p + 24)) 0.14 0.25 40"
    fi
  done
}
chimes dressup 72 "$CELESTA" "$HARP" "$GLOCKENSPIEL"
chimes makeup 77 "$MUSIC_BOX" "$VIBRAPHONE" "$TINKLE_BELL"

# ---- Voice lines -----------------------------------------------------------
# Every line is the same small fairy (the espeak-ng variant in voices/fairy):
# high and lively in pitch, spoken slowly, with breath in the voice. Then the
# edge of the synthesiser is taken off: the lowest rumble and everything above
# 6 kHz go, the nasal presence around 3 kHz is lowered and a little warmth
# added low down; she is lifted two semitones more (a lighter, younger voice)
# and given a small room. Each line fades in over 20 ms and out over 150 ms.
voices=$work/espeak
espeak_data=$(espeak-ng --version | sed -n 's/.*Data at: //p')
mkdir -p "$voices/espeak-ng-data/voices/!v"
for entry in "$espeak_data"/*; do
  [ "$(basename "$entry")" = voices ] || ln -s "$entry" "$voices/espeak-ng-data/"
done
for entry in "$espeak_data"/voices/*; do
  [ "$(basename "$entry")" = '!v' ] || ln -s "$entry" "$voices/espeak-ng-data/voices/"
done
cp "$tools/voices/fairy" "$voices/espeak-ng-data/voices/!v/fairy"

say() {
  local name=$1 text=$2
  espeak-ng --path="$voices" -v en+fairy -s 115 -g 2 -w "$work/$name.say.wav" "$text"
  "${SOX[@]}" "$work/$name.say.wav" -b 16 "$work/$name.trim.wav" \
    silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
  "${SOX[@]}" "$work/$name.trim.wav" -b 16 "$work/$name.fx.wav" highpass 110 pitch 200 \
    lowpass 6000 equalizer 3200 1.2q -4 bass 2 250 rate "$RATE" pad 0.03 0.35 \
    reverb 22 60 30 100 0 -4 reverse silence 1 0.005 0.05% reverse \
    fade q 0.02 reverse fade h 0.15 reverse gain -n -3
  level "$work/$name.fx.wav" "$name"
}
say genericsound1 "Hello!"
say genericsound2 "Let's play!"
say genericsound3 "Yay!"
say genericsound4 "Pick me!"
say genericsound5 "I'm ready!"
say voicemask1 "So soft!"
say voicemask2 "Mmm lovely!"
say voicemask3 "That feels nice!"
say voicemask4 "Ooh, cool!"
say facial1 "Wonderful!"
say facial2 "Great job!"
say facial3 "So pretty!"
say facial4 "Sparkly clean!"
say facial5 "Beautiful!"

# ---- Check -----------------------------------------------------------------
echo "name seconds LUFS peak_dB bytes"
for f in "$out"/*.ogg; do
  printf '%s %s %s %s %s\n' "$(basename "$f" .ogg)" "$(soxi -D "$f")" \
    "$(lufs_of "$f")" "$(peak_of "$f")" "$(stat -c %s "$f")"
done | sort | column -t
