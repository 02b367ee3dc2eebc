#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing, and any named as arguments:
#   tools/install-packages.sh [PACKAGE...]
# Says which are missing, then runs apt-get update and apt-get install, through sudo when not root.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$here/packages.txt")
wanted+=("$@")

if ! command -v dpkg-query >/dev/null; then
  echo "install-packages: no dpkg here; make sure these are installed: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ $status == ii* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "install-packages: missing Debian packages: ${missing[*]}" >&2
sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "install-packages: not root and no sudo; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
  echo "install-packages: installing them with sudo" >&2
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)
"${apt[@]}" update </dev/null
"${apt[@]}" install "${missing[@]}" </dev/null
