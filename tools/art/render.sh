#!/usr/bin/env bash
# Turns one SVG source into the PNG that the game loads: render.sh SOURCE PNG [DEPFILE]
# One SVG unit is one pixel at 1280x720; the PNG is 1.5 times that, to be sharp at 1920x1080.
set -euo pipefail
source=$1 png=$2 depfile=${3:-}
palette="$(dirname "$0")/../../assets/art/palette.css"

# Prints every file that $1 includes, directly or not.
includes() {
  local href file
  for href in $(grep -oP '<xi:include[^>]*href="\K[^"]+' "$1" | sort -u); do
    file=$(realpath "$(dirname "$1")/$href")
    echo "$file"
    includes "$file"
  done
}

mkdir -p "$(dirname "$png")"
# xmllint resolves the includes because rsvg-convert refuses those outside the source's folder.
xmllint --xinclude --nofixup-base-uris --nonet "$source" |
  rsvg-convert --zoom 1.5 --stylesheet "$palette" --output "$png"
# The source itself is listed too: Ninja takes an empty depfile for a missing one and would
# render the picture again at every build.
[[ -z $depfile ]] || {
  mkdir -p "$(dirname "$depfile")"
  echo "$png: $({ realpath "$source"; includes "$source"; } | sort -u | tr '\n' ' ')" >"$depfile"
}
