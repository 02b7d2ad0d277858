#!/usr/bin/env bash
# Closing the window while a project file is written (the save dialog answered, the write sent
# the given milliseconds before): the program ends by itself, and the file is then whole or
# absent, with no temporary left beside it.
# Usage: close_saving_test.sh <bridge_window_test> <bridge home> <delay ms>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
program=$1 home=$2 delay=$3
output=$(xvfb-run -a -s "-screen 0 1400x1000x24" timeout 60 "$program" --close-saving "$delay") ||
  fail "the program did not end by itself after its window closed: $output"
grep -q 'the program ended after its window closed' <<<"$output" || fail "no end reported: $output"
echo "ok: the window closed $delay ms after the write was sent, and the program ended"
saved="$home/Documents/Quilts/closing quilt.tessaline"
others=$(find "$home/Documents/Quilts" -mindepth 1 ! -path "$saved")
[ -z "$others" ] || fail "something was left beside the file: $others"
if [ ! -e "$saved" ]; then
  echo "ok: the file is absent"
  exit 0
fi
size=$(grep -o '"saving":[0-9]*' <<<"$output" | cut -d: -f2)
[ "$(stat -c %s "$saved")" = "$size" ] || fail "the file holds $(stat -c %s "$saved") bytes of $size"
[ "$(tail -c 12 "$saved")" = '"end":"END"}' ] || fail "the file does not end as written"
echo "ok: the file is whole ($size bytes)"
