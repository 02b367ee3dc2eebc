#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game: ./run.sh [GAME OPTIONS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/install-packages.sh"
"$root/tools/build.sh" release
exec "$root/build/release/sunny-ward" "$@"
