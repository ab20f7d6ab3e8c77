#!/usr/bin/env bash
# The worked solution's time per case and peak resident memory, html and
# text beside json, on generated answers cases and on the example beam files
# given many times over; two sizes, so that memory is seen to stay flat.
#
#   bench/worked_documents.sh [build/release] [cases]
#
# The inputs stay in <build>/worked-bench; every document goes to /dev/null.
set -euo pipefail

build=${1:-build/release}
cases=${2:-10000}
work=$build/worked-bench
mkdir -p "$work"

# shellcheck source=bench/answers_cases.sh
source "$(dirname "$0")/answers_cases.sh"

measure() {  # label count command...
  local label=$1 count=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>/dev/null
  read -r seconds kib < <(tail -n 1 "$work/time")
  awk -v l="$label" -v n="$count" -v s="$seconds" -v m="$kib" \
    'BEGIN { printf "%-34s %7d %9.1f µs %9d KiB\n", l, n, s / n * 1e6, m }'
}

printf '%-34s %7s %12s %13s\n' "" cases "per case" "peak RSS"
for count in $((cases / 10)) "$cases"; do
  answers_cases "$count" 16 >"$work/answers-$count.txt"
  for format in json text html; do
    measure "answers, $format" "$count" "$build/kiris-diagram" "$work/answers-$count.txt" \
      --format "$format"
  done
done
# The five example beam files, each given many times: beam files, fixed ends
# and indeterminate beams among them.
for count in $((cases / 50)) $((cases / 5)); do
  files=()
  for ((k = 0; k < count / 5; ++k)); do
    files+=(examples/*.toml)
  done
  for format in json text html; do
    measure "example beam files, $format" "${#files[@]}" "$build/kiris-diagram" "${files[@]}" \
      --format "$format"
  done
done
