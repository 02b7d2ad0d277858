#!/usr/bin/env bash
# The block studio's PDFs in the real window under a virtual display, with a scratch home whose
# Downloads folder starts empty: "Download Paper Piecing PDF" (mirror pages on) and "Download
# Print Templates", each pressed with a real pointer click, leave their two files in Downloads
# with the pages and texts they should carry.
# Usage: sheets_window_test.sh <tessaline_sheets_probe> <x_click>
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
setsid "$program" >"$log" 2>"$out/sheets_window_test.stderr" &
pid=$!
trap 'stop_group $pid; rm -f "$log"' EXIT

win=""
press_reported() {
  local key=$1 line x y
  for _ in $(seq 1 300); do grep -q "\"$key\"" "$log" && break; sleep 0.1; done
  line=$(grep "\"$key\"" "$log" | head -1) || true
  [ -n "$line" ] || fail "the page never showed its $key download button"
  [ -n "$win" ] || win=$(xwininfo -name Tessaline)
  read -r x y < <(sed -E "s/.*\"$key\":\[([0-9]+),([0-9]+)\].*/\1 \2/" <<<"$line")
  "$click" $(($(awk '/Absolute upper-left X/ { print $4 }' <<<"$win") + x)) \
    $(($(awk '/Absolute upper-left Y/ { print $4 }' <<<"$win") + y))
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
