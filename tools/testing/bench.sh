#!/usr/bin/env bash
# Measures the release build against the game's speed and size targets and prints a table:
#   tools/testing/bench.sh [--build] [--cpu "SCENE..."] [BUILD]
# BUILD is the build folder, build/release by default.
# - `playtest bench` over every level: the worst 99th-percentile frame (update and draw list),
#   the slowest scene load with its pictures and sounds, and the lowest speed of the updates alone;
# - the game at 1280x720 under Xvfb with Mesa's software OpenGL: launch to first frame (the
#   median of three first launches), processor use over 10 s in Asthma and in the two scenes
#   with the most resident memory (or in the scenes given with --cpu), and resident memory a few
#   seconds into every scene of the build list, one launch each;
# - the installed size (cmake --install into a temporary folder);
# - with --build: a clean build on 8 cores without the compiler cache, in a temporary folder.
# Installs Xvfb through tools/install-packages.sh when it is missing. Not part of the tests:
# the figures depend on the machine and on what else runs on it.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/release
clean_build=0
cpu_scenes=
while (($#)); do
  case $1 in
    --build) clean_build=1 ;;
    --cpu) cpu_scenes=$2; shift ;;
    -*) echo "usage: $0 [--build] [--cpu \"SCENE...\"] [BUILD]" >&2; exit 2 ;;
    *) build=$1 ;;
  esac
  shift
done
for program in sunny-ward playtest; do
  if [[ ! -x $build/$program ]]; then
    echo "bench: no $build/$program (build it with tools/build.sh release)" >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || "$root/tools/install-packages.sh" xvfb || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/sunny-bench.XXXXXX") || exit 1
xvfb_pid=
game_pid=
stop() {  # PID
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
}
trap 'stop "$game_pid"; stop "$xvfb_pid"; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

rows=()
row() {  # WHAT FIGURE TARGET MET
  rows+=("$(printf '| %-62s | %-30s | %-12s | %-4s |' "$1" "$2" "$3" "$4")")
  echo "bench: $1: $2" >&2
}
verdict() { awk -v a="$1" -v b="$2" -v op="$3" 'BEGIN { ok = op == "<=" ? a <= b : a >= b; print ok ? "yes" : "NO" }'; }
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# ---- playtest bench ----

echo "bench: playtest bench over every level" >&2
"$build/playtest" bench >"$work/bench.json" 2>"$work/bench.log" ||
  { echo "bench: playtest bench failed: $(tail -n 3 "$work/bench.log")" >&2; exit 1; }
worst() {  # KEY max|min: the worst value of KEY and its level
  grep '^{"name"' "$work/bench.json" |
    sed -E "s/.*\"name\": \"([^\"]*)\".*\"$1\": ([0-9.]+).*/\2 \1/" |
    sort -g | { if [[ $2 == max ]]; then tail -n 1; else head -n 1; fi; }
}
read -r p99 p99_level < <(worst frame_p99_ms max)
read -r load load_level < <(worst load_ms max)
read -r speed speed_level < <(worst speed min)
row "playtest bench: frame p99, worst level" "$p99 ms ($p99_level)" "0.5 ms" "$(verdict "$p99" 0.5 "<=")"
row "playtest bench: scene load, slowest level" "$load ms ($load_level)" "100 ms" "$(verdict "$load" 100 "<=")"
row "playtest bench: speed without drawing, slowest level" "${speed}x ($speed_level)" "300x" "$(verdict "$speed" 300 ">=")"

# ---- the game under Xvfb ----

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in {1..100}; do
  [[ $(cat "$work/display" 2>/dev/null) == *[0-9]* ]] && break
  sleep 0.1
done
number=$(tr -dc 0-9 <"$work/display")
[[ -n $number ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY

# Starts the game with a fresh profile (first launch) and waits for its first frame; sets
# game_pid and first_ms, the milliseconds from the launch to the frame as the log stamps it.
launch() {  # [SCENE]
  local log=$work/game.log line stamp
  rm -rf "$work/profile"
  local started
  started=$(now_ms)
  "$build/sunny-ward" --size 1280x720 --profile "$work/profile" ${1:+--scene "$1"} >"$log" 2>&1 &
  game_pid=$!
  for _ in {1..400}; do
    line=$(grep -m 1 'first frame after' "$log") && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -z $line ]]; then
    echo "bench: the game showed no frame${1:+ in $1}: $(tail -n 3 "$log")" >&2
    exit 1
  fi
  stamp=${line:1:23}
  first_ms=$(($(date -d "$stamp" +%s%3N) - started))
}
status_kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"; }
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$game_pid/stat"; }

firsts=()
for _ in 1 2 3; do
  launch
  firsts+=("$first_ms")
  stop "$game_pid"
done
first=$(printf '%s\n' "${firsts[@]}" | sort -n | sed -n 2p)
seconds=$(awk -v ms="$first" 'BEGIN { printf "%.2f", ms / 1000 }')
row "Xvfb 1280x720: launch to first frame (median of 3)" "$seconds s (${firsts[*]} ms)" "0.4 s" \
  "$(verdict "$seconds" 0.4 "<=")"

mapfile -t scenes < <(sed -nE 's/^- ([^:]+):.*/\1/p' "$root/assets/scenes/build.yaml")
: >"$work/memory"
for scene in "${scenes[@]}"; do
  launch "$scene"
  sleep 3
  echo "$(status_kib VmRSS) $(status_kib VmHWM) $scene" >>"$work/memory"
  stop "$game_pid"
done
sort -rn "$work/memory" >"$work/memory.sorted"
read -r rss _ rss_scene <"$work/memory.sorted"
read -r hwm hwm_scene < <(awk '{ print $2, $3 }' "$work/memory" | sort -rn | head -n 1)
rss_mib=$((rss / 1024))
hwm_mib=$((hwm / 1024))
echo "bench: resident memory by scene, KiB (VmRSS VmHWM scene):" >&2
cat "$work/memory.sorted" >&2
row "Xvfb: resident memory, most in a scene (VmRSS)" "$rss_mib MiB ($rss_scene)" "190 MiB" \
  "$(verdict "$rss_mib" 190 "<=")"
row "Xvfb: resident memory, highest peak (VmHWM)" "$hwm_mib MiB ($hwm_scene)" "190 MiB" \
  "$(verdict "$hwm_mib" 190 "<=")"

[[ -n $cpu_scenes ]] || cpu_scenes="Asthma $(sed -n '1,2p' "$work/memory.sorted" | awk '{ print $3 }' | grep -vx Asthma | head -n 2 | tr '\n' ' ')"
hz=$(getconf CLK_TCK)
for scene in $cpu_scenes; do
  launch "$scene"
  sleep 2
  t0=$(cpu_ticks)
  ms0=$(now_ms)
  sleep 10
  cores=$(awk -v t="$(($(cpu_ticks) - t0))" -v hz="$hz" -v ms="$(($(now_ms) - ms0))" \
    'BEGIN { printf "%.2f", t / hz / (ms / 1000) }')
  stop "$game_pid"
  row "Xvfb: processor use at 60 frames a second, $scene" "$cores cores" "under 1 core" \
    "$(verdict "$cores" 1 "<=")"
done
stop "$xvfb_pid"
xvfb_pid=

# ---- size and build ----

cmake --install "$build" --prefix "$work/installed" >/dev/null || exit 1
installed=$(du -sb "$work/installed" | awk '{ printf "%.1f", $1 / 1048576 }')
row "installed size" "$installed MiB" "40 MiB" "$(verdict "$installed" 40 "<=")"

if ((clean_build)); then
  echo "bench: a clean build on 8 cores (a few minutes)" >&2
  started=$(now_ms)
  if ! (export CCACHE_DISABLE=1
        cmake -S "$root" -B "$work/clean" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" && cmake --build "$work/clean" --parallel 8) \
        >"$work/clean.log" 2>&1; then
    echo "bench: the clean build failed: $(tail -n 5 "$work/clean.log")" >&2
    exit 1
  fi
  minutes=$(awk -v ms="$(($(now_ms) - started))" 'BEGIN { printf "%.1f", ms / 60000 }')
  row "clean build on 8 cores, no compiler cache" "$minutes min" "3 min" "$(verdict "$minutes" 3 "<=")"
fi

echo "Sunny Ward against its targets, on $(nproc) cores ($(uname -m)), load $(cut -d' ' -f1-3 /proc/loadavg):"
printf '| %-62s | %-30s | %-12s | %-4s |\n' what measured target met
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..64})" "$(printf -- '-%.0s' {1..32})" \
  "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..6})"
printf '%s\n' "${rows[@]}"
