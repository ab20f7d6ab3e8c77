#!/usr/bin/env bash
# kiris-diagram's time per beam beside its floors, in one run: on one set of
# generated beam files, the floor (build/bench/toml_floor: each file read and
# parsed with toml++, nothing else) and kiris-diagram --format json, svg and
# html, one process each over all the files; on generated answers cases,
# kiris and kiris-diagram --format json. Every round runs each in turn, the
# order turning by one from round to round, and the ratios are those of the
# same round, their median printed.
#
#   bench/diagram_speed.sh [build/bench] [beams] [rounds] [answers cases]
#
# The inputs stay in <build>/diagram-speed; every document goes to /dev/null.
set -euo pipefail

build=${1:-build/bench}
beams=${2:-1000}
rounds=${3:-5}
cases=${4:-100000}
here=$(dirname "$0")
work=$build/diagram-speed
# shellcheck source=bench/answers_cases.sh
source "$here/answers_cases.sh"
mkdir -p "$work"
rm -rf "$work/beams"
/usr/bin/python3 "$here/diagram_beams.py" generate "$work/beams" "$beams"
mapfile -t files < <(find "$work/beams" -name 'beam-*.toml' | sort)
answers_cases "$cases" 7 >"$work/answers.txt"

echo "load before: $(uptime)"
seconds() {  # command...: its wall-clock seconds, its documents dropped
  local start status=0
  start=$(date +%s%N)
  "$@" >/dev/null 2>"$work/errors" || status=$?
  if ((status != 0)); then
    echo "failed with status $status: $1 ($(head -n 3 "$work/errors"))" >&2
    exit 1
  fi
  awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.6f", (b - a) / 1e9 }'
}
# kiris ends with status 2 at the end of its input, as it always does.
kiris_on_answers() { "$build/kiris" <"$work/answers.txt" || [[ $? -eq 2 ]]; }
json_on_answers() { "$build/kiris-diagram" --format json "$work/answers.txt"; }

runs=(floor json svg html kiris answers)
declare -A command=(
  [floor]="$build/toml_floor"
  [json]="$build/kiris-diagram --format json"
  [svg]="$build/kiris-diagram --format svg"
  [html]="$build/kiris-diagram --format html"
)
: >"$work/rounds"
for ((round = 0; round < rounds; ++round)); do
  line=""
  for ((k = 0; k < ${#runs[@]}; ++k)); do
    run=${runs[(k + round) % ${#runs[@]}]}
    case $run in
      kiris) t=$(seconds kiris_on_answers) ;;
      answers) t=$(seconds json_on_answers) ;;
      *)
        # shellcheck disable=SC2086  # the command's words
        t=$(seconds ${command[$run]} "${files[@]}")
        ;;
    esac
    line+="$run=$t "
  done
  echo "$line" >>"$work/rounds"
done
echo "load after:  $(uptime)"

awk -v beams="$beams" -v cases="$cases" -v rounds="$rounds" '
  function median(values, n,   i, j, x) {
    for (i = 2; i <= n; ++i) {
      x = values[i]
      for (j = i - 1; j > 0 && values[j] > x; --j) values[j + 1] = values[j]
      values[j + 1] = x
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  {
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); t[kv[1]] = kv[2] }
    ++n
    floor[n] = t["floor"]; json[n] = t["json"]; svg[n] = t["svg"]; html[n] = t["html"]
    kiris[n] = t["kiris"]; answers[n] = t["answers"]
    json_floor[n] = t["json"] / t["floor"]; svg_json[n] = t["svg"] / t["json"]
    html_json[n] = t["html"] / t["json"]; answers_kiris[n] = t["answers"] / t["kiris"]
  }
  END {
    printf "%d beam files, %d answers cases, %d rounds; medians\n", beams, cases, rounds
    printf "%-32s %12.1f us\n", "floor, a beam file", median(floor, n) / beams * 1e6
    printf "%-32s %12.1f us\n", "kiris-diagram json, a beam file", median(json, n) / beams * 1e6
    printf "%-32s %12.1f us\n", "kiris-diagram svg, a beam file", median(svg, n) / beams * 1e6
    printf "%-32s %12.1f us\n", "kiris-diagram html, a beam file", median(html, n) / beams * 1e6
    printf "%-32s %12.3f us\n", "kiris, an answers case", median(kiris, n) / cases * 1e6
    printf "%-32s %12.3f us\n", "kiris-diagram json, a case", median(answers, n) / cases * 1e6
    printf "ratios of the same round, median: json/floor %.2f, svg/json %.1f, html/json %.1f," \
      " answers json/kiris %.1f\n", median(json_floor, n), median(svg_json, n),
      median(html_json, n), median(answers_kiris, n)
  }' "$work/rounds"
