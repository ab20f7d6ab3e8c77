#!/usr/bin/env bash
# How kiris-diagram's time and memory grow with one beam's loads and
# supports: generated beams of 1 to 100,000 loads (on 2 supports) and of 2 to
# 10,000 supports (under 10 loads), each solved once to json within a time
# limit, then the growth from 1,000 to 10,000.
#
#   bench/diagram_growth.sh [build/bench] [seconds a run may take]
#
# A beam file is refused beyond 64 KiB, some 1,000 loads, so every beam goes
# through build/bench/diagram_growth: the program's checking, solving and
# json writer on a plain reading of the generated file. Where the file is
# within the limit kiris-diagram itself runs beside it, and the two json
# documents must be the same bytes. The beams and documents stay in
# <build>/diagram-growth.
set -euo pipefail

build=${1:-build/bench}
limit=${2:-120}
here=$(dirname "$0")
work=$build/diagram-growth
mkdir -p "$work"

echo "load: $(uptime)"
# Sets seconds and kib of one run, or seconds to "over" when the limit cut it.
measure() {  # output command...
  local output=$1
  shift
  local start
  start=$(date +%s%N)
  if timeout "$limit" /usr/bin/time -f "%M" -o "$work/time" "$@" >"$output" 2>"$work/errors"; then
    seconds=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    kib=$(tail -n 1 "$work/time")
  elif [[ $? -eq 124 ]]; then
    seconds=over kib=-
  else
    echo "failed: $* ($(head -n 3 "$work/errors"))" >&2
    exit 1
  fi
}

printf '%-8s %9s %9s %12s %10s %14s\n' loads supports "file KiB" seconds "peak KiB" "kiris-diagram"
: >"$work/figures"
row() {  # loads supports
  local beam=$work/beam-$1-$2.toml
  /usr/bin/python3 "$here/diagram_beams.py" growth "$beam" "$1" "$2"
  local size
  size=$(stat -c %s "$beam")
  measure "$work/growth.json" "$build/diagram_growth" "$beam"
  local ours=$seconds ours_kib=$kib beside=-
  if ((size <= 64 * 1024)) && [[ $ours != over ]]; then
    measure "$work/program.json" "$build/kiris-diagram" --format json "$beam"
    if ! cmp -s "$work/growth.json" "$work/program.json"; then
      echo "the growth driver's json differs from kiris-diagram's on $beam" >&2
      exit 1
    fi
    beside="$seconds s"
  fi
  printf '%-8d %9d %9d %12s %10s %14s\n' "$1" "$2" $((size / 1024)) "$ours" "$ours_kib" "$beside"
  echo "$1 $2 $ours $ours_kib" >>"$work/figures"
}

for loads in 1 10 100 1000 10000 100000; do
  row "$loads" 2
done
for supports in 2 10 100 1000 10000; do
  row 10 "$supports"
done

# From 1,000 to 10,000 of either, time and memory.
awk '
  $1 == 1000 && $2 == 2 { t[1] = $3; m[1] = $4 }  $1 == 10000 && $2 == 2 { t[2] = $3; m[2] = $4 }
  $1 == 10 && $2 == 1000 { t[3] = $3; m[3] = $4 } $1 == 10 && $2 == 10000 { t[4] = $3; m[4] = $4 }
  function ratio(a, b) { return (a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/ && a > 0) ? sprintf("%.1f", b / a) : "-" }
  END {
    printf "1,000 -> 10,000 loads:    time x %s, peak memory x %s\n", ratio(t[1], t[2]), ratio(m[1], m[2])
    printf "1,000 -> 10,000 supports: time x %s, peak memory x %s\n", ratio(t[3], t[4]), ratio(m[3], m[4])
  }' "$work/figures"
echo "load: $(uptime)"
