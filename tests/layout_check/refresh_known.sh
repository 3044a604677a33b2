#!/usr/bin/env bash
# Rewrites the known-faults entries of the given programs from a fresh check
# of their golden dumps, leaving every other program's entries as they are:
#     tests/layout_check/refresh_known.sh calculators/strength/span_load_checker ...
# Needs build-asan/bin/layout_check. The entries stay sorted so that
# changes to different programs merge cleanly.
set -euo pipefail
cd "$(dirname "$0")/../.."
known=tests/layout_check/known-faults.txt
check=build-asan/bin/layout_check
[ "$#" -gt 0 ] || { echo "usage: $0 PROGRAM_DIR..." >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
grep '^#' "$known" >"$tmp/header"
grep -v '^#' "$known" >"$tmp/entries" || true
for dir in "$@"; do
  [ -d "$dir" ] || { echo "$dir: no such program directory" >&2; exit 2; }
  name=$(basename "$dir")
  awk -v n="$name" -F' \\| ' '$1 != n' "$tmp/entries" >"$tmp/kept"
  mv "$tmp/kept" "$tmp/entries"
  # layout_check exits 1 when it finds faults: that is what is collected here.
  "$check" --allow tests/layout_check/allow-list.txt "$dir" >"$tmp/report" || [ $? -eq 1 ]
  python3 tests/layout_check/known_faults.py <"$tmp/report" | grep -v '^#' >>"$tmp/entries" || true
done
{ cat "$tmp/header"; LC_ALL=C sort -u "$tmp/entries"; } >"$known"
