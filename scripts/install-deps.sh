#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Works as root, or through sudo for another user.
set -euo pipefail
pkgs=(g++ cmake ninja-build lld ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      qt6-base-dev qt6-translations-l10n libgl-dev
      fonts-ipafont-gothic fonts-ipafont-mincho fontconfig poppler-utils python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
