#!/usr/bin/env bash
# Runs the Windows kiris.exe under wine on sample answers read from files and
# from pipes, and compares the exact bytes of standard output and standard
# error and the exit status with what the dialogue must give.
#
#   tests/windows/check_wine.sh build/windows/kiris.exe
#
# The wine prefix lives in a temporary folder that is removed afterwards.
set -uo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/kiris.exe" >&2
  exit 64
fi
exe=$(realpath "$1")
wine_work_name=kiris-wine
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"

# shellcheck source=tests/shell/dialogue_checks.sh
source "$(dirname "$0")/../shell/dialogue_checks.sh"

# Each case is a folder: begin_case makes it, the answers and the expected
# streams are written into it, and run_case runs kiris three ways: answers
# from a file with LF line ends, from a file with CR LF line ends, and through
# a pipe.
begin_case() {  # name
  case_name=$1
  case_dir="$work/$1"
  mkdir -p "$case_dir"
}

run_case() {
  local how status
  sed 's/$/\r/' "$case_dir/answers" >"$case_dir/answers-crlf"
  for how in lf crlf pipe; do
    local out="$case_dir/stdout-$how" err="$case_dir/stderr-$how"
    # shellcheck disable=SC2002 # standard input must be a pipe in one run
    case $how in
      lf) "$wine" "$exe" <"$case_dir/answers" >"$out" 2>"$err" ;;
      crlf) "$wine" "$exe" <"$case_dir/answers-crlf" >"$out" 2>"$err" ;;
      pipe) cat "$case_dir/answers" | "$wine" "$exe" >"$out" 2>"$err" ;;
    esac
    status=$?
    compare "$case_name ($how)" "standard output" "$out" "$case_dir/stdout"
    compare "$case_name ($how)" "standard error" "$err" "$case_dir/stderr"
    check_line_ends "$case_name ($how)" "$out" "$err"
    check_status "$case_name ($how)" "$status"
  done
}

# --- The cases ----------------------------------------------------------------

answers() { printf '%s\n' "$@" >"$case_dir/answers"; }

beam_example=(4 10 2 0 1 0 0.5 1 20 0.001 2)

begin_case one-cycle
answers "${beam_example[@]}"
cycle 5.00 5.00 -0.50 0.67 >"$case_dir/stdout"
report 174 'End of file' >"$case_dir/stderr"
run_case

begin_case empty-input
: >"$case_dir/answers"
asked 1 >"$case_dir/stdout"
report 5 'End of file' >"$case_dir/stderr"
run_case

begin_case bad-answer
answers 4 10 1x 2
asked 3 >"$case_dir/stdout"
report 9 'Bad real number in item 1 of list input' >"$case_dir/stderr"
run_case

# The same load case written in other forms: more digits than a float holds,
# exponents with D and with a bare sign, text after the value, a repeat count.
begin_case answer-forms
answers '  4.000000000000000000000000001  ' 1d1 '2., rest' 0 1 -0. '5-1;9' 3*1 2E1 1-3 '+2 e5'
cycle 5.00 5.00 -0.50 0.67 >"$case_dir/stdout"
report 174 'End of file' >"$case_dir/stderr"
run_case

# Null answers keep the previous cycle's values; a NaN abscissa leaves the c
# line out and repeats the previous deflection.
begin_case three-cycles
nulls=(',' ',' ',' ',' ',' ',' ',' ',' ',' ',')
answers 6 20 2 15 4 5 1 3 20 0.001 1 0 "${nulls[@]}" 4 0 "${nulls[@]}" nan
{
  cycle 19.58 15.42 -3.29 3.13
  cycle 19.58 15.42 -3.29 4.89
  cycle 19.58 15.42 - 4.89
} >"$case_dir/stdout"
report 174 'End of file' >"$case_dir/stderr"
run_case

# A zero modulus divides by zero: nothing traps, an infinity and a NaN show.
begin_case zero-stiffness
answers 4 10 2 0 1 0 0.5 1 0 0.001 2
cycle 5.00 5.00 -Inf NaN >"$case_dir/stdout"
report 174 'End of file' >"$case_dir/stderr"
run_case

# Both streams into one file: the report is written at once, the dialogue
# waits in the output buffer until the process ends.
begin_case one-file
answers "${beam_example[@]}"
{
  report 174 'End of file'
  cycle 5.00 5.00 -0.50 0.67
} >"$case_dir/expected"
"$wine" "$exe" <"$case_dir/answers" >"$case_dir/both" 2>&1
compare one-file "the shared file" "$case_dir/both" "$case_dir/expected"

# Answers that come only once the first question has been seen: with nothing
# yet in the pipe, the buffered question goes out before the read waits.
begin_case waiting-pipe
answers "${beam_example[@]}"
# shellcheck disable=SC2094 # the writer only watches the file kiris writes
{
  for ((tick = 0; tick < 600; ++tick)); do
    if [ -s "$case_dir/stdout" ]; then
      touch "$case_dir/question-seen"
      break
    fi
    sleep 0.1
  done
  cat "$case_dir/answers"
} | "$wine" "$exe" >"$case_dir/stdout" 2>"$case_dir/stderr"
if [ -e "$case_dir/question-seen" ]; then
  pass
else
  fail "waiting-pipe: the first question never came out while kiris waited for its answer"
fi
cycle 5.00 5.00 -0.50 0.67 >"$case_dir/expected"
compare waiting-pipe "standard output" "$case_dir/stdout" "$case_dir/expected"

finish wine
