#!/usr/bin/env bash
# Renders the SVG of sample load cases and of the example beam files to PNG
# with rsvg-convert and fails on any renderer error or warning, or on a
# drawing that is not well-formed XML.
#
#   tests/diagram/check_render.sh build/release/kiris-diagram
#
# The PNGs are kept in build/diagram-render for a look.
set -uo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/kiris-diagram" >&2
  exit 64
fi
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
cases=$here/cases
examples=$(realpath "$here/../../examples")
out=$(dirname "$program")/diagram-render
mkdir -p "$out"
for tool in rsvg-convert xmllint; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (Debian: librsvg2-bin, libxml2-utils)" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# One drawing in one language: written, well-formed, rendered with no word
# from the renderer.
render() {
  local input=$1 name=$2 lang=$3
  if ! "$program" --lang "$lang" "$input" -o "$out/$name.svg" 2>"$out/$name.err"; then
    fail "$name: kiris-diagram failed: $(cat "$out/$name.err")"
    return
  fi
  if ! xmllint --noout "$out/$name.svg" 2>"$out/$name.xmllint"; then
    fail "$name: not well-formed: $(cat "$out/$name.xmllint")"
  fi
  if ! rsvg-convert "$out/$name.svg" -o "$out/$name.png" 2>"$out/$name.rsvg" ||
    [ -s "$out/$name.rsvg" ]; then
    fail "$name: rsvg-convert: $(cat "$out/$name.rsvg")"
  elif [ ! -s "$out/$name.png" ]; then
    fail "$name: rsvg-convert wrote no picture"
  fi
}

for answers in "$cases"/*.txt; do
  for lang in tr en; do
    render "$answers" "$(basename "$answers" .txt)-$lang" "$lang"
  done
done
beam_files=("$examples"/*.toml)
if [ ! -e "${beam_files[0]}" ]; then
  fail "no beam file in $examples"
fi
for beam_file in "${beam_files[@]}"; do
  [ -e "$beam_file" ] || continue
  for lang in tr en; do
    render "$beam_file" "$(basename "$beam_file" .toml)-$lang" "$lang"
  done
done

if ((failures)); then
  echo "check_render: $failures failure(s)" >&2
  exit 1
fi
echo "check_render: every drawing rendered cleanly into $out"
