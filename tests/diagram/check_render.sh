#!/usr/bin/env bash
# Renders the SVG of sample load cases to PNG with rsvg-convert and fails on
# any renderer error or warning, or on a drawing that is not well-formed XML.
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
cases=$(dirname "$(realpath "$0")")/cases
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

for answers in "$cases"/*.txt; do
  for lang in tr en; do
    name=$(basename "$answers" .txt)-$lang
    if ! "$program" --lang "$lang" "$answers" -o "$out/$name.svg" 2>"$out/$name.err"; then
      fail "$name: kiris-diagram failed: $(cat "$out/$name.err")"
      continue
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
  done
done

if ((failures)); then
  echo "check_render: $failures failure(s)" >&2
  exit 1
fi
echo "check_render: every drawing rendered cleanly into $out"
