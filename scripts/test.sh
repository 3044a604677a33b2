#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}"
# The platform, framework and Qt tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/): memory faults fail the run.
scripts/sanitize.sh
