#!/usr/bin/env bash
# Closing the window during an export, in the real window under a virtual display with a scratch
# home whose Downloads folder starts empty: Export PDF is pressed with a real click and the window
# is closed the given milliseconds later, while the PDF is made or saved. The program must end by
# itself, and the Downloads folder then holds the whole PDF or nothing: no part of one, under any
# name. Screenshot: export_close_<delay>.png, taken just before the button is pressed.
# Usage: export_close_test.sh <tessaline_export_close_probe> <x_click> <delay ms>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 delay=$4 home=$5 out=$6
EXPORT_CLOSE_DELAY_MS=$delay start_probe "$program" export_close_test

line=$(wait_report '^probe \{"pdf"')
[ -n "$line" ] || fail "the page never showed Export PDF"
read -r x y < <(place_of pdf "$line")
sleep 2
import -window root "$out/export_close_$delay.png"
press_in_window "$click" "$x" "$y"
# The program ends by itself once its window is closed.
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
grep -q '"close"' "$log" || fail "the page never asked for the window to close: $(cat "$log")"
if kill -0 "$pid" 2>/dev/null; then fail "the program still runs 30 s after its window was closed"; fi
wait "$pid" || true
echo "ok: the window closed $delay ms after Export PDF, and the program ended"

files=$(find "$home/Downloads" -mindepth 1)
if [ -z "$files" ]; then
  echo "ok: nothing was saved"
  exit 0
fi
[ "$files" = "$home/Downloads/tessaline-design.pdf" ] || fail "Downloads holds more than the PDF: $files"
pdf=$home/Downloads/tessaline-design.pdf
tail -c 1024 "$pdf" | grep -q '%%EOF' || fail "the PDF is cut short ($(stat -c %s "$pdf") bytes)"
pdftotext "$pdf" - | grep -q 'Page 2 of 2' || fail "the PDF does not read whole"
echo "ok: the PDF was saved whole ($(stat -c %s "$pdf") bytes)"
