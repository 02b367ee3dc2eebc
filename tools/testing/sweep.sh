#!/usr/bin/env bash
# Plays every walkthrough clumsily over many seeds, and at other sizes and rates over a few, then
# runs the monkey in every scene; prints a line per failed run and a table of the counts.
#   tools/testing/sweep.sh [--build DIR] [--seeds N] [--monkey SECONDS] [--logs DIR] [NAME...]
# NAME limits the walkthroughs (default: all of `playtest list`). --monkey 0 skips the monkey;
# the monkey runs in every scene of both build lists, each log kept in the logs folder. Not part
# of the tests: it takes long, and a failure here is a lead to follow, not a verdict.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/release
seeds=50
monkey=0
logs=
names=()
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --monkey) monkey=$2; shift 2 ;;
    --logs) logs=$2; shift 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
playtest=$build/playtest
[[ -x $playtest ]] || { echo "sweep: no $playtest; build first" >&2; exit 2; }
logs=${logs:-$(mktemp -d "${TMPDIR:-/tmp}/sweep-XXXXXX")}
mkdir -p "$logs"
((${#names[@]})) || mapfile -t names < <("$playtest" list)

# The game runs with no display and no sound device, as in the tests.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

declare -A runs passes
failed=0
said=  # the monkey's line about where it spent its time, from the last run
# run KEY LOG COMMAND...: one run, counted under KEY; a failure prints its last complaint.
run() {
  local key=$1 log=$2
  shift 2
  runs[$key]=$((${runs[$key]:-0} + 1))
  "$@" >"$log" 2>&1
  local status=$?
  said=$(grep -m 1 '^monkey:' "$log")
  if ((status == 0)) && ! grep -q '\[error\]' "$log"; then
    passes[$key]=$((${passes[$key]:-0} + 1))
    rm -f "$log"
  else
    failed=$((failed + 1))
    local why
    why=$(grep -E '^playtest:|\[error\]|ERROR: |runtime error' "$log" | head -n 1)
    echo "FAIL $key: ${*:2} -- ${why:-see $log}"
  fi
}

# A few seeds at the other sizes and rates.
variants=("1024x768 30" "2400x1080 144" "1024x768 144" "2400x1080 30")
few=$((seeds < 5 ? seeds : 5))
for name in "${names[@]}"; do
  for ((seed = 1; seed <= seeds; ++seed)); do
    run "$name" "$logs/$name-$seed.log" "$playtest" walk "$name" --clumsy --seed "$seed"
  done
  for v in "${variants[@]}"; do
    read -r size fps <<<"$v"
    for ((seed = 1; seed <= few; ++seed)); do
      run "$name@$size/$fps" "$logs/$name-$size-$fps-$seed.log" \
        "$playtest" walk "$name" --clumsy --seed "$seed" --size "$size" --fps "$fps"
    done
  done
done

# Each level left by its home button while a tool works, after each tool in turn, and played with
# a pause and the back key before each drag, and with the window resized in each drag.
for name in "${names[@]}"; do
  for ((tools = 1; tools <= 12; ++tools)); do
    run "$name left" "$logs/$name-left-$tools.log" "$playtest" walk "$name" --leave-after "$tools" --sounds
  done
  for how in --interrupt --resize; do
    for ((seed = 1; seed <= few; ++seed)); do
      run "$name $how" "$logs/$name$how-$seed.log" \
        "$playtest" walk "$name" --clumsy --seed "$seed" "$how"
    done
  done
done

# monkey KEY SCENE [OPTIONS...]: monkey runs on seed after seed until the presses have spent
# --monkey game seconds in the scene itself (they often leave it, by the pause popup's home button
# or the back key); each run is counted.
monkey() {
  local key=$1 scene=$2 seed=1 stayed=0 log
  shift 2
  while ((stayed < monkey && seed <= 40)); do
    log=$logs/monkey-${key// /-}-$seed.log
    run "$key" "$log" "$playtest" monkey "$scene" "$monkey" --seed "$seed" "$@"
    # "monkey: SCENE S s NEXT S s ...": the first scene is the one it started in.
    stayed=$((stayed + $(awk '{printf "%d", $3}' <<<"${said:-x x 0}")))
    seed=$((seed + 1))
  done
  stays[$key]=$stayed
}

declare -A stays
if ((monkey > 0)); then
  while read -r scene; do
    monkey "monkey $scene" "$scene"
  done < <("$playtest" check 2>/dev/null | grep -v '^\[')
  # The second designs of the menus, from their own build list.
  for scene in SelectionScreen MainMenu; do
    monkey "monkey second $scene" "$scene" --settings "$build/assets/settings/second.yaml"
  done
fi

printf '\n%-36s %6s %6s %6s %8s\n' what runs passed failed "in scene"
while IFS= read -r key; do
  [[ -n $key ]] || continue
  printf '%-36s %6d %6d %6d %8s\n' "$key" "${runs[$key]}" "${passes[$key]:-0}" \
    $((${runs[$key]} - ${passes[$key]:-0})) "${stays[$key]:+${stays[$key]} s}"
done < <(printf '%s\n' "${!runs[@]}" | sort)
echo "logs of failed runs: $logs"
((failed == 0))
