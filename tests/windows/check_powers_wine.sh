#!/usr/bin/env bash
# Runs power_sweep.exe under wine: kiris.exe's cubes and fourth powers
# against the Windows runtime's std::pow, over every finite float base or
# every N-th. It prints the counts and ends with the sweep's status.
#
#   tests/windows/check_powers_wine.sh build/windows/tests/windows/power_sweep.exe [--stride N]
#
# The wine prefix lives in a temporary folder that is removed afterwards.
set -uo pipefail

if (($# != 1 && $# != 3)); then
  echo "usage: $0 path/to/power_sweep.exe [--stride N]" >&2
  exit 64
fi
exe=$(realpath "$1")
shift
wine_work_name=kiris-wine-powers
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"

"$wine" "$exe" "$@"
