#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test: ./test.sh [CTEST OPTIONS]
# Needs no display, sound device or network.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/install-packages.sh"
"$root/tools/build.sh" release
source "$root/tools/jobs.sh"
cd "$root"
ctest --preset release --parallel "$SUNNY_JOBS" "$@"
