#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program in a window.
# Without a display it says so and replays the program's end-to-end script
# offscreen instead, writing the page PNGs, printout PDFs and text dumps.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/run.sh PROGRAM" >&2
  exit 2
fi
name=$1
scripts/install-deps.sh
scripts/build.sh "$name"
exe=build/bin/$name
[ -x "$exe" ] || exe=build/tests/$name
if [ ! -x "$exe" ]; then
  echo "no program named $name" >&2
  exit 2
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  exec "$exe"
fi
script=$(find Data_Table calculators tests -name "$name.replay" 2>/dev/null | head -n 1)
out=${OUT:-$PWD/out/$name}
echo "No display available: replaying $script offscreen; outputs go to $out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen "$exe" --replay "$script" --out "$out"
