#!/usr/bin/env bash
# Installs what building, running and testing Tovik needs on Debian 12, and only what is missing.
# Qt's media player needs GStreamer's base and good plugins (Qt only recommends them, and we install
# without recommendations); the good plugins bring the audio sinks, with a silent fallback on a
# machine without a sound card. Qt's own dialogs (file, font, message-box buttons) speak Chinese
# through Qt's translations. Worksheets write their text in the TrueType Ming face of
# fonts-arphic-uming, which the PDF keeps as searchable text; poppler-utils checks that. The
# learner's history is an SQLite file read through Qt SQL's QSQLITE driver, and its statistics
# page draws with Qt Charts, whose CMake package needs Qt's OpenGL one (a package the charts'
# development package does not pull in).
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build git pkg-config
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev libgl-dev libgstreamer1.0-dev qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa
  fonts-noto-cjk fonts-dejavu-core fonts-arphic-uming
  libicu-dev
  xvfb xauth imagemagick poppler-utils
  espeak-ng sox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
