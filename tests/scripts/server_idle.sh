#!/usr/bin/env bash
# The services server answers within a second while idle clients hold
# connections open: some send nothing, some half a request.
#   tests/scripts/server_idle.sh <build-dir>
set -euo pipefail
build=$1
source "$(dirname "$0")/helpers.bash"
[ -x "$build/boss-ladder-server" ] || { echo "skip: no server in $build"; exit 0; }

port=$(quiet_port)
"$build/boss-ladder-server" --port "$port" >"$work/log" 2>&1 &
started+=($!)
await_server "$port" "$!" || { echo "FAIL: the server did not start"; cat "$work/log"; exit 1; }

for i in $(seq 1 20); do
  exec {fd}<>"/dev/tcp/127.0.0.1/$port"
  if [ $((i % 2)) -eq 0 ]; then printf 'GET /version.php HTTP/1.1\r\nHost: 127.0.0.1\r\n' >&"$fd"; fi
done

line=$(status_line "$port" 1) || { echo "FAIL: no answer within 1 s beside 20 idle connections"; exit 1; }
case "$line" in
  "HTTP/1."*" 200"*) echo "ok" ;;
  *) echo "FAIL: unexpected answer: $line"; exit 1 ;;
esac
