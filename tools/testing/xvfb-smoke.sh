#!/usr/bin/env bash
# Plays the real program from a first launch to the first tool on the asthma patient, on its own
# virtual X display and with the real mouse:
#   tools/testing/xvfb-smoke.sh [--keep] [--record] [GAME]
# GAME defaults to build/release/sunny-ward. Each stage prints one line once the window shows what
# it waits for: the studio's logo, the main menu (click Play), the level list (click the first
# card), its popup (click Play), the patient (tap the jacket), the dryer on the tray, which is
# dragged onto the chest; there it must land, and then the next tool must come to the tray.
# Every wait is bounded; a failed run names what it waited for and keeps its screenshots.
# --keep keeps them after a good run too. --record remakes the reference crops in
# tests/data/xvfb_smoke/ from a run on fixed delays instead (look at them before committing).
# Needs Xvfb, xdotool and ImageMagick. Starts the display on a free number and stops it on exit.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
refs=$root/tests/data/xvfb_smoke

keep=0
record=0
game=$root/build/release/sunny-ward
while (($#)); do
  case $1 in
    --keep) keep=1 ;;
    --record) record=1 ;;
    -*) echo "usage: $0 [--keep] [--record] [GAME]" >&2; exit 2 ;;
    *) game=$1 ;;
  esac
  shift
done

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "xvfb-smoke: $tool is missing (Debian packages xvfb, xdotool, imagemagick)" >&2
    exit 1
  fi
done
if [[ ! -x $game ]]; then
  echo "xvfb-smoke: no game at $game (build it with tools/build.sh release)" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-smoke.XXXXXX") || exit 1
started=$(( ${EPOCHREALTIME//[^0-9]/} / 1000 ))
xvfb_pid=
game_pid=
passed=0

now_ms() { echo $(( ${EPOCHREALTIME//[^0-9]/} / 1000 - started )); }
say() {
  local ms
  ms=$(now_ms)
  printf 'xvfb-smoke: %3d.%d s  %-14s %s\n' $((ms / 1000)) $((ms % 1000 / 100)) "$1" "$2"
}
fail() {
  say "$1" "FAILED: ${*:2}" >&2
  exit 1
}

stop() {  # PID: asks the process to end, then makes it
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in {1..30}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
finish() {
  stop "$game_pid"
  stop "$xvfb_pid"
  if ((passed && !keep && !record)); then
    rm -rf "$work"
  else
    echo "xvfb-smoke: screenshots and logs are in $work" >&2
  fi
}
trap finish EXIT
trap 'exit 1' INT TERM

# ---- the display and the window ----

# -displayfd picks a free display number and writes it once the server takes connections.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in {1..100}; do
  [[ $(cat "$work/display" 2>/dev/null) == *[0-9]* ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
number=$(tr -dc 0-9 <"$work/display" 2>/dev/null)
[[ -n $number ]] || fail display "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=:$number
unset WAYLAND_DISPLAY
say display "Xvfb on $DISPLAY"

mkdir -p "$work/profile"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$game" --size 1280x720 --profile "$work/profile" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
if [[ -z $window ]]; then
  kill -0 "$game_pid" 2>/dev/null || fail window "the game quit: $(tail -n 3 "$work/game.log")"
  fail window "no window of the game within 20 s"
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == 1280 && $HEIGHT == 720 ]] || fail window "the window is ${WIDTH}x$HEIGHT, not 1280x720"
say window "the game's window is up, 1280x720, first launch in a new profile"

# ---- looking at the window ----

shot=$work/shot.ppm
shoot() {
  import -window "$window" "$shot" 2>/dev/null
}
keep_shot() {  # NAME: keeps the last screenshot as NAME.png
  convert "$shot" "$work/$1.png" 2>/dev/null
}
# How far REGION (WxH+X+Y) of the last screenshot is from PICTURE: the root-mean-square
# difference, from 0 (the same) to 1, of both shrunk to SCALE (default one eighth), so that a
# pixel's shift or a tool left a little larger by its arrival pulse counts for little.
distance() {  # REGION PICTURE [SCALE]
  local out
  out=$(convert "${shot}[$1]" +repage "$2" -scale "${3:-12.5%}" -metric RMSE -compare \
    -format '%[distortion]' info: 2>/dev/null)
  if [[ $out =~ ^[0-9.e+-]+$ ]]; then echo "$out"; else echo 1; fi
}
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }

# In --record mode, how long after the previous action each reference is taken.
declare -A record_delay=([logo]=1.9 [menu]=4 [level_list]=3 [level_popup]=1.2 [patient]=5
                         [dryer_on_tray]=5 [dryer_on_chest]=1.5 [sucker_on_tray]=8)

# Waits until REGION of the window looks like the reference picture STAGE.png, at most LIMIT
# away; with STEADY (ms), until it has also stayed still that long. Fails after TIMEOUT seconds.
await() {  # STAGE REGION LIMIT TIMEOUT [STEADY]
  local stage=$1 region=$2 limit=$3 timeout=$4 steady=${5:-0}
  local ref=$refs/$stage.png deadline=$(($(now_ms) + timeout * 1000)) nearest=1 still="" d
  if ((record)); then
    sleep "${record_delay[$stage]}"
    mkdir -p "$refs"
    if ! shoot || ! convert "${shot}[$region]" +repage "$ref"; then
      fail "$stage" "could not record $ref"
    fi
    keep_shot "$stage"
    return 0
  fi
  [[ -f $ref ]] || fail "$stage" "no reference picture $ref (make them with --record)"
  while :; do
    kill -0 "$game_pid" 2>/dev/null || fail "$stage" "the game quit: $(tail -n 3 "$work/game.log")"
    if shoot; then
      d=$(distance "$region" "$ref")
      at_most "$d" "$nearest" && nearest=$d
      if ! at_most "$d" "$limit"; then
        still=""
      elif ((steady == 0)); then
        keep_shot "$stage"
        return 0
      elif [[ -z $still ]] || ! at_most "$(distance "$region" "$work/last.ppm" 100%)" 0.01; then
        still=$(now_ms)
      elif (($(now_ms) - still >= steady)); then
        keep_shot "$stage"
        return 0
      fi
      convert "${shot}[$region]" +repage "$work/last.ppm" 2>/dev/null
    fi
    if (($(now_ms) > deadline)); then
      keep_shot "$stage"
      fail "$stage" "not seen within $timeout s (nearest $nearest, at most $limit needed);" \
        "last screenshot: $work/$stage.png"
    fi
    sleep 0.05
  done
}

# ---- the mouse ----

click() {  # X Y, window pixels from the top left
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1
}
# Presses at the start, moves there in STEPS, holds a moment so that the contact step sees the
# tool over its target, and lets go.
drag() {  # X0 Y0 X1 Y1 STEPS
  local x0=$1 y0=$2 x1=$3 y1=$4 steps=$5 step
  xdotool mousemove --window "$window" "$x0" "$y0" sleep 0.1 mousedown 1 sleep 0.2
  for ((step = 1; step <= steps; ++step)); do
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * step / steps)) \
      $((y0 + (y1 - y0) * step / steps)) sleep 0.04
  done
  xdotool sleep 0.4 mouseup 1
}

# ---- the run ----
# Places are window pixels at 1280x720, where one canvas unit is a pixel and a world unit is
# 72 pixels, with the camera's centre at (640, 360) and y down.

# The studio's sun and heart, in the middle of the start-up screen.
await logo 240x200+520+170 0.25 20
say logo "the studio's logo is on screen"

# The word "Ward" of the title; Play is the menu's big button at (0, -50) from the centre.
await menu 260x100+660+125 0.08 20
click 640 410
say menu "the main menu is on screen; Play clicked"

# The top left of the first card, clear of the hand that later points at it; the card is at
# (-360, 165) in the list, which sits 67 below the centre.
await level_list 100x100+176+140 0.08 15
click 280 262
say level_list "the level list is on screen; the first card clicked"

# The popup's large card, once it has grown to its size; its Play button is 186 below the
# popup's centre at (640, 372).
await level_popup 160x120+560+280 0.08 10
click 640 558
say level_popup "the level's popup is open; Play clicked"

# The left of the patient's jacket, clear of the hand that points at its zip; the jacket takes
# the tap over the chest.
await patient 100x100+450+420 0.08 20
click 604 456
say patient "the asthma patient is on screen; the jacket tapped"

# The dryer in the tray's well (world (6.83, -2.34) at this width), still once its arrival
# pulse is over, when it can be picked up.
await dryer_on_tray 180x120+1041+466 0.12 15 1000
say dryer_on_tray "the dryer is on the tray"

# The tool follows the pointer with its nozzle 1.94 units above it: the nozzle goes into the
# chest's target (world (-0.5, -1.55)).
drag 1131 528 590 611 12
released=$(now_ms)
say drag "the dryer dragged to the chest and let go"

# Landed, the dryer lies over the chest for four seconds: its handle and body below the window.
await dryer_on_chest 130x120+580+520 0.12 3 300
say dryer_on_chest "the dryer lies on the patient's chest"

# Then it goes home, the tray leaves and comes back with the suction tube.
await sucker_on_tray 120x160+1071+448 0.12 15 1000
waited=$(($(now_ms) - released))
say sucker_on_tray "the suction tube is on the tray $((waited / 1000)).$((waited % 1000 / 100)) s after the drop"

if errors=$(grep -E '\[(error|critical)\]' "$work/game.log"); then
  fail log "the game logged errors: $errors"
fi
passed=1
say passed "every stage as expected"
