#!/usr/bin/env bash
# kiris-diagram on generated beam files of 3 supports and 10 loads each:
# time per beam and peak resident memory for json and svg, at two counts so
# that memory is seen to stay flat; then the first beams beside sympy's Beam
# (Debian's python3-sympy, run by the system's python3), solved exactly:
# agreement of the reactions and of the largest |y|, and the time ratio on
# the same beams, and beside its time a beam on all of them.
#
#   bench/diagram_beams.sh [build/release] [beams] [beams for sympy]
#
# The beams stay in <build>/diagram-beams; every document goes to /dev/null.
set -euo pipefail

build=${1:-build/release}
beams=${2:-10000}
peers=${3:-50}
here=$(dirname "$0")
work=$build/diagram-beams
mkdir -p "$work"
rm -rf "$work/beams"
/usr/bin/python3 "$here/diagram_beams.py" generate "$work/beams" "$beams"
mapfile -t files < <(find "$work/beams" -name 'beam-*.toml' | sort)
echo "load before: $(uptime)"

measure() {  # label count arguments...
  local label=$1 count=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/time" "$build/kiris-diagram" "$@" "${files[@]:0:count}" \
    >/dev/null 2>"$work/errors"
  read -r seconds kib < <(tail -n 1 "$work/time")
  last_seconds=$seconds
  awk -v l="$label" -v n="$count" -v s="$seconds" -v m="$kib" \
    'BEGIN { printf "%-22s %6d beams %8.2f s %9.1f us a beam %8d KiB peak RSS\n", l, n, s, s / n * 1e6, m }'
}

for count in $((beams / 10)) "$beams"; do
  measure "kiris-diagram json" "$count" --format json
  json_seconds=$last_seconds
  measure "kiris-diagram svg" "$count" --format svg
done

# The same beams, solved by both, each in one process for all of them:
# kiris-diagram's time is the median of 11 runs, as one run of a few beams
# is mostly the process's start.
"$build/kiris-diagram" --format json "${files[@]:0:peers}" >"$work/peers.json"
for ((run = 0; run < 11; ++run)); do
  start=$(date +%s%N)
  "$build/kiris-diagram" --format json "${files[@]:0:peers}" >/dev/null
  echo $(($(date +%s%N) - start))
done | sort -n | sed -n 6p >"$work/ours"
ours=$(awk -v n="$peers" '{ print $1 / 1e9 / n }' "$work/ours")
/usr/bin/python3 "$here/diagram_beams.py" sympy "$work/beams" "$peers" "$work/peers.json" >"$work/sympy"
cat "$work/sympy"
theirs=$(sed -n 's/.* s, \([0-9.]*\) s a beam/\1/p' "$work/sympy")
awk -v o="$ours" -v t="$theirs" -v n="$peers" \
  'BEGIN { printf "time a beam on the same %d beams: kiris-diagram %.1f us, sympy %.2f s, ratio %.0f\n", n, o * 1e6, t, t / o }'
awk -v s="$json_seconds" -v n="$beams" -v t="$theirs" \
  'BEGIN { printf "beside kiris-diagram json on all %d beams, %.1f us a beam: ratio %.0f\n", n, s / n * 1e6, t / (s / n) }'
echo "load after:  $(uptime)"
