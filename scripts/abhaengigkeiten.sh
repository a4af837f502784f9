#!/usr/bin/env bash
# Installs the Debian packages the build needs (Debian 12).
set -euo pipefail

PAKETE=(
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6 qt6-translations-l10n fonts-liberation2 xvfb xauth
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev libsodium-dev libfontconfig-dev locales
  libktoblzcheck1v5
  libgtest-dev googletest libbenchmark-dev libx11-dev libxdamage-dev
)

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${PAKETE[@]}" >/dev/null

# The tests also run under a German locale, as most users' desktops do.
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
