# Shared by the script tests (sourced): a work folder that goes at exit,
# together with every process a test recorded in `started`, and probes of a
# services server on the loopback interface.
work=$(mktemp -d)
started=()
cleanup() {
  for p in "${started[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Prints the status line of GET /version.php on 127.0.0.1:$1; fails when no
# answer came within $2 seconds (default 1).
status_line() {
  timeout "${2:-1}" bash -c '
    exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf "GET /version.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" >&3
    IFS= read -r line <&3 || exit 1
    printf "%s\n" "$line"
  ' _ "$1" 2>/dev/null
}

# 0 when a server answers 200 on port $1.
answers() {
  local line
  line=$(status_line "$1") || return 1
  case "$line" in "HTTP/1."*" 200"*) return 0 ;; *) return 1 ;; esac
}

# A port on which nothing answers.
quiet_port() {
  local p
  for _ in $(seq 1 50); do
    p=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

# Waits up to 5 s until port $1 answers while process $2 lives.
await_server() {
  for _ in $(seq 1 50); do
    answers "$1" && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
