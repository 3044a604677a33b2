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

# Every test binary once more, whole and in a shuffled order: ctest runs
# each test in a process of its own, which hides state one test leaves to
# the next. The binaries are those ctest knows (no stale ones from an older
# build). The seed is printed; TEST_SHUFFLE_SEED=<seed> repeats an order.
seed=${TEST_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
mapfile -t binaries < <(ctest --test-dir build --show-only=json-v1 | grep -o "\"$PWD/build/tests/[^\"/]*\"" | tr -d '"' | sort -u \
  | while read -r f; do [ -f "$f" ] && [ -x "$f" ] && echo "$f"; done)
echo "Shuffled runs of ${#binaries[@]} test binaries, seed $seed"
shuffle_failed=0
for binary in "${binaries[@]}"; do
  if ! output=$(timeout 600 "$binary" --gtest_shuffle --gtest_random_seed="$seed" 2>&1); then
    echo "$output"
    echo "FAILED: $binary --gtest_shuffle --gtest_random_seed=$seed"
    shuffle_failed=1
  fi
done

# The platform, framework and Qt tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/): memory faults fail the run.
scripts/sanitize.sh
exit "$shuffle_failed"
