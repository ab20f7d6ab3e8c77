#!/usr/bin/env bash
# Whether two kiris-diagram binaries write the same bytes: json of 10,000
# generated beam files and of 100,000 generated answers cases; svg, html,
# text and csv (each language and csv style too) of the examples, one by one
# and all together, and of the first 1,000 generated beam files. Standard
# error and the exit status are compared too. Prints each difference and
# ends with status 1 if there is any.
#
#   bench/same_outputs.sh OLD NEW [work folder]
#
# The inputs and the documents stay in the work folder (build/same-outputs
# by default); the two documents of a comparison are kept when they differ.
set -euo pipefail

if (($# < 2)); then
  echo "usage: bench/same_outputs.sh OLD NEW [work folder]" >&2
  exit 2
fi
old=$1
new=$2
work=${3:-build/same-outputs}
here=$(dirname "$0")
# shellcheck source=bench/answers_cases.sh
source "$here/answers_cases.sh"
mkdir -p "$work"
rm -rf "$work/beams" "$work/differ"
mkdir -p "$work/differ"
/usr/bin/python3 "$here/diagram_beams.py" generate "$work/beams" 10000
mapfile -t beams < <(find "$work/beams" -name 'beam-*.toml' | sort)
answers_cases 100000 7 >"$work/answers.txt"

compared=0
differences=0
same() {  # label arguments...
  local label=$1
  shift
  local side status
  for side in old new; do
    local binary=$old
    [[ $side == new ]] && binary=$new
    status=0
    "$binary" "$@" >"$work/$side.out" 2>"$work/$side.err" || status=$?
    echo "$status" >"$work/$side.status"
  done
  compared=$((compared + 1))
  local part
  for part in out err status; do
    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
      differences=$((differences + 1))
      local kept=$work/differ/$compared
      mkdir -p "$kept"
      cp "$work/old.$part" "$kept/old.$part"
      cp "$work/new.$part" "$kept/new.$part"
      echo "differs: $label ($part): $(cmp "$work/old.$part" "$work/new.$part" | head -n 1 || true);" \
        "both kept in $kept"
    fi
  done
}

same "json, 10,000 beam files" --format json "${beams[@]}"
same "json, 100,000 answers cases" --format json "$work/answers.txt"
examples=(examples/*.toml examples/answers.txt)
for format in svg html text csv json; do
  variants=("--lang tr" "--lang en")
  [[ $format == csv ]] && variants=("--csv-style plain" "--csv-style tr" "--points 7")
  for variant in "${variants[@]}"; do
    # shellcheck disable=SC2086  # the option and its value
    for example in "${examples[@]}"; do
      same "$format $variant, $example" --format "$format" $variant "$example"
    done
    # shellcheck disable=SC2086
    same "$format $variant, the examples together" --format "$format" $variant "${examples[@]}"
    # shellcheck disable=SC2086
    same "$format $variant, 1,000 beam files" --format "$format" $variant "${beams[@]:0:1000}"
  done
done
echo "$compared runs compared, $differences differences"
((differences == 0))
