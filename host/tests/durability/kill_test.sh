#!/usr/bin/env bash
# A change is kept when the program is killed a second after it: a design of <side> x <side>
# blocks is stored (that start closes its window), then a row is added with a real click on
# "Rows +" and, a second after the app shows it, every process of the program gets SIGKILL; the
# next start must show the new row. There a second row is added the same way and the web process
# alone gets SIGKILL a second later; the page the program reloads must show that row too.
# The kill comes a second after the app's write of the change has returned (waiting at most 10 s
# for it), so the test holds what the program's storage keeps apart from when the page writes;
# with "strict" it comes a second after the change, written or not, as a crash would.
# With "moving" the pointer keeps moving around the button from the click until the kill, as a
# quilter's hand does.
# Usage: kill_test.sh <tessaline_durability_probe> <x_click> <side> [moving] [strict]
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
# shellcheck source=probe_runs.sh
source "$(dirname "$0")/probe_runs.sh"
under_xvfb 1280x900x24 "$@"
shift
probe=$1 x_click=$2 side=$3
moving="" strict=""
for option in "${@:4}"; do
  case $option in
    moving) moving=1 ;;
    strict) strict=1 ;;
    *) fail "unknown option $option" ;;
  esac
done
mover=""
data=$(mktemp -d)
log=$data/log
pid=""
trap 'stop_moving; if [ -n "$pid" ]; then stop_group "$pid"; fi; rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config"
export TESSALINE_DURABILITY_MODE=app TESSALINE_DURABILITY_SIDE=$side TESSALINE_DURABILITY_REAL_CLICK=1

# A second after the change, or unless strict, after the app's write of it has returned.
wait_for_write() {
  [ -n "$strict" ] || nth_report stored $((writes + 1)) 10 >/dev/null
  sleep 1
}
stop_moving() {
  if [ -n "$mover" ]; then kill "$mover" 2>/dev/null || true; wait "$mover" 2>/dev/null || true; fi
  mover=""
}
# Adds a row with a real click where the <n>th "found" report placed "Rows +"; prints the new size
# once the app shows it.
add_row() {
  local found changed
  found=$(nth_report found "$1" 600)
  [ -n "$found" ] || fail "the page never showed the stored design: $(cat "$log")"
  writes=$(grep -c '"phase":"stored"' "$log" || true)
  if [ -n "$moving" ]; then
    # The click, then real pointer moves around the button every 30 ms until stop_moving.
    local win x y
    win=$(xwininfo -name Tessaline)
    read -r x y <<<"$(place_of rowsPlus "$found")"
    "$x_click" $(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$win") + x)) \
      $(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$win") + y)) --then-move 60 &
    mover=$!
  else
    press_in_window "$x_click" $(place_of rowsPlus "$found")
  fi
  changed=$(nth_report changed "$1" 600)
  [ -n "$changed" ] || fail "the click on Rows + changed nothing: $(cat "$log")"
  field size "$changed"
}
shoot() {
  local id
  id=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' | awk '{print $1}' | head -1)
  [ -n "$id" ] && import -window "$id" "$out/$1" 2>/dev/null || true
}

TESSALINE_DURABILITY_SEED=1 start "durability_kill_$side"
seeded=$(nth_report seeded 1 600)
[ "$(field size "$seeded")" = "$side × $side" ] || fail "the seeding start did not show its design: $(cat "$log")"
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
stop_group "$pid"

start "durability_kill_$side"
add_row 1 >"$data/want"
want=$(cat "$data/want")
wait_for_write
kill -KILL -- "-$pid"
stop_moving
gone || fail "the program's processes outlived SIGKILL"
echo "ok: $want shown, and every process of the program killed a second later"

start "durability_kill_$side"
found=$(nth_report found 1 600)
[ "$(field size "$found")" = "$want" ] || fail "after the program was killed a second after the change, the next start shows $(field size "$found"), not $want"
shoot "durability_kill_${side}_program.png"
echo "ok: the next start shows $want ($out/durability_kill_${side}_program.png)"

add_row 1 >"$data/want"
want=$(cat "$data/want")
wait_for_write
[ -n "$(web_process)" ] || fail "no web process found"
web_process | xargs kill -KILL
stop_moving
found=$(nth_report found 2 600)
[ "$(field size "$found")" = "$want" ] || fail "after the web process was killed a second after the change, the reloaded page shows $(field size "$found"), not $want"
shoot "durability_kill_${side}_web.png"
echo "ok: $want shown, the web process killed a second later, and the reloaded page shows $want ($out/durability_kill_${side}_web.png)"
