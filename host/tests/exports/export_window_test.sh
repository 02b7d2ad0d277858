#!/usr/bin/env bash
# The exports in the real window under a virtual display, with a scratch home whose Downloads
# folder starts empty: Export PNG and Export PDF, each pressed twice with real pointer clicks,
# leave four files there (the second of each under a name of its own); the PDF reads "Page i of n"
# on every page and prints "?" for what its font cannot show; Print opens the sheet's window and
# reaches the GTK print dialog, photographed as export_print_dialog.png in the working folder.
# Usage: export_window_test.sh <tessaline_export_probe> <x_click>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 home=$4 out=$5
start_probe "$program" export_window_test

line=$(wait_report '^export ' 200)
[ -n "$line" ] || fail "the page never showed its export buttons"
press() {
  read -r x y < <(place_of "$1" "$line")
  press_in_window "$click" "$x" "$y"
}

wait_files() {
  local want=$1 i
  for i in $(seq 1 300); do
    # Finished files only: WebKit writes into a temporary name first.
    [ "$(find "$home/Downloads" -maxdepth 1 -type f \( -name '*.png' -o -name '*.pdf' \) | wc -l)" -ge "$want" ] && return 0
    sleep 0.1
  done
  fail "expected $want files in Downloads, found: $(ls "$home/Downloads")"
}

press png
wait_files 1
press png
wait_files 2
press pdf
wait_files 3
press pdf
wait_files 4
sleep 1
for f in tessaline-design.png "tessaline-design (1).png" tessaline-design.pdf "tessaline-design (1).pdf"; do
  [ -s "$home/Downloads/$f" ] || fail "no $f in Downloads: $(ls "$home/Downloads")"
done
for f in "$home"/Downloads/*.png; do
  is_png "$f" || fail "$f is not a PNG"
done
for f in "$home"/Downloads/*.pdf; do
  text=$(pdftotext "$f" -)
  grep -q 'Page 1 of 2' <<<"$text" && grep -q 'Page 2 of 2' <<<"$text" || fail "$f lacks its page footers"
  grep -q '?? ?mega & <b>' <<<"$text" || fail "$f does not print the non-Latin name as question marks"
done
echo "ok: Export PNG and Export PDF pressed twice each left four files in Downloads: $(ls "$home/Downloads" | paste -sd, -)"

press print
for _ in $(seq 1 150); do
  xwininfo -root -tree | grep -qE '"Print": ' && break
  sleep 0.2
done
xwininfo -root -tree | grep -qE '"Print": ' || fail "Print did not reach the print dialog: $(xwininfo -root -tree | grep -E '^ +0x' | head)"
sleep 1
import -window root "$out/export_print_dialog.png"
echo "ok: Print reached the GTK print dialog (export_print_dialog.png)"

# What the dialog prints: "Print to File" chosen, then Print; the sheet must carry the picture.
dialog=$(xwininfo -name Print)
dx=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$dialog")
dy=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$dialog")
dw=$(awk '/Width:/ { print $2 }' <<<"$dialog")
dh=$(awk '/Height:/ { print $2 }' <<<"$dialog")
# The first printer row lies under the list's header; Print is the dialog's last button.
"$click" $((dx + 80)) $((dy + 85))
sleep 1
"$click" $((dx + dw - 50)) $((dy + dh - 30))
for _ in $(seq 1 100); do
  printed=$(find "$home" "$PWD" -maxdepth 2 -name 'output.pdf' 2>/dev/null | head -1)
  [ -n "$printed" ] && [ -s "$printed" ] && break
  sleep 0.2
done
[ -n "${printed:-}" ] || fail "the print dialog wrote no file"
sleep 1
pdftotext "$printed" - | grep -q 'Fabric Yardage' || fail "the printed sheet lacks its yardage table"
pdfimages -list "$printed" | awk 'NR > 2' | grep -q . || fail "the printed sheet lacks the quilt picture"
pdftoppm -r 50 -png -f 1 -l 1 "$printed" "$out/export_printed_sheet"
echo "ok: the sheet printed to a file carries the picture and the yardage table (export_printed_sheet-1.png)"
