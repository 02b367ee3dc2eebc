#!/usr/bin/env bash
# Turns the desktop icon's SVG into a square PNG: render-icon.sh SOURCE PNG SIZE
set -euo pipefail
source=$1 png=$2 size=$3
palette="$(dirname "$0")/../../assets/art/palette.css"
mkdir -p "$(dirname "$png")"
xmllint --xinclude --nofixup-base-uris --nonet "$source" |
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --stylesheet "$palette" \
    --output "$png"
