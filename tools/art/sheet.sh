#!/usr/bin/env bash
# Lays SVG sources side by side for a look: sheet.sh SHEET.png SOURCE...   (needs ImageMagick)
set -euo pipefail
sheet=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tiles=()
for source in "$@"; do
  png="$work/${#tiles[@]}.png"
  "$(dirname "$0")/render.sh" "$source" "$png"
  tiles+=(-label "$(basename "$(dirname "$source")")/$(basename "$source" .svg)" "$png")
done
montage -font "$(fc-match -f '%{file}' Quicksand:bold)" -pointsize 14 -background '#cfe8e4' \
  "${tiles[@]}" -geometry "${TILE:-300x300}>+8+8" "$sheet"
