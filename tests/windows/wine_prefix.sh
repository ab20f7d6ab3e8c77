# A wine prefix of its own for a check, in a temporary folder that is removed
# when the check ends; sourced by the checks in this folder, with
#   wine_work_name=NAME
# set first. It leaves $wine, $wineserver and the folder $work behind.
# shellcheck shell=bash

wine=${WINE:-$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

work=$(mktemp -d "${TMPDIR:-/tmp}/$wine_work_name.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The first start creates the prefix and says so on standard error; done here
# once, so that no run sees wine's own messages.
if ! "$wine" wineboot --init >"$work/wineboot.log" 2>&1; then
  echo "wine could not create its prefix:" >&2
  cat "$work/wineboot.log" >&2
  exit 1
fi
"$wineserver" -w
