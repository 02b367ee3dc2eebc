#!/usr/bin/env bash
# Configures (when needed) and builds one CMake preset: tools/build.sh PRESET
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=$1
source "$root/tools/jobs.sh"

cd "$root"
# Clones in other folders (CI's) share the compiler cache with this one.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
build=build/$preset
# Ninja re-runs CMake by itself when a CMakeLists.txt changes; not when the presets do.
if [[ ! -f $build/build.ninja || ! -f $build/CMakeCache.txt ||
      CMakePresets.json -nt $build/CMakeCache.txt ]]; then
  cmake --preset "$preset"
fi
cmake --build --preset "$preset" --parallel "$SUNNY_JOBS"
