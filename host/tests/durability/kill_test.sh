#!/usr/bin/env bash
# A change is kept when the program is killed a second after it: a design of <side> x <side>
# blocks is stored (that start closes its window), then a row is added with a real click on
# "Rows +" and, a second after the app shows it, every process of the program gets SIGKILL; the
# next start must show the new row. There a second row is added the same way and the web process
# alone gets SIGKILL a second later; the page the program reloads must show that row too.
# Usage: kill_test.sh <tessaline_durability_probe> <x_click> <side>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
under_xvfb 1280x900x24 "$@"
shift
probe=$1 x_click=$2 side=$3
data=$(mktemp -d)
log=$data/log
pid=""
trap 'if [ -n "$pid" ]; then stop_group "$pid"; fi; rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config"
export TESSALINE_DURABILITY_MODE=app TESSALINE_DURABILITY_SIDE=$side TESSALINE_DURABILITY_REAL_CLICK=1

start() {
  : >"$log"
  setsid "$probe" >"$log" 2>>"$out/durability_kill_$side.stderr" &
  pid=$!
}
# The <n>th report of <phase> (1-based), waiting up to 10 minutes for it; nothing if it never came.
nth_report() {
  local _
  for _ in $(seq 1 6000); do
    [ "$(grep -c "\"phase\":\"$1\"" "$log" || true)" -ge "$2" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep "\"phase\":\"$1\"" "$log" | sed -n "$2p" || true
}
size_of() { sed -E 's/.*"size":"([^"]*)".*/\1/' <<<"$1"; }
web_process() { ps -e -o pid=,pgid=,comm= | awk -v g="$pid" '$2 == g && $3 ~ /^WebKitWebProces/ { print $1 }'; }
gone() {
  for _ in $(seq 1 100); do
    ps -e -o pgid= | grep -qx " *$pid" || return 0
    sleep 0.1
  done
  return 1
}
# Adds a row with a real click where the <n>th "found" report placed "Rows +"; prints the new size
# once the app shows it.
add_row() {
  local found changed
  found=$(nth_report found "$1")
  [ -n "$found" ] || fail "the page never showed the stored design: $(cat "$log")"
  press_in_window "$x_click" $(place_of rowsPlus "$found")
  changed=$(nth_report changed "$1")
  [ -n "$changed" ] || fail "the click on Rows + changed nothing: $(cat "$log")"
  size_of "$changed"
}
shoot() {
  local id
  id=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' | awk '{print $1}' | head -1)
  [ -n "$id" ] && import -window "$id" "$out/$1" 2>/dev/null || true
}

TESSALINE_DURABILITY_SEED=1 start
seeded=$(nth_report seeded 1)
[ "$(size_of "$seeded")" = "$side × $side" ] || fail "the seeding start did not show its design: $(cat "$log")"
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
stop_group "$pid"

start
want=$(add_row 1)
sleep 1
kill -KILL -- "-$pid"
gone || fail "the program's processes outlived SIGKILL"
echo "ok: $want shown, and every process of the program killed a second later"

start
found=$(nth_report found 1)
[ "$(size_of "$found")" = "$want" ] || fail "after the program was killed a second after the change, the next start shows $(size_of "$found"), not $want"
shoot "durability_kill_${side}_program.png"
echo "ok: the next start shows $want ($out/durability_kill_${side}_program.png)"

want=$(add_row 1)
sleep 1
[ -n "$(web_process)" ] || fail "no web process found"
web_process | xargs kill -KILL
found=$(nth_report found 2)
[ "$(size_of "$found")" = "$want" ] || fail "after the web process was killed a second after the change, the reloaded page shows $(size_of "$found"), not $want"
shoot "durability_kill_${side}_web.png"
echo "ok: $want shown, the web process killed a second later, and the reloaded page shows $want ($out/durability_kill_${side}_web.png)"
