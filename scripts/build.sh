#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, ccache when present).
# With SANITIZE=1 it builds the checking tree build-asan/ instead: the same
# targets with AddressSanitizer and UndefinedBehaviorSanitizer, at -O1 with
# line tables, which scripts/test.sh runs every test on.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
# ccache: paths relative to the clone, so a fresh clone in another folder
# reuses what an earlier one compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
# The test binaries include a precompiled GoogleTest header: ccache caches
# such units only with these relaxations (the header's time stamps and the
# macros defined by the compiler itself).
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
if [ "${SANITIZE:-0}" = 1 ]; then
  dir=build-asan
  cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON -DSUITE_EXPLORE=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
else
  dir=build
  cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
fi
ninja -C $dir -j "$jobs" "$@"
