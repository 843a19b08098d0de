#!/usr/bin/env bash
# Installs, when missing, every Debian package the build, the run and the tests need.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

packages=(
  cmake make g++ googletest
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 fonts-wine
  xvfb x11-utils xauth imagemagick
  locales fonts-ipafont-gothic fonts-ipafont-mincho fonts-horai-umefont tzdata
  python3
  clang-16 clang-tidy-16 cppcheck
)

install_missing "${packages[@]}"

# Wine needs the Japanese locale for code page 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "setup: generating ja_JP.UTF-8"
  $sudo sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
