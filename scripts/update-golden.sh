#!/usr/bin/env bash
# Regenerates the golden dumps of the named programs, or of every program
# with an end-to-end test when none is named: builds them, replays each
# one's scripts and copies their text dumps into the golden/ folder beside it
# (golden-limits/ for the limits replay NAME.limits.replay)
# (the intents of its .expect file must still hold). Then read the diff
# (git diff -- '*/golden/*') before committing it: a change you did not mean
# is a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# SANITIZE=1 replays with the checking tree build-asan/ (the same numbers,
# the same dumps) instead of building the optimised one.
dir=build
[ "${SANITIZE:-0}" = 1 ] && dir=build-asan
if [ $# -eq 0 ]; then
  scripts/build.sh
  pattern='_e2e$'
else
  # A program whose name is not a build target (a Japanese name builds as
  # an ASCII target) is built with everything else.
  targets=()
  for name in "$@"; do
    if [ -f $dir/build.ninja ] && ninja -C $dir -t query "$name" >/dev/null 2>&1; then targets+=("$name"); else targets=(); break; fi
  done
  scripts/build.sh "${targets[@]}"
  pattern="^($(IFS='|'; echo "$*"))(_limits)?_e2e\$"
  for name in "$@"; do
    if ! ctest --test-dir $dir -N -R "^${name}_e2e\$" | grep -q "Total Tests: 1"; then
      echo "$name has no end-to-end test (no $name.replay in its folder)" >&2
      exit 2
    fi
  done
fi
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
UPDATE_GOLDEN=1 ctest --test-dir $dir -R "$pattern" --no-tests=error --output-on-failure -j "${JOBS:-$(nproc)}"
git status --short -- ':(glob)**/golden/**' ':(glob)**/golden-limits/**'
