#!/usr/bin/env bash
# The two tool printouts in the real window under a virtual display: the Cut List's Print (the
# page's own print) and the Assembly Guide's "Print Assembly Guide" (a sheet written into a window
# of its own), each pressed with a real pointer click, reach the GTK print dialog; each dialog is
# photographed (print_cut_list_dialog.png, print_assembly_dialog.png) and dismissed with Escape.
# Usage: print_tools_window_test.sh <tessaline_print_tools_probe> <x_click>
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

program=$2 click=$3 out=$5
log=$(mktemp)
setsid "$program" >"$log" 2>"$out/print_tools_window_test.stderr" &
pid=$!
trap 'stop_group $pid; rm -f "$log"' EXIT

# Waits for the probe's report of <stage>; prints the button's place in the page.
reported() {
  local stage=$1 line=''
  for _ in $(seq 1 600); do
    line=$(grep -E "^print .*\"stage\":\"($stage|error)\"" "$log" | head -1) || true
    [ -n "$line" ] && break
    sleep 0.1
  done
  [ -n "$line" ] || fail "the page never reported $stage: $(cat "$log")"
  grep -q '"error"' <<<"$line" && fail "$line"
  sed -E 's/.*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/' <<<"$line"
}
dialogs() { xwininfo -root -tree | grep -cE '"Print": ' || true; }
press_and_expect_dialog() {
  local stage=$1 shot=$2 x y
  read -r x y < <(reported "$stage")
  local win wx wy
  win=$(xwininfo -name Tessaline)
  wx=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$win")
  wy=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$win")
  "$click" $((wx + x)) $((wy + y))
  for _ in $(seq 1 150); do
    [ "$(dialogs)" -ge 1 ] && break
    sleep 0.2
  done
  [ "$(dialogs)" -ge 1 ] || fail "$stage: Print did not reach the print dialog"
  sleep 1
  import -window root "$out/$shot"
  echo "ok: $stage reached the GTK print dialog ($shot)"
  # Escape goes to the focused dialog and cancels it.
  for _ in $(seq 1 20); do
    "$click" --key Escape
    sleep 0.5
    [ "$(dialogs)" -eq 0 ] && return 0
  done
  fail "$stage: the print dialog did not close on Escape"
}

press_and_expect_dialog cutList print_cut_list_dialog.png
press_and_expect_dialog assembly print_assembly_dialog.png
