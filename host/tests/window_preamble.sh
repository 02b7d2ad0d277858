# Sourced first by every window test script (`source "$(dirname "$0")/<path>/window_preamble.sh"`):
# strict mode, `fail`, the folder the pictures go to, and the steps the tests share: running
# themselves again under a virtual display (with a scratch home for the download tests), starting a
# probe program in a process group of its own, waiting for its reports, and pressing what it
# reported with real pointer clicks.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
out=${WINDOW_TEST_OUT:-$PWD}

# The programs start the web view's own processes; each run gets a process group of its own so
# that stopping it also stops those, before its scratch folders go.
stop_group() {
  kill -TERM -- "-$1" 2>/dev/null || true
  local i
  for i in $(seq 1 50); do
    ps -e -o pgid= | grep -qx " *$1" || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
}

# Usage: under_xvfb <screen> "$@" at the top of a script: runs the script again under a virtual
# display of that size ("1600x1200x24") with --window before its arguments, and returns in that run.
under_xvfb() {
  local screen=$1
  shift
  [ "${1:-}" = --window ] && return 0
  exec xvfb-run -a -s "-screen 0 $screen" bash "$0" --window "$@"
}

# Usage: in_scratch_home "$@" at the top of a download test: runs the script again under a virtual
# display with a scratch home whose Downloads folder starts empty (removed afterwards); that run
# gets --window <args...> <home> <out>.
in_scratch_home() {
  [ "${1:-}" = --window ] && return 0
  # Global, so the exit trap still finds it after the function has returned.
  scratch_home=$(mktemp -d "$out/downloads_home.XXXXXX")
  trap 'rm -rf "$scratch_home"' EXIT
  mkdir -p "$scratch_home/Downloads" "$scratch_home/.config"
  echo 'XDG_DOWNLOAD_DIR="$HOME/Downloads"' >"$scratch_home/.config/user-dirs.dirs"
  local status=0
  HOME=$scratch_home XDG_DATA_HOME=$scratch_home/.local/share XDG_CACHE_HOME=$scratch_home/.cache \
    XDG_CONFIG_HOME=$scratch_home/.config \
    xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --window "$@" "$scratch_home" "$out" || status=$?
  exit "$status"
}

# Usage: start_probe <program> <name>: starts the program in a process group of its own, its
# output in $log (removed at exit), its errors in <out>/<name>.stderr; stopped when the test ends.
start_probe() {
  log=$(mktemp)
  setsid "$1" >"$log" 2>"$out/$2.stderr" &
  pid=$!
  trap 'stop_group $pid; rm -f "$log"' EXIT
}

# Usage: wait_report <extended pattern> [tenths of a second]: the first line of $log matching the
# pattern, printed once it is there (nothing if it never came).
wait_report() {
  local i
  for i in $(seq 1 "${2:-600}"); do
    grep -qE "$1" "$log" && break
    sleep 0.1
  done
  grep -E "$1" "$log" | head -1 || true
}

# Usage: nth_report <phase> <n> [seconds]: the <n>th (1-based) line of $log with "phase":"<phase>",
# once it is there, looking every 50 ms for up to 60 s (or the seconds given); nothing if it never
# came or the program ($pid) ended first.
nth_report() {
  local _
  for _ in $(seq 1 $((${3:-60} * 20))); do
    [ "$(grep -c "\"phase\":\"$1\"" "$log" || true)" -ge "$2" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  grep "\"phase\":\"$1\"" "$log" | sed -n "$2p" || true
}

# Usage: place_of <key> <report>: "x y" of a report's "<key>":[x,y].
place_of() { sed -E "s/.*\"$1\":\[([0-9]+),([0-9]+)\].*/\1 \2/" <<<"$2"; }

# Usage: press_in_window <x_click> <x> <y>: a real click at a place in the Tessaline window's page.
press_in_window() {
  local win
  win=$(xwininfo -name Tessaline)
  "$1" $(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$win") + $2)) \
    $(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$win") + $3))
}

# Usage: is_png <file>: whether the file starts with the PNG signature.
is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }
