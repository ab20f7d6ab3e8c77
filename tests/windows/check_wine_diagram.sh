#!/usr/bin/env bash
# Runs the Windows kiris-diagram.exe under wine on the sample load cases and
# the example beam files and compares every byte it writes, and its exit
# status, with the native build run on the same input: the two must draw the
# same documents.
#
#   tests/windows/check_wine_diagram.sh build/windows/kiris-diagram.exe build/release/kiris-diagram
#
# The wine prefix lives in a temporary folder that is removed afterwards.
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 path/to/kiris-diagram.exe path/to/native/kiris-diagram" >&2
  exit 64
fi
exe=$(realpath "$1")
native=$(realpath "$2")
cases=$(realpath "$(dirname "$0")/../diagram/cases")
wine_work_name=kiris-diagram-wine
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"

failures=0
checks=0
same() {  # what file-from-wine file-from-native
  checks=$((checks + 1))
  if ! cmp -s "$2" "$3"; then
    failures=$((failures + 1))
    echo "FAIL: $1 differs between wine and the native build" >&2
    diff <(head -c 2000 "$3") <(head -c 2000 "$2") | head -20 >&2
  fi
}

# Each run: the answers from a file named on the command line (read from the
# work folder, so the message names it the same way on both), then through
# standard input, CR LF line ends included.
run_both() {  # name answers-file arguments...
  local name=$1 answers=$2
  shift 2
  cp "$answers" "$work/$name.txt"
  sed 's/$/\r/' "$answers" >"$work/$name-crlf.txt"
  (cd "$work" && "$native" "$@" "$name.txt" >"$name.native.out" 2>"$name.native.err")
  echo $? >"$work/$name.native.status"
  (cd "$work" && "$wine" "$exe" "$@" "$name.txt" >"$name.wine.out" 2>"$name.wine.err")
  echo $? >"$work/$name.wine.status"
  (cd "$work" && "$wine" "$exe" "$@" <"$name-crlf.txt" >"$name.wine-stdin.out" 2>/dev/null)
  (cd "$work" && "$native" "$@" <"$name.txt" >"$name.native-stdin.out" 2>/dev/null)
  for part in out err status; do
    same "$name ($part)" "$work/$name.wine.$part" "$work/$name.native.$part"
  done
  same "$name (standard input, CR LF)" "$work/$name.wine-stdin.out" "$work/$name.native-stdin.out"
}

for answers in "$cases"/*.txt; do
  base=$(basename "$answers" .txt)
  run_both "$base-svg" "$answers"
  run_both "$base-svg-en" "$answers" --lang en
  run_both "$base-csv" "$answers" --format csv --points 11
  run_both "$base-json" "$answers" --format json
done

# The example beam files, named on the command line and through standard
# input with --input beam: toml++ and Eigen in the Windows build too.
examples=$(realpath "$(dirname "$0")/../../examples")
run_beam() {  # name beam-file arguments...
  local name=$1 file=$2
  shift 2
  cp "$file" "$work/$name.toml"
  (cd "$work" && "$native" "$@" "$name.toml" >"$name.native.out" 2>"$name.native.err")
  echo $? >"$work/$name.native.status"
  (cd "$work" && "$wine" "$exe" "$@" "$name.toml" >"$name.wine.out" 2>"$name.wine.err")
  echo $? >"$work/$name.wine.status"
  (cd "$work" && "$wine" "$exe" --input beam "$@" <"$name.toml" >"$name.wine-stdin.out" 2>/dev/null)
  (cd "$work" && "$native" --input beam "$@" <"$name.toml" >"$name.native-stdin.out" 2>/dev/null)
  for part in out err status; do
    same "$name ($part)" "$work/$name.wine.$part" "$work/$name.native.$part"
  done
  same "$name (standard input)" "$work/$name.wine-stdin.out" "$work/$name.native-stdin.out"
}
for file in "$examples"/*.toml; do
  base=$(basename "$file" .toml)
  run_beam "$base-beam-svg" "$file"
  run_beam "$base-beam-json" "$file" --format json
done
printf 'length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 3\nkind = "pin"\n' >"$work/turns"
# The messages of both, in Turkish by default and in English when asked.
run_beam turns "$work/turns" --format json
run_beam turns-en "$work/turns" --format json --lang en

printf '4\n10\n2\n0\n1x\n' >"$work/bad-answers"
run_both bad "$work/bad-answers" --format json
run_both bad-en "$work/bad-answers" --format json --lang en

# -o writes the file whole under wine too, and keeps the old one when the
# input cannot be opened.
(cd "$work" && "$wine" "$exe" --format json readme-example-json.txt -o drawn.json)
same "-o" "$work/drawn.json" "$work/readme-example-json.native.out"
(cd "$work" && "$wine" "$exe" missing.txt -o drawn.json 2>/dev/null)
status=$?
checks=$((checks + 1))
if [ "$status" -ne 2 ] || ! cmp -s "$work/drawn.json" "$work/readme-example-json.native.out" ||
  compgen -G "$work/.drawn.json.*" >/dev/null; then
  failures=$((failures + 1))
  echo "FAIL: a missing input gave status $status or touched the output file" >&2
fi

# -o that is the input itself, by its name or another, is refused and the
# input kept; a run that draws no case keeps the old file; a name of 255
# characters, the longest, still gets its temporary beside it.
refused() {  # what expected-status file-that-must-keep-its-bytes kept-copy arguments...
  local what=$1 expected=$2 file=$3 copy=$4
  shift 4
  (cd "$work" && "$wine" "$exe" "$@" 2>/dev/null)
  local status=$?
  checks=$((checks + 1))
  if [ "$status" -ne "$expected" ] || ! cmp -s "$file" "$copy"; then
    failures=$((failures + 1))
    echo "FAIL: $what gave status $status or changed the file" >&2
  fi
}
cp "$work/readme-example-json.txt" "$work/self.txt"
refused "-o naming the input" 2 "$work/self.txt" "$work/readme-example-json.txt" \
  self.txt -o self.txt
refused "-o naming the input by a longer path" 2 "$work/self.txt" \
  "$work/readme-example-json.txt" self.txt -o ./self.txt
printf 'length = [\n' >"$work/unparsed.toml"
refused "a beam file that does not parse" 1 "$work/drawn.json" \
  "$work/readme-example-json.native.out" --format json unparsed.toml -o drawn.json
long=$(printf 'n%.0s' {1..255})
(cd "$work" && "$wine" "$exe" --format json readme-example-json.txt -o "$long")
same "-o with a name of 255 characters" "$work/$long" "$work/readme-example-json.native.out"
(cd "$work" && "$wine" "$exe" --format html readme-example-json.txt -o drawn.html)
(cd "$work" && "$native" --format html readme-example-json.txt -o drawn-native.html)
same "html, whose drawings wait in two temporaries at once" "$work/drawn.html" \
  "$work/drawn-native.html"

# A name that begins with / is a file, never a Windows-style option.
(cd "$work" && "$wine" "$exe" --format json "$work/readme-example-json.txt" >"$work/slash.out" \
  2>"$work/slash.err")
same "a file name that begins with /" "$work/slash.out" "$work/readme-example-json.native.out"

if ((failures)); then
  echo "wine (kiris-diagram): $failures of $checks checks failed" >&2
  exit 1
fi
echo "wine (kiris-diagram): all $checks checks passed"
