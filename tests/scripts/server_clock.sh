#!/usr/bin/env bash
# The services server refuses a --clock its clock cannot hold with one line
# and answers the last one it can.
#   tests/scripts/server_clock.sh <build-dir>
set -euo pipefail
build=$1
source "$(dirname "$0")/helpers.bash"
[ -x "$build/boss-ladder-server" ] || { echo "skip: no server in $build"; exit 0; }

for bad in 9223372037 999999999999999999 -1 12x; do
  rc=0
  "$build/boss-ladder-server" --port 1 --clock "$bad" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -eq 2 ] || { echo "FAIL: --clock $bad exited $rc"; cat "$work/err"; exit 1; }
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: --clock $bad said more than one line"; cat "$work/err"; exit 1; }
  grep -q -- "--clock takes whole seconds since 1970" "$work/err" || { echo "FAIL: --clock $bad: $(cat "$work/err")"; exit 1; }
done

port=$(quiet_port)
"$build/boss-ladder-server" --port "$port" --clock 9223372036 >"$work/log" 2>&1 &
started+=($!)
await_server "$port" "$!" || { echo "FAIL: the server did not start"; cat "$work/log"; exit 1; }
answer=$(timeout 2 bash -c '
  exec 3<>"/dev/tcp/127.0.0.1/$1"
  printf "GET /timehour.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" >&3
  tail -n 1 <&3
' _ "$port")
[ "$answer" = "9223372036" ] || { echo "FAIL: /timehour.php answered '$answer'"; exit 1; }
echo ok
