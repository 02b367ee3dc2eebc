#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the game's sources and the playtest tool,
# prints each warning once and exits 1 when there is any (2 when it cannot run).
#   tools/testing/tidy.sh [--build DIR]
# Needs a configured build for its compile_commands.json. Not part of the tests: it is slow.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tools/jobs.sh"
build=$root/build/release
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    *) echo "usage: tools/testing/tidy.sh [--build DIR]" >&2; exit 2 ;;
  esac
done
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: no compile_commands.json in $build; build first" >&2
  exit 2
fi

output=$(cd "$root" && run-clang-tidy -p "$build" -j "$SUNNY_JOBS" -quiet \
  "^$root/(src|tools/playtest)/" 2>&1)
status=$?
# Without colour codes, and each finding once (a header's findings come with every file that
# includes it).
warnings=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$output" | grep -E ': (warning|error): ' |
  sed "s|^$root/||" | sort -u)
if [[ -n $warnings ]]; then
  echo "$warnings"
  echo "tidy: $(wc -l <<<"$warnings") findings" >&2
  exit 1
fi
if ((status != 0)); then
  echo "$output" >&2
  exit 2
fi
echo "tidy: no findings"
