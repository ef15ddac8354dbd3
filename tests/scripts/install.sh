#!/usr/bin/env bash
# An installed game moved to another prefix still finds its configuration
# and its pictures, plays and saves; without its pictures it plays with
# placeholders after one line; without the configuration it refuses to start, in one
# line, and writes nothing.
#   tests/scripts/install.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
game="$work/moved/bin/boss-ladder"
[ -x "$work/moved/bin/boss-ladder-server" ] || { echo "FAIL: the server was not installed"; exit 1; }

if ! "$game" --headless --seconds 3 --offline --data-dir "$work/data" 2>"$work/err"; then
  echo "FAIL: the moved game did not run:"; cat "$work/err"; exit 1
fi
grep -q '"profile"' "$work/data/preferences.json" || { echo "FAIL: the moved game saved nothing"; exit 1; }
[ -f "$work/moved/share/doc/boss-ladder/CREDITS.md" ] || { echo "FAIL: the credits were not installed"; exit 1; }

# The pictures (when this build made them) are found beside the moved game;
# without them it starts all the same, says so in one line and draws
# placeholders.
if [ -f "$build/pictures/.stamp" ]; then
  [ -f "$work/moved/share/boss-ladder/pictures/boss0.svg" ] || { echo "FAIL: the pictures were not installed"; exit 1; }
  if grep -q "pictures:" "$work/err"; then echo "FAIL: the moved game did not find its pictures:"; cat "$work/err"; exit 1; fi
  rm -r "$work/moved/share/boss-ladder/pictures"
  if ! "$game" --headless --seconds 3 --offline --data-dir "$work/data" --screenshot "$work/shot.png" 2>"$work/err"; then
    echo "FAIL: the game without pictures did not run:"; cat "$work/err"; exit 1
  fi
  [ "$(grep -c "pictures:" "$work/err")" -eq 1 ] || { echo "FAIL: expected one line about the pictures, got:"; cat "$work/err"; exit 1; }
  [ -s "$work/shot.png" ] || { echo "FAIL: no screenshot without pictures"; exit 1; }
fi

rm "$work/moved/share/boss-ladder/boss-ladder.json"
rc=0
"$game" --headless --seconds 3 --offline --data-dir "$work/data2" 2>"$work/err" >/dev/null || rc=$?
[ "$rc" -ne 0 ] || { echo "FAIL: started without cipher settings"; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: expected one line, got:"; cat "$work/err"; exit 1; }
grep -q "cipher" "$work/err" || { echo "FAIL: the line does not say why:"; cat "$work/err"; exit 1; }
[ ! -e "$work/data2" ] || { echo "FAIL: something was written to the data folder"; exit 1; }
echo "ok"
