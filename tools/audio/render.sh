#!/usr/bin/env bash
# Renders every Ogg under assets/audio from the recipes beside this script:
#   effects.tsv   sound effects (sox synthesis and General MIDI notes)
#   music/*.abc   looping tunes (abc2midi + fluidsynth)
#   voices.tsv    spoken praise (flite, pitched up)
# Needs sox, abcmidi, fluidsynth, timgm6mb-soundfont, flite and vorbis-tools.
# Every run starts from nothing and gives the same files again.
#
#   render.sh            render everything, then print the measurements
#   render.sh NAME...    render only the named effects, tunes or voices
#   render.sh --measure  only print the measurements of what is there
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/assets/audio
sf2=${SF2:-/usr/share/sounds/sf2/TimGM6mb.sf2}
rate=44100

# House levels. Effects and voices are matched on their loudest 50 ms
# (RMS), music on its overall RMS; nothing may peak above the ceiling.
fx_target=-18
voice_target=-16
music_target=-21
ceiling=-3.5          # before encoding; the decoded files stay under -3 dBFS

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# sox in repeatable mode: noise and dither come out the same every run.
sx() { sox -R -V1 "$@"; }
f32=(-e floating-point -b 32)

peak_db() { sx "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4; exit }'; }
# Loudest 50 ms of RMS (10 ms steps), over all channels, in dB.
rmspk_db() {
  sx "$1" -t dat - remix - | awk -v r="$rate" '
    /^;/ { next }
    { s += $2 * $2; c++
      if (c == int(r / 100)) { b[n++ % 5] = s; s = 0; c = 0
        if (n >= 5) { w = b[0] + b[1] + b[2] + b[3] + b[4]; if (w > m) m = w } } }
    END { if (n < 5) { w = s; for (i = 0; i < n; i++) w += b[i]; m = w; d = n * int(r / 100) + c }
          else d = 5 * int(r / 100)
          if (m <= 0) print -200; else printf "%.2f", 10 * log(m / d) / log(10) }'
}
rms_db() { sx "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }'; }

# level IN OUT TARGET_DB MEASURE: gain so that MEASURE (rmspk_db or rms_db)
# hits TARGET_DB, held back so that the peak stays under the ceiling.
level() {
  local m p g
  m=$($4 "$1"); p=$(peak_db "$1")
  g=$(awk -v t="$3" -v m="$m" -v p="$p" -v c="$ceiling" \
        'BEGIN { g = t - m; if (p + g > c) g = c - p; printf "%.2f", g }')
  sx "$1" -b 16 "$2" gain "$g"
}

serial() { printf '%s' "$1" | cksum | cut -d' ' -f1; }

# encode WAV OGG QUALITY: lossy coding can lift a peak a little; if the
# decoded file would go over -3 dBFS, turn the input down and encode again.
encode() {
  local wav=$1 p g
  mkdir -p "$(dirname "$2")"
  while :; do
    oggenc -Q -q "$3" -s "$(serial "${2#"$out"/}")" -o "$2" "$wav"
    sx "$2" "$tmp/dec.wav"; p=$(peak_db "$tmp/dec.wav")
    g=$(awk -v p="$p" 'BEGIN { if (p > -3.1) printf "%.2f", -3.2 - p; else print 0 }')
    [ "$g" = 0 ] && break
    sx "$wav" "$tmp/enc.wav" gain "$g"; wav=$tmp/enc.wav
  done
}

# ---- General MIDI notes -------------------------------------------------
# midi_layer PROGRAM BPM NOTES OUT: a short ABC line played on one GM
# instrument (PROGRAM 0-127, or "drum" for the percussion channel), mono.
midi_layer() {
  local prog=$1 bpm=$2 notes=$3 wav=$4 chan=1
  local abc=$tmp/layer.abc
  if [ "$prog" = drum ]; then chan=10; prog=0; fi
  printf 'X:1\nM:4/4\nL:1/16\nQ:1/4=%s\nK:C\n%%%%MIDI channel %s\n%%%%MIDI program %s\n%s\n' \
    "$bpm" "$chan" "$prog" "$notes" > "$abc"
  abc2midi "$abc" -o "$tmp/layer.mid" > /dev/null
  fluidsynth -ni -q -C 0 -R 0 -g 1.0 -r "$rate" -F "$tmp/layer.raw.wav" "$sf2" "$tmp/layer.mid" > /dev/null
  sx "$tmp/layer.raw.wav" "${f32[@]}" "$wav" remix -
}

# ---- effects --------------------------------------------------------------
# A recipe is one or more layers joined by " ;; ", mixed together. A layer is
# either the arguments of "sox -n OUT ..." (synth and effects), or
# "abc PROGRAM BPM NOTES :: EFFECTS" for notes on a GM instrument.
render_layer() {  # render_layer LAYER OUT
  local def=$1 wav=$2
  if [[ $def == abc\ * ]]; then
    local body=${def#abc } fx=""
    if [[ $body == *' :: '* ]]; then fx=${body#* :: }; body=${body%% :: *}; fi
    local prog=${body%% *}; body=${body#* }
    local bpm=${body%% *}; body=${body#* }
    midi_layer "$prog" "$bpm" "$body" "$tmp/midi.wav"
    # shellcheck disable=SC2086
    sx "$tmp/midi.wav" "${f32[@]}" "$tmp/layer.wav" $fx
  else
    # shellcheck disable=SC2086
    sx -n -r "$rate" -c 1 "${f32[@]}" "$tmp/layer.wav" $def
  fi
  sx "$tmp/layer.wav" "$wav" fade q 0 -0 0.003
}

# loop_join IN OUT XFADE: makes IN (length L + XFADE) into a seamless loop of
# length L by cross-fading its last XFADE seconds into its head.
loop_join() {
  local n x l
  n=$(soxi -s "$1")
  x=$(awk -v x="$3" -v r="$rate" 'BEGIN { printf "%d", x * r }')
  l=$((n - x))
  sx "$1" "$tmp/a.wav" trim "${x}s" "=${l}s"
  sx "$1" "$tmp/b.wav" trim "${l}s" fade q 0 "${x}s" "${x}s"
  sx "$1" "$tmp/c.wav" trim 0 "${x}s" fade q "${x}s"
  sx -m -v 1 "$tmp/b.wav" -v 1 "$tmp/c.wav" "$tmp/d.wav"
  sx "$tmp/a.wav" "$tmp/d.wav" "$2"
}

render_effect() {  # render_effect NAME LOOP LEVEL RECIPE
  local name=$1 loop=$2 lvl=$3 recipe=$4 i=0 layers=()
  local rest=$recipe
  while :; do
    local part=${rest%% ;; *}
    render_layer "$part" "$tmp/l$i.wav"
    layers+=("$tmp/l$i.wav"); i=$((i + 1))
    [[ $rest == *' ;; '* ]] || break
    rest=${rest#* ;; }
  done
  if [ ${#layers[@]} -gt 1 ]; then
    local args=()
    for l in "${layers[@]}"; do args+=(-v 1 "$l"); done
    sx -m "${args[@]}" "$tmp/mix.wav"
  else
    cp "${layers[0]}" "$tmp/mix.wav"
  fi
  # no DC: a drifting offset would click where the sound starts and stops
  sx "$tmp/mix.wav" "$tmp/hp.wav" highpass 25
  if [ "$loop" = 0 ]; then
    # one-shot: the quiet tail after the sound dies away is cut, then short fades at both ends
    sx "$tmp/hp.wav" "$tmp/cut.wav" reverse silence 1 0.005 -55d reverse
    sx "$tmp/cut.wav" "$tmp/shaped.wav" fade q 0.006 -0 0.008
  else
    loop_join "$tmp/hp.wav" "$tmp/shaped.wav" "$loop"
  fi
  level "$tmp/shaped.wav" "$tmp/final.wav" "$(awk -v t=$fx_target -v o="$lvl" 'BEGIN { print t + o }')" rmspk_db
  encode "$tmp/final.wav" "$out/effects/$name.ogg" 3
}

# ---- voices ---------------------------------------------------------------
# A livelier, slightly slower reading than the default, then pitched up
# by a quarter of an octave so that it sounds young.
render_voice() {  # render_voice NAME TEXT
  flite -voice slt --setf duration_stretch=1.1 \
    --setf int_f0_target_mean=200 --setf int_f0_target_stddev=35 \
    -t "$2" -o "$tmp/v.raw.wav"
  sx "$tmp/v.raw.wav" -r "$rate" "${f32[@]}" "$tmp/v.trim.wav" \
    highpass 110 pitch 300 equalizer 3000 1.2q 3 \
    silence 1 0.005 -55d reverse silence 1 0.005 -55d reverse
  sx "$tmp/v.trim.wav" "$tmp/v.wav" pad 0.02 0.04 fade q 0.006 -0 0.02
  level "$tmp/v.wav" "$tmp/final.wav" "$voice_target" rmspk_db
  encode "$tmp/final.wav" "$out/voices/$1.ogg" 3
}

# ---- music ----------------------------------------------------------------
# The tune is played three times in a row and the middle pass is kept: its
# head already carries the ring-out of the pass before it, so the end of the
# file runs straight into its start. The loop length is whole bars, taken
# from the meter, the tempo and the bar lines of voice 1. fluidsynth starts
# notes on 64-sample blocks, so every pass sounds the same only when the loop
# is a whole number of 640 ms (28224 samples at 44.1 kHz); otherwise the
# passes drift apart by a fraction of a block and the join can tick.
render_tune() {  # render_tune ABC NAME
  local abc=$1 name=$2
  awk -v d="$tmp" 'h == 0 { print > (d "/head.abc") } h == 1 { print > (d "/body.abc") } /^K:/ { h = 1 }' "$abc"
  cat "$tmp/head.abc" "$tmp/body.abc" "$tmp/body.abc" "$tmp/body.abc" > "$tmp/x3.abc"
  abc2midi "$tmp/x3.abc" -o "$tmp/x3.mid" > /dev/null
  fluidsynth -ni -q -C 0 -R 1 -g 0.5 -r "$rate" -F "$tmp/x3.wav" "$sf2" "$tmp/x3.mid" > /dev/null
  local bars meter tempo n
  bars=$(awk '/^V:1/ { f = 1; next } /^V:/ { f = 0 } f && !/^%/ { n += gsub(/\|/, "|") } END { print n }' "$abc")
  meter=$(sed -n 's/^M:\([0-9]*\)\/\([0-9]*\).*/\1 \2/p' "$abc")
  tempo=$(sed -n 's/^Q:\([0-9]*\)\/\([0-9]*\)=\([0-9]*\).*/\1 \2 \3/p' "$abc")
  n=$(echo "$bars $meter $tempo" | awk -v r="$rate" '{ printf "%d", $1 * ($2 / $3) / ($4 / $5) * 60 / $6 * r + 0.5 }')
  if [ $((n % 28224)) -ne 0 ]; then
    echo "$abc: a loop of $n samples is not a whole number of 640 ms; change the tempo or the bars" >&2
    exit 1
  fi
  # A gentle compressor with a short look-ahead tames the mallet attacks
  # (sox's look-ahead works on one channel at a time). It runs over all three
  # passes, so its state is the same at both ends of the kept one.
  local ch
  for ch in 1 2; do
    sx "$tmp/x3.wav" "${f32[@]}" "$tmp/ch$ch.wav" remix $ch gain 10 \
      compand 0.0005,0.1 6:-24,-24,0,-12 -10 -90 0.002
  done
  sx -M "$tmp/ch1.wav" "$tmp/ch2.wav" "$tmp/x3c.wav"
  sx "$tmp/x3c.wav" "$tmp/loop.wav" trim "${n}s" "${n}s"
  level "$tmp/loop.wav" "$tmp/final.wav" "$music_target" rms_db
  encode "$tmp/final.wav" "$out/music/$name.ogg" 2
}

# ---- measurements -----------------------------------------------------------
measure() {
  local f d p r m bad=0
  printf '%-34s %7s %7s %7s %7s  %s\n' file seconds peak rmsPk rms note
  while IFS= read -r f; do
    sx "$f" "$tmp/m.wav"
    d=$(soxi -D "$tmp/m.wav"); p=$(peak_db "$tmp/m.wav"); r=$(rmspk_db "$tmp/m.wav"); m=$(rms_db "$tmp/m.wav")
    local note
    note=$(awk -v f="${f#"$out"/}" -v d="$d" -v p="$p" 'BEGIN {
      s = ""
      if (p > -3) s = s " peak>-3dB"
      if (f ~ /^music/ && d < 30) s = s " short-loop"
      if (f ~ /^effects/ && (d < 0.03 || d > 4)) s = s " length"
      print s }')
    [ -z "$note" ] || bad=$((bad + 1))
    printf '%-34s %7.2f %7.2f %7.2f %7.2f %s\n' "${f#"$out"/}" "$d" "$p" "$r" "$m" "$note"
  done < <(find "$out" -name '*.ogg' | sort)
  printf '%s files, %s bytes, %s outside the limits\n' \
    "$(find "$out" -name '*.ogg' | wc -l)" "$(find "$out" -name '*.ogg' -exec cat {} + | wc -c)" "$bad"
  [ "$bad" = 0 ]
}

# ---- main -------------------------------------------------------------------
want() { [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $1 "* ]]; }

if [ "${1:-}" = --measure ]; then measure; exit; fi
only=("$@")
[ ${#only[@]} -gt 0 ] || rm -rf "$out/effects" "$out/voices" "$out/music"

while IFS=$'\t' read -r name loop lvl recipe; do
  [[ -z $name || $name == \#* ]] && continue
  if want "$name"; then render_effect "$name" "$loop" "$lvl" "$recipe"; fi
done < "$here/effects.tsv"

while IFS=$'\t' read -r name text; do
  [[ -z $name || $name == \#* ]] && continue
  if want "$name"; then render_voice "$name" "$text"; fi
done < "$here/voices.tsv"

for abc in "$here"/music/*.abc; do
  name=$(basename "$abc" .abc)
  if want "$name"; then render_tune "$abc" "$name"; fi
done

[ ${#only[@]} -gt 0 ] || measure
