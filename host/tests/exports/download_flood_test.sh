#!/usr/bin/env bash
# Downloads only follow the user, in the real window under a virtual display with a scratch home
# whose Downloads folder starts empty: a page that clicks 44 links to files it made (named as the
# exports are) and a frame of its own origin that clicks one more save nothing; one real click on
# Export PNG then saves exactly one file, the export. Screenshot: download_flood.png.
# Usage: download_flood_test.sh <tessaline_download_flood_probe> <x_click>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
out=${WINDOW_TEST_OUT:-$PWD}

# shellcheck source=scratch_home.sh
source "$(dirname "$0")/scratch_home.sh"
# shellcheck source=../process_group.sh
source "$(dirname "$0")/../process_group.sh"
if [ "${1:-}" != --window ]; then
  run_in_scratch_home "$0" "$out" "$1" "$2"
  exit 0
fi

program=$2 click=$3 home=$4 out=$5
log=$(mktemp)
setsid "$program" >"$log" 2>"$out/download_flood_test.stderr" &
pid=$!
trap 'stop_group $pid; rm -f "$log"' EXIT

for _ in $(seq 1 600); do grep -q '^flood {"png"' "$log" && grep -q '"flooded"' "$log" && break; sleep 0.1; done
grep -q '"flooded":45' "$log" || fail "the page never tried its downloads: $(cat "$log")"
line=$(grep '^flood {"png"' "$log" | head -1) || true
[ -n "$line" ] || fail "the page never showed Export PNG"
grep -q '"frameBridge":"undefined"' "$log" || fail "the frame had the bridge: $(grep flooded "$log")"
# Time for every one of the 45 downloads to have been saved, had any been let through.
sleep 5
saved=$(find "$home/Downloads" -mindepth 1 | wc -l)
[ "$saved" -eq 0 ] || fail "the page saved $saved files without a click: $(ls "$home/Downloads" | paste -sd, -)"
refused=$(grep -c 'refused a download' "$out/download_flood_test.stderr" || true)
echo "ok: 44 links and a frame's link clicked by the page saved nothing ($refused downloads refused)"

read -r x y < <(sed -E 's/.*"png":\[([0-9]+),([0-9]+)\].*/\1 \2/' <<<"$line")
win=$(xwininfo -name Tessaline)
wx=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$win")
wy=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$win")
"$click" $((wx + x)) $((wy + y))
for _ in $(seq 1 300); do
  [ -s "$home/Downloads/tessaline-design.png" ] && break
  sleep 0.1
done
sleep 3
import -window root "$out/download_flood.png"
[ -s "$home/Downloads/tessaline-design.png" ] || fail "Export PNG saved nothing: $(ls "$home/Downloads")"
[ "$(find "$home/Downloads" -mindepth 1 | wc -l)" -eq 1 ] || fail "more than the export was saved: $(ls "$home/Downloads" | paste -sd, -)"
[ "$(head -c 8 "$home/Downloads/tessaline-design.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the saved file is not the PNG export"
echo "ok: one real click on Export PNG saved exactly one file, tessaline-design.png (download_flood.png)"
