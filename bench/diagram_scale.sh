#!/usr/bin/env bash
# kiris-diagram on many load cases beside kiris on the same answers: wall
# time and peak resident memory of each format, and their ratios to kiris.
#
#   bench/diagram_scale.sh [build/release] [cases]
#
# The answers (random beams with every load on the span, 12 lines a case)
# stay in <build>/diagram-scale; every document goes to /dev/null, as
# kiris's output does.
set -euo pipefail

build=${1:-build/release}
cases=${2:-100000}
work=$build/diagram-scale
# shellcheck source=bench/answers_cases.sh
source "$(dirname "$0")/answers_cases.sh"
mkdir -p "$work"
answers=$work/cases-$cases.txt

answers_cases "$cases" 7 >"$answers"

measure() {  # label command...
  local label=$1
  shift
  # kiris ends with status 2 at the end of its input, as it always does.
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" <"$answers" >/dev/null 2>/dev/null || true
  read -r seconds kib < <(tail -n 1 "$work/time")
  printf '%s %s %s\n' "$label" "$seconds" "$kib"
}

{
  measure kiris "$build/kiris"
  for format in csv json svg; do
    measure "kiris-diagram $format" "$build/kiris-diagram" --format "$format"
  done
} >"$work/figures"

awk -v cases="$cases" '
  $1 == "kiris" { t = $2; m = $3 }
  { rows[NR] = $0 }
  END {
    printf "%d cases           seconds  peak RSS KiB  time / kiris  RSS / kiris\n", cases
    for (i = 1; i <= NR; ++i) {
      n = split(rows[i], f, " ")
      label = f[1]
      if (n == 4) { label = f[1] " " f[2]; f[2] = f[3]; f[3] = f[4] }
      ratio = t > 0 ? sprintf("%13.1f", f[2] / t) : sprintf("%13s", "-")
      printf "%-20s %8.2f %13d %s %12.2f\n", label, f[2], f[3], ratio, f[3] / m
    }
  }' "$work/figures"
