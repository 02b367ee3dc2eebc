#!/usr/bin/env bash
# Writes the mock-up SVGs and renders them: render.sh OUTDIR   (PNGs at 1280 x 720 and 1600 x 720)
set -euo pipefail
here=$(dirname "$0")
out=${1:?usage: render.sh OUTDIR}
python3 "$here/compose.py"
mkdir -p "$out"
for source in "$here"/*_1280.svg "$here"/*_1600.svg; do
  png="$out/$(basename "$source" .svg).png"
  "$here/../render.sh" "$source" "$png"
  # render.sh draws at 1.5 times; a mock-up is looked at in canvas units
  convert "$png" -resize 66.6667% "$png"
done
