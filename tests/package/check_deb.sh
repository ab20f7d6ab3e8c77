#!/usr/bin/env bash
# Installs the kiris Debian package with dpkg, checks its metadata and files,
# runs the installed kiris and kiris-diagram on a sample load case and a beam
# file and compares what they write, then removes the package again.
#
#   tests/package/check_deb.sh build/release/kiris_1.0.0_amd64.deb
set -uo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/kiris.deb" >&2
  exit 64
fi
package=$(realpath "$1")

# shellcheck source=tests/shell/dialogue_checks.sh
source "$(dirname "$0")/../shell/dialogue_checks.sh"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

work=$(mktemp -d "${TMPDIR:-/tmp}/kiris-deb.XXXXXX")
cleanup() {
  "${as_root[@]}" dpkg --remove kiris >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

expect_field() {  # field expected
  local value
  value=$(dpkg-deb --field "$package" "$1")
  # shellcheck disable=SC2053 # the expected value is a pattern
  if [[ $value == $2 ]]; then
    pass
  else
    fail "control field $1 is '$value', not '$2'"
  fi
}
expect_field Package kiris
expect_field Section math
expect_field Maintainer 'The kiris project'
expect_field Depends '*libc6*libstdc++6*'
expect_field Description 'support reactions and deflection of a simply supported beam*'

if ! "${as_root[@]}" dpkg --install "$package" >"$work/dpkg.log" 2>&1; then
  cat "$work/dpkg.log" >&2
  fail "dpkg could not install the package"
  finish package
  exit
fi

for file in /usr/bin/kiris /usr/share/man/man1/kiris.1.gz /usr/bin/kiris-diagram \
  /usr/share/man/man1/kiris-diagram.1.gz /usr/share/doc/kiris/copyright \
  /usr/share/doc/kiris/kiris.html; do
  if dpkg --listfiles kiris | grep -qx "$file" && [ -f "$file" ]; then
    pass
  else
    fail "the package does not install $file"
  fi
done

# The copyright file is machine-readable and names the licence of each part.
copyright=/usr/share/doc/kiris/copyright
if head -n 1 "$copyright" | grep -q '^Format: .*copyright-format/1.0/$' &&
  grep -qx 'License: MIT' "$copyright" && grep -qx 'License: Apache-2.0' "$copyright"; then
  pass
else
  fail "$copyright is not the machine-readable copyright file"
fi

for page in kiris kiris-diagram; do
  if man --warnings -l "/usr/share/man/man1/$page.1.gz" 2>"$work/man-warnings" |
    grep -q 'simply supported beam' && [ ! -s "$work/man-warnings" ]; then
    pass
  else
    fail "the installed manual page of $page does not render cleanly"
    cat "$work/man-warnings" >&2
  fi
done

printf '%s\n' 4 10 2 0 1 0 0.5 1 20 0.001 2 >"$work/answers"
cycle 5.00 5.00 -0.50 0.67 >"$work/expected-stdout"
report 174 'End of file' >"$work/expected-stderr"
(cd "$work" && PATH=/usr/bin:/bin kiris <answers >stdout 2>stderr)
check_status installed "$?"
compare installed "standard output" "$work/stdout" "$work/expected-stdout"
compare installed "standard error" "$work/stderr" "$work/expected-stderr"

# The same answers drawn: the values that matter, as json.
cat >"$work/expected-json" <<'JSON'
[
{"case": 1, "r1_kN": 5, "r2_kN": 5, "reactions": [{"x": 0, "kind": "pin", "force_kN": 5}, {"x": 4, "kind": "roller", "force_kN": 5}], "slope_left_mrad": -0.49999997625127546, "slope_right_mrad": 0.49999997625127546, "x_b": 2, "deflection_at_x_b_mm": 0.6666666350017006, "max_deflection": {"x": 2, "mm": 0.6666666350017006}, "max_moment": {"x": 2, "kNm": 10}, "min_moment": {"x": 0, "kNm": 0}, "max_shear": {"x": 0, "kN": 5}}
]
JSON
(cd "$work" && PATH=/usr/bin:/bin kiris-diagram --format json answers >drawn.json 2>drawn.err)
if [ "$?" -eq 0 ] && [ ! -s "$work/drawn.err" ]; then
  pass
else
  fail "the installed kiris-diagram failed: $(cat "$work/drawn.err")"
fi
compare "installed kiris-diagram" "json" "$work/drawn.json" "$work/expected-json"

# A beam file, a propped cantilever: the prop carries 3wL/8 = 22.5 kN.
cp "$(dirname "$0")/../../examples/propped.toml" "$work/propped.toml"
(cd "$work" && PATH=/usr/bin:/bin kiris-diagram --format json propped.toml >beam.json 2>beam.err)
if [ "$?" -eq 0 ] && [ ! -s "$work/beam.err" ] &&
  grep -q '{"x": 6, "kind": "roller", "force_kN": 22.5' "$work/beam.json"; then
  pass
else
  fail "the installed kiris-diagram did not solve a beam file: $(cat "$work/beam.err" "$work/beam.json")"
fi

finish package
