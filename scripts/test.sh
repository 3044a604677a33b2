#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
#
# The tests run on one build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/, see scripts/build.sh): every unit
# test, every program's end-to-end replay and its golden comparison, so a
# memory fault or undefined behaviour anywhere fails the run. The optimised
# build/ is what scripts/run.sh and the benchmarks use; both compute the
# same numbers (no fast-math, SSE arithmetic on x86-64).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
SANITIZE=1 scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=0
# Qt and fontconfig keep caches until exit that they never free: leaks
# inside system libraries are suppressed, the suite's own are not.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=${JOBS:-$(nproc)}
# ctest starts the costliest tests first when it knows what each one cost
# (its cost file, written after every run). A fresh build has none: it gets
# the long tests' costs from scripts/test-costs.txt, so that a minute-long
# test does not start last and leave the other cores idle at the end.
costs=build-asan/Testing/Temporary/CTestCostData.txt
if [ ! -f "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  { grep -v '^#' scripts/test-costs.txt; echo ---; } >"$costs"
fi
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE explore

# The generative page test (tests/page_explorer): every program driven by
# users invented from the fixed seeds, every page through the layout and
# value checks. A stage of its own, so its cost shows; a failure is reported
# after the shuffled runs, which still run.
explore_began=$SECONDS
explore_failed=0
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L explore || explore_failed=1
echo "Explore stage: $((SECONDS - explore_began)) s on $jobs cores"

# Every test binary once more, whole and in a shuffled order: ctest runs
# each test in a process of its own, which hides state one test leaves to
# the next. The binaries are those ctest knows (no stale ones from an older
# build), run side by side. The seed is printed; TEST_SHUFFLE_SEED=<seed>
# repeats an order.
seed=${TEST_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
mapfile -t binaries < <(ctest --test-dir build-asan --show-only=json-v1 | grep -o "\"$PWD/build-asan/tests/[^\"/]*\"" | tr -d '"' | sort -u \
  | while read -r f; do [ -f "$f" ] && [ -x "$f" ] && echo "$f"; done)
# The list must hold every test binary the build defines: CMake writes
# their paths at configure time (build-asan/test-binaries.txt, see
# suite_write_build_lists), a list that does not come from what is counted.
# A binary missing from ctest's listing or never built would let the runs
# pass without running it.
mapfile -t defined < <(grep . build-asan/test-binaries.txt | sort -u)
missing=$(comm -23 <(printf '%s\n' "${defined[@]}") <(printf '%s\n' "${binaries[@]}"))
if [ "${#defined[@]}" -eq 0 ] || [ -n "$missing" ]; then
  echo "Shuffled runs: ${#binaries[@]} test binaries found, the build defines ${#defined[@]}; missing:" >&2
  printf '  %s\n' $missing >&2
  exit 1
fi
echo "Shuffled runs of ${#binaries[@]} test binaries, seed $seed"
logs=$(mktemp -d)
printf '%s\n' "${binaries[@]}" | xargs -P "$jobs" -I{} sh -c \
  'b={}; n=$(basename "$b"); if ! timeout 600 "$b" --gtest_shuffle --gtest_random_seed='"$seed"' >"'"$logs"'/$n.log" 2>&1; then echo "$b" >>"'"$logs"'/failed"; fi'
shuffle_failed=0
if [ -f "$logs/failed" ]; then
  while read -r b; do
    cat "$logs/$(basename "$b").log"
    echo "FAILED: $b --gtest_shuffle --gtest_random_seed=$seed"
  done <"$logs/failed"
  shuffle_failed=1
fi
rm -rf "$logs"
if [ "$explore_failed" = 1 ]; then
  echo "The explore stage failed: see its findings above (replays in build-asan/explore-findings/)" >&2
  exit 1
fi
exit "$shuffle_failed"
