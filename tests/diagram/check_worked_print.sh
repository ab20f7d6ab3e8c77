#!/usr/bin/env bash
# Prints the worked solution of a few beams to PDF in headless Chromium, reads
# the PDF back with pdftotext and checks that the printed page shows the
# reactions, C1, C2 and the results at their four displayed digits, in both
# languages; then checks that pandoc's Word document of one case holds native
# equations.
#
#   tests/diagram/check_worked_print.sh build/release/kiris-diagram
#
# The pages, PDFs and their text are kept in build/<preset>/worked-print.
set -uo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/kiris-diagram" >&2
  exit 64
fi
program=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
out=$(dirname "$program")/worked-print
rm -rf "$out"
mkdir -p "$out"
for tool in chromium pdftotext pandoc jq unzip; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (Debian: chromium, poppler-utils, pandoc, jq, unzip)" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A number as the page shows it: four significant digits, trailing zeros
# kept, without its sign (the page sets − apart from the digits); the
# mantissa alone outside fixed notation. Written apart from the program's
# own formatting: the double's exact decimal value rounded half away from
# zero, as a student rounds.
four_digits() {
  python3 -c '
import sys
from decimal import Decimal, ROUND_HALF_UP
for line in sys.stdin:
    v = abs(Decimal(float(line)))
    if v == 0:
        print("0")
        continue
    e = v.adjusted()
    m = v.scaleb(-e).quantize(Decimal("1.000"), rounding=ROUND_HALF_UP)
    if m >= 10:
        m, e = Decimal("1.000"), e + 1
    mantissa = format(m, "f")
    digits = mantissa.replace(".", "")
    if e < -3 or e >= 6:
        print(mantissa)
    elif e >= 3:
        print(digits + "0" * (e - 3))
    elif e >= 0:
        print(digits[: e + 1] + "." + digits[e + 1 :])
    else:
        print("0." + "0" * (-e - 1) + digits)
'
}

# Chromium keeps its profile and caches in a folder of the run's own, and
# asks nothing of the network.
print_pdf() {
  chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$out/profile" \
    --no-pdf-header-footer --print-to-pdf="$2" "file://$1" >"$2.log" 2>&1
}

declare -A heading=([tr]="Sınır koşulları" [en]="Boundary conditions")

for input in tests/diagram/cases/readme-example.txt examples/propped.toml examples/two-span.toml; do
  for lang in tr en; do
    name=$(basename "${input%.*}")-$lang
    page=$out/$name.html
    if ! "$program" "$root/$input" --format html --lang "$lang" -o "$page" 2>"$out/$name.err"; then
      fail "$name: kiris-diagram failed: $(cat "$out/$name.err")"
      continue
    fi
    if ! print_pdf "$page" "$out/$name.pdf" || [ ! -s "$out/$name.pdf" ]; then
      fail "$name: chromium printed no PDF: $(tail -3 "$out/$name.pdf.log")"
      continue
    fi
    if ! pdftotext -enc UTF-8 "$out/$name.pdf" "$out/$name.pdf.txt"; then
      fail "$name: pdftotext could not read the PDF"
      continue
    fi
    printed=$(tr -s ' \n' ' ' <"$out/$name.pdf.txt")
    grep -qF "${heading[$lang]}" <<<"$printed" || fail "$name: no '${heading[$lang]}' on the page"
    # The results from the json of the same case, the constants from the
    # text's lines "C₁ = ..." and "C₂ = ...".
    mapfile -t wanted < <(
      "$program" "$root/$input" --format json |
        jq -r '.[0] | (.reactions[] | .force_kN, (.moment_kNm // empty)), .slope_left_mrad,
               .slope_right_mrad, (.deflection_at_x_b_mm // empty), .max_deflection.mm,
               .max_moment.kNm, .min_moment.kNm, .max_shear.kN' | four_digits
      "$program" "$root/$input" --format text --lang "$lang" |
        sed -n 's/^ *C\(₁\|₂\) = \(−\)\{0,1\}\([0-9.]*\) .*/\3/p'
    )
    ((${#wanted[@]} >= 10)) || fail "$name: only ${#wanted[@]} values to look for"
    for number in "${wanted[@]}"; do
      grep -qF -- "$number" <<<"$printed" || fail "$name: $number is not on the printed page"
    done
  done
done

# Word: pandoc turns the page's MathML into native equations.
docx=$out/readme-example-tr.docx
if ! pandoc "$out/readme-example-tr.html" -o "$docx" 2>"$docx.log"; then
  fail "pandoc: $(cat "$docx.log")"
elif ! unzip -p "$docx" word/document.xml | grep -q '<m:oMath'; then
  fail "pandoc's Word document holds no equation (m:oMath)"
fi

if ((failures)); then
  echo "check_worked_print: $failures failure(s)" >&2
  exit 1
fi
echo "check_worked_print: every page printed with its values, into $out"
