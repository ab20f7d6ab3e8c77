# shellcheck shell=bash
# Shell helpers for the checks that run a built kiris as a program: the exact
# bytes it must write, and the comparisons that count what passed and failed.
# Sourced by tests/windows/check_wine.sh and tests/package/check_deb.sh.

# --- What kiris writes -------------------------------------------------------

# The question lines in code page 857, each ending in CR LF.
questions=(
  ' Kiri\x9f boyunu girin (m) :'
  ' P y\x81k\x81n\x81 girin (kN) :'
  ' P y\x81k\x81n\x81n uygulama noktas\x8dn\x8d girin (m) :'
  ' Mo momentini girin (kNm) :'
  ' Mo momentinin uygulama noktasini girin (m) :'
  ' w yay\x8dl\x8d y\x81k\x81 girin (kN/m) :'
  ' w yay\x8dl\x8d y\x81k\x81n ba\x9flang\x8d\x87 noktas\x8dn\x8d girin :'
  ' w yay\x8dl\x8d y\x81k\x81n uzunlu\xa7unu girin (m) :'
  ' Elastisite mod\x81l\x81n\x81 girin (GPa) :'
  ' Atalet momentini girin (m^4) :'
  ' Deplasman\x8d hesaplanacak noktay\x8d girin (m) :'
)

# The first n question lines.
asked() {
  local k
  for ((k = 0; k < $1; ++k)); do
    printf '%b\r\n' "${questions[k]}"
  done
}

# A whole cycle: the questions and the report, with or without the c line.
cycle() {  # r1 r2 c y  (c may be "-" for no c line)
  asked 11
  printf '%22sR1 = %6s\r\n%22sR2 = %6s\r\n' '' "$1" '' "$2"
  [ "$3" = - ] || printf '\r\n%23sc = %6s\r\n' '' "$3"
  printf '%23sy = %6s\r\n' '' "$4"
}

report() {  # statement message
  printf "At line %d of file D:\\\\Tavrinel - Run (unit = 5, file = 'stdin')\n" "$1"
  printf 'kiris runtime error: %s\n' "$2"
}

# --- Checking one run ---------------------------------------------------------

passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() {
  failed=$((failed + 1))
  echo "FAIL: $1" >&2
}

# Every line on standard output ends in CR LF, none in CR CR LF; standard
# error has LF alone.
check_line_ends() {  # name stdout stderr
  local lf crlf
  lf=$(tr -cd '\n' <"$2" | wc -c)
  crlf=$(grep -c $'\r$' "$2")
  if grep -q $'\r\r' "$2"; then
    fail "$1: CR CR LF on standard output"
  elif ((lf != crlf)); then
    fail "$1: $((lf - crlf)) of $lf lines on standard output do not end in CR LF"
  elif grep -q $'\r' "$3"; then
    fail "$1: CR on standard error"
  else
    pass
  fi
}

compare() {  # name what actual expected
  if cmp -s "$3" "$4"; then
    pass
  else
    fail "$1: $2 differs"
    diff <(od -An -c "$4") <(od -An -c "$3") | head -20 >&2
  fi
}

check_status() {  # name status
  if (($2 == 2)); then
    pass
  else
    fail "$1: exit status $2, not 2"
  fi
}


# The closing line, and the script's status.
finish() {  # what
  echo "$1: $passed passed, $failed failed"
  ((failed == 0))
}
