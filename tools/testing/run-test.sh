#!/usr/bin/env bash
# Runs one test program in a clean setting: run-test.sh HOMES_DIR [--preload LIBS] PROGRAM [ARGS...]
# CTest starts every test program through this script (also to list its tests). Each run gets a
# fresh HOME with its own XDG folders under HOMES_DIR, so that tests running side by side share no
# saved data and no user's data is touched. A failed run keeps its HOME and says where it is.
set -uo pipefail
homes=$1
shift
preload=
if [[ ${1:-} == --preload ]]; then
  preload=$2
  shift 2
fi
mkdir -p "$homes"
home=$(mktemp -d "$homes/XXXXXXXX") || exit 1
export HOME=$home
export XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config
export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

# No display, no sound device: the game falls back from offscreen to dummy video by itself.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
# Tests talk only to servers on the loopback, never through a proxy.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY ftp_proxy FTP_PROXY
export no_proxy='*' NO_PROXY='*'

# Sanitizer settings for the sanitize preset; a caller's own settings win.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [[ -n $preload ]]; then
  LD_PRELOAD="$preload" "$@"
else
  "$@"
fi
status=$?
if ((status == 0)); then
  rm -rf "$home"
else
  echo "run-test.sh: exit status $status; its HOME is kept at $home" >&2
fi
exit "$status"
