#!/usr/bin/env bash
# The two tool printouts in the real window under a virtual display: the Cut List's Print (the
# page's own print) and the Assembly Guide's "Print Assembly Guide" (a sheet written into a window
# of its own), each pressed with a real pointer click, reach the GTK print dialog; each dialog is
# photographed (print_cut_list_dialog.png, print_assembly_dialog.png) and dismissed with Escape.
# Usage: print_tools_window_test.sh <tessaline_print_tools_probe> <x_click>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
in_scratch_home "$@"

program=$2 click=$3 out=$5
start_probe "$program" print_tools_window_test

# Waits for the probe's report of <stage>; prints the button's place in the page.
reported() {
  local stage=$1 line
  line=$(wait_report "^print .*\"stage\":\"($stage|error)\"")
  [ -n "$line" ] || fail "the page never reported $stage: $(cat "$log")"
  grep -q '"error"' <<<"$line" && fail "$line"
  place_of at "$line"
}
dialogs() { xwininfo -root -tree | grep -cE '"Print": ' || true; }
press_and_expect_dialog() {
  local stage=$1 shot=$2 x y
  read -r x y < <(reported "$stage")
  press_in_window "$click" "$x" "$y"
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
