#!/usr/bin/env bash
# Builds the platform, framework and Qt front end tests with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/ and runs them: a memory
# fault or undefined behaviour fails the run. Only these test targets are
# built, so the second build stays small.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
targets=(page_tests services_tests framework_tests qt_tests)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON >/dev/null
echo '*' >build-asan/.gitignore  # a build tree: nothing in it is source
ninja -C build-asan -j "$jobs" "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=0
# Qt and fontconfig keep caches until exit that they never free: leaks
# inside system libraries are suppressed, the suite's own are not.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  echo "== $t (address, undefined)"
  build-asan/tests/$t --gtest_brief=1
done
