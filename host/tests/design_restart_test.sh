#!/usr/bin/env bash
# A 40 x 40 wall of photo fabrics, kept by the desktop program across a restart: the first start
# stores the design, the app adds a row and saves it (too large for one stored value), the second
# start shows the 41 x 40 wall with all forty photos. Run under a virtual display.
# Usage: design_restart_test.sh <tessaline_design_probe>
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"
probe=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Runs the probe until it reports <phase> (or an error); prints that report.
run_until() {
  local phase=$1 log pid i line
  log=$(mktemp)
  XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" setsid "$probe" >"$log" 2>"$out/design_restart.stderr" &
  pid=$!
  for i in $(seq 1 6000); do
    line=$(grep -E "^design .*\"phase\":\"($phase)\"" "$log" || true)
    [ -n "$line" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$line" ] && [ "$phase" = restored ]; then
    local id
    id=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' | awk '{print $1}' | head -1)
    [ -n "$id" ] && import -window "$id" "$out/design_restart.png" 2>/dev/null || true
  fi
  sleep 2 # the web view writes its storage shortly after the page does
  stop_group $pid
  wait $pid 2>/dev/null || true
  [ -n "$line" ] || fail "the probe never reported $phase: $(cat "$log")"
  if grep -q '"error"' <<<"$line"; then
    grep -F '"phase":"console"' "$log" | tail -20 >&2 || true
    rm -f "$log"
    fail "$line"
  fi
  rm -f "$log"
  echo "$line"
}

saved=$(run_until saved)
echo "first start: $saved"
grep -q '"form":"database"' <<<"$saved" || fail "the 41-row wall was not kept in its large form: $saved"
restored=$(run_until restored)
echo "second start: $restored"
for want in '"size":"41 x 40"' '"rows":41' '"cols":40' '"blocks":1600' '"assignments":78400' \
  '"fabrics":40' '"images":40' '"photosDrawn":40'; do
  grep -qF "$want" <<<"$restored" || fail "after the restart, expected $want: $restored"
done
echo "ok: a 40 x 40 photo design, changed in the app, survives a restart of the desktop program ($out/design_restart.png)"
