#!/usr/bin/env bash
# A default run prints only warnings and errors to the terminal, --verbose
# every line; log.txt keeps every line either way.
#   tests/scripts/quiet_terminal.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run <name> [flags...]: stderr in $work/<name>.err, data in $work/<name>
  local name=$1
  shift
  "$build/boss-ladder" --headless --seconds 5 --offline --data-dir "$work/$name" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || { echo "FAIL: the $name run failed:"; cat "$work/$name.err"; exit 1; }
}
run quiet
run verbose --verbose

# Offline, the time check warns a few seconds in: a warning still shows.
grep -q '^\[warning\] time server unreachable' "$work/quiet.err" ||
  { echo "FAIL: the default run hid a warning:"; cat "$work/quiet.err"; exit 1; }
if grep -v -e '^\[warning\] ' -e '^\[error\] ' "$work/quiet.err"; then
  echo "FAIL: the default run printed the lines above, which are neither warnings nor errors"; exit 1
fi
for name in quiet verbose; do
  grep -q 'scene "boot" loaded at' "$work/$name/log.txt" || { echo "FAIL: the $name run's log.txt lost a line"; exit 1; }
done
grep -q '^scene "boot" loaded at' "$work/verbose.err" ||
  { echo "FAIL: --verbose did not print every line:"; cat "$work/verbose.err"; exit 1; }
grep -q '^\[warning\] time server unreachable' "$work/verbose.err" || { echo "FAIL: --verbose lost a warning"; exit 1; }
echo "ok"
