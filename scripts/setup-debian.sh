#!/usr/bin/env bash
# Installs the Debian packages that building and testing Korvantis need.
# Does nothing (quickly) when they are all there.
set -euo pipefail

packages=(g++ clang clang-format clang-tidy cmake make pkg-config libncurses-dev libgtest-dev libvterm-dev cups-daemon cups-client libcups2-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
