#!/usr/bin/env bash
# Downloads only follow the user, in the real window under a virtual display with a scratch home
# whose Downloads folder starts empty: a page that clicks 44 links to files it made (named as the
# exports are) and a frame of its own origin that clicks one more save nothing; one real click on
# Export PNG then saves exactly one file, the export. Screenshot: download_flood.png.
# Usage: download_flood_test.sh <tessaline_download_flood_probe> <x_click>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 home=$4 out=$5
start_probe "$program" download_flood_test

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

read -r x y < <(place_of png "$line")
press_in_window "$click" "$x" "$y"
for _ in $(seq 1 300); do
  [ -s "$home/Downloads/tessaline-design.png" ] && break
  sleep 0.1
done
sleep 3
import -window root "$out/download_flood.png"
[ -s "$home/Downloads/tessaline-design.png" ] || fail "Export PNG saved nothing: $(ls "$home/Downloads")"
[ "$(find "$home/Downloads" -mindepth 1 | wc -l)" -eq 1 ] || fail "more than the export was saved: $(ls "$home/Downloads" | paste -sd, -)"
is_png "$home/Downloads/tessaline-design.png" || fail "the saved file is not the PNG export"
echo "ok: one real click on Export PNG saved exactly one file, tessaline-design.png (download_flood.png)"
