#!/usr/bin/env bash
# A fabric photo chosen through the desktop window's file chooser arrives as a named fabric and
# survives a restart. The probe build answers the chooser with a photo made here and clicks
# "From Files" with a real pointer click; two runs share one scratch data folder.
# Usage: fabric_chooser_test.sh <tessaline_fabric_probe>
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"

under_xvfb 1600x1200x24 "$@"
probe=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A 2000 x 1500 solid (200, 40, 40) photo: shrunk on the way in, and named "Cranberry Cotton".
convert -size 2000x1500 xc:'rgb(200,40,40)' -quality 95 "$scratch/kitchen-red.jpg"

# The one fabric, named, grouped and with its photo (the web view orders an object's keys as it likes).
whole_fabric() {
  grep -q '"name":"Cranberry Cotton"' <<<"$1" && grep -q '"color":"red"' <<<"$1" && grep -q '"image":true' <<<"$1" &&
    [ "$(grep -o '"name":' <<<"$1" | wc -l)" = 1 ]
}

run_probe() {
  local until=$1 log
  log="$scratch/run.log"
  : >"$log"
  TESSALINE_PROBE_FABRIC="$scratch/kitchen-red.jpg" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
    setsid "$probe" >"$log" 2>"$scratch/run.stderr" &
  local pid=$! i
  for i in $(seq 1 600); do grep -q "\"phase\":\"$until\"" "$log" && break; sleep 0.1; done
  sleep 1
  stop_group $pid
  wait $pid 2>/dev/null || true
  cat "$log"
}

first=$(run_probe added)
grep -q '^chooser ' <<<"$first" || fail "the file chooser was not opened by the click: $first"
added=$(grep '"phase":"added"' <<<"$first") || fail "the chosen fabric did not arrive: $first"
whole_fabric "$added" ||
  fail "the fabric did not arrive named, grouped and with its photo: $added"
echo "ok: a photo chosen through the window's file chooser arrives as \"Cranberry Cotton\" (red)"

second=$(run_probe restarted)
restarted=$(grep '"phase":"restarted"' <<<"$second") || fail "the restarted program reported nothing: $second"
whole_fabric "$restarted" ||
  fail "the fabric did not survive the restart: $restarted"
grep -q '^chooser ' <<<"$second" && fail "the restarted program opened the chooser again"
echo "ok: the fabric and its photo survive a restart"
