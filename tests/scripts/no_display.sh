#!/usr/bin/env bash
# A window run without a display prints one line, the one that says so, and
# exits 2 before the sound device, the first scene or the data folder.
#   tests/scripts/no_display.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER \
  "$build/boss-ladder" --seconds 1 --data-dir "$work/data" >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 2 ] || { echo "FAIL: exit $rc, not 2"; cat "$work/err"; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "no display available" "$work/err" ||
  { echo "FAIL: expected the one no-display line, got:"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] && [ ! -e "$work/data" ] || { echo "FAIL: the run went further than the display check"; exit 1; }
echo "ok"
