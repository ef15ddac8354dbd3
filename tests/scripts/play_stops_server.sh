#!/usr/bin/env bash
# scripts/play stops the services server it started once the game ends, and
# leaves alone one that was already running.
#   tests/scripts/play_stops_server.sh <build-dir>
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/helpers.bash"
[ -x "$build/boss-ladder-server" ] || { echo "skip: no server in $build"; exit 0; }

port=$(quiet_port)
cfg="$work/services-$port.json"
printf '{"services": {"port": %d}}\n' "$port" >"$cfg"
export BOSS_BUILD_DIR="$build" XDG_DATA_HOME="$work/xdg"
play() { "$root/scripts/play" --headless --seconds 1 --offline --config "$cfg" --data-dir "$work/data" >/dev/null 2>&1; }

# Nothing answers: play starts a server for the game and stops it after.
play || { echo "FAIL: play did not run"; exit 1; }
grep -q "listening on 127.0.0.1:$port" "$work/xdg/boss-ladder/server.log" ||
  { echo "FAIL: play did not start a server"; exit 1; }
if pgrep -f -- "$cfg" >/dev/null || answers "$port"; then
  echo "FAIL: the server that play started is still running"; exit 1
fi

# A server already running is left running.
"$build/boss-ladder-server" --config "$cfg" >"$work/own.log" 2>&1 &
started+=($!)
await_server "$port" "$!" || { echo "FAIL: the test's own server did not start"; exit 1; }
play || { echo "FAIL: play did not run beside a running server"; exit 1; }
kill -0 "${started[0]}" 2>/dev/null && answers "$port" || { echo "FAIL: play stopped a server it had not started"; exit 1; }
echo "ok"
