#!/usr/bin/env bash
# Downloads only follow the user, in the real window under a virtual display with a scratch home
# whose Downloads folder starts empty: a page that clicks 44 links to files it made (named as the
# exports are), a frame of its own origin that clicks one more, and 13 clicks and key presses the
# page makes itself (labels, dispatched clicks, synthetic Enter, Space and arrow keys), each
# followed by a link, save nothing; one real click on Export PNG then saves exactly one file, the
# export, and the window says where it went with a button that opens its folder (here a recording
# stand-in for the file manager). Screenshots: download_flood.png, download_saved_notice.png.
# Usage: download_flood_test.sh <tessaline_download_flood_probe> <x_click>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 home=$4 out=$5
# The system's file manager, as the desktop names it for folders (set before the program starts):
# a stand-in that records what it was asked to open.
mkdir -p "$home/.local/share/applications"
printf '#!/bin/sh\necho "$1" >>"%s/opened.txt"\n' "$home" >"$home/record-open"
chmod +x "$home/record-open"
printf '[Desktop Entry]\nType=Application\nName=Files\nExec=%s %%u\nMimeType=inode/directory;\n' \
  "$home/record-open" >"$home/.local/share/applications/record-open.desktop"
printf '[Default Applications]\ninode/directory=record-open.desktop\n' >"$home/.config/mimeapps.list"

start_probe "$program" download_flood_test

# A busy machine takes a while to show the page and play the 58 attempts.
for _ in $(seq 1 1800); do grep -q '^flood {"png"' "$log" && grep -q '"flooded"' "$log" && break; sleep 0.1; done
grep -q '"flooded":45' "$log" && grep -q '"forged":13' "$log" || fail "the page never tried its downloads: $(cat "$log")"
! grep -q forgeryFailed "$log" || fail "a forgery did not run: $(grep forgeryFailed "$log")"
line=$(grep '^flood {"png"' "$log" | head -1) || true
[ -n "$line" ] || fail "the page never showed Export PNG"
grep -q '"frameBridge":"undefined"' "$log" || fail "the frame had the bridge: $(grep flooded "$log")"
# Time for every one of the 45 downloads to have been saved, had any been let through.
sleep 5
saved=$(find "$home/Downloads" -mindepth 1 | wc -l)
[ "$saved" -eq 0 ] || fail "the page saved $saved files without a click: $(ls "$home/Downloads" | paste -sd, -)"
refused=$(grep -c 'refused a download' "$out/download_flood_test.stderr" || true)
echo "ok: 44 links, a frame's link and 13 page-made clicks and keys saved nothing ($refused downloads refused)"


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

notice=$(wait_report '^notice \{"open"' 100)
[ -n "$notice" ] || fail "the window never said where the file was saved"
grep -qF "Saved \"tessaline-design.png\" in your Downloads folder ($home/Downloads)." <<<"$notice" ||
  fail "the notice does not say where the file went: $notice"
import -window root "$out/download_saved_notice.png"
read -r x y < <(place_of open "$notice")
press_in_window "$click" "$x" "$y"
for _ in $(seq 1 50); do [ -s "$home/opened.txt" ] && break; sleep 0.1; done
# The folder, as a path or an address (the desktop hands a local folder to the handler as a path).
opened=$(cat "$home/opened.txt" 2>/dev/null || true)
[ "$opened" = "$home/Downloads" ] || [ "$opened" = "file://$home/Downloads" ] ||
  fail "Open Folder did not open the Downloads folder: $(cat "$home/opened.txt" 2>/dev/null)"
echo "ok: the window said where the file went, and Open Folder opened the folder (download_saved_notice.png)"
