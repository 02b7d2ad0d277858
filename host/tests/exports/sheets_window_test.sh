#!/usr/bin/env bash
# The block studio's PDFs in the real window under a virtual display, with a scratch home whose
# Downloads folder starts empty: "Download Paper Piecing PDF" (mirror pages on) and "Download
# Print Templates", each pressed with a real pointer click, leave their two files in Downloads
# with the pages and texts they should carry.
# Usage: sheets_window_test.sh <tessaline_sheets_probe> <x_click>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 home=$4 out=$5
start_probe "$program" sheets_window_test

press_reported() {
  local key=$1 line x y
  line=$(wait_report "\"$key\"" 300)
  [ -n "$line" ] || fail "the page never showed its $key download button"
  read -r x y < <(place_of "$key" "$line")
  press_in_window "$click" "$x" "$y"
}
wait_file() {
  for _ in $(seq 1 300); do
    [ -s "$home/Downloads/$1" ] && return 0
    sleep 0.1
  done
  fail "no $1 in Downloads: $(ls "$home/Downloads")"
}

press_reported piecing
wait_file 'Pinwheel-paper-piecing.pdf'
press_reported templates
wait_file 'Pinwheel-templates.pdf'
sleep 1
pp="$home/Downloads/Pinwheel-paper-piecing.pdf"
tp="$home/Downloads/Pinwheel-templates.pdf"
[ "$(pdfinfo "$pp" | awk '/^Pages:/ { print $2 }')" = 17 ] || fail "the paper-piecing PDF should have 17 pages"
[ "$(pdfinfo "$tp" | awk '/^Pages:/ { print $2 }')" = 8 ] || fail "the templates PDF should have 8 pages"
pdftotext "$pp" - | grep -q '#1: Blade 1 — Red Dot ??' || fail "the legend lacks the blade's fabric"
pdftotext "$pp" - | grep -q 'MIRROR — Piece #1: Blade 1' || fail "the paper-piecing PDF lacks its mirror pages"
pdftotext "$tp" - | grep -q 'Blade 1 (#1) — Cut 1' || fail "the templates PDF lacks its first piece"
pdftoppm -r 100 -png -f 2 -l 2 -singlefile "$pp" "$out/sheets_piece"
size=$(identify -format '%wx%h' "$out/sheets_piece.png")
[ "$size" = 850x1100 ] || fail "a sheet renders at $size, not 850x1100 at 100 dpi"
echo "ok: both block PDFs landed in Downloads (first piece sheet: sheets_piece.png): $(ls "$home/Downloads" | paste -sd, -)"
