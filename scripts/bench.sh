#!/usr/bin/env bash
# Installs what is missing, builds, runs every benchmark binary of the build
# (build/benchmarks/) and prints their results as one table. Arguments go to
# each binary, e.g. --benchmark_filter=REGEX. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for bin in build/benchmarks/*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name=$(basename "$bin")
  if ! "$bin" --benchmark_format=csv "$@" >"$work/$name.csv" 2>"$work/$name.log"; then
    echo "$name failed:" >&2
    cat "$work/$name.log" >&2
    status=1
  fi
done

# One row per benchmark: its time, then its counters (name=value) and any error.
shopt -s nullglob
csvs=("$work"/*.csv)
[ ${#csvs[@]} -gt 0 ] || { echo "no benchmark results" >&2; exit 1; }
awk -F, '
  FNR == 1 { gsub(/"/, ""); for (i = 1; i <= NF; i++) column[i] = $i; columns = NF; next }
  $1 !~ /^"/ { next }
  {
    gsub(/"/, "")
    sub(/\/iterations:[0-9]+/, "", $1)
    sub(/\/manual_time$/, "", $1)
    extra = ""
    for (i = 11; i <= columns; i++)
      if ($i != "") extra = extra sprintf("  %s=%.4g", column[i], $i)
    if ($9 == "true") extra = extra "  ERROR: " $10
    if (!header++) printf "%-44s %10s %5s %10s  %s\n", "benchmark", "time", "unit", "iterations", "counters"
    printf "%-44s %10.3f %5s %10s%s\n", $1, $3, $5, $2, extra
  }' "${csvs[@]}"
exit $status
