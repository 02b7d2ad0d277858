#!/usr/bin/env bash
# The close button closes the window within 3 s while one of the host's own dialogs is open: with
# "alert" a page that opens a new message box every 300 ms, with "save" the Save dialog of Save
# File. The press is the window manager's (WM_DELETE_WINDOW, as x_click --close sends it); the
# dialogs are dismissed first. Screenshot of the dialog before the press: close_dialog_<mode>.png.
# Usage: close_dialog_test.sh <tessaline_close_probe> <x_click> <alert|save>
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"
under_xvfb 1280x900x24 "$@"
program=$2 click=$3
export TESSALINE_CLOSE_PROBE=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export HOME="$data/home" XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config"
mkdir -p "$HOME/Documents"

start_probe "$program" "close_dialog_$4"
[ -n "$(wait_report '^close \{"phase":"ready"' 1800)" ] || fail "the page never came up: $(cat "$log")"
window=$(xwininfo -name Tessaline | awk '/Window id:/ { print $4 }')
[ -n "$(wait_report '^close \{"phase":"dialog"' 100)" ] || fail "the page never opened its dialog: $(cat "$log")"
# The dialog is up (a toplevel more than the window alone).
for _ in $(seq 1 100); do
  [ "$(xwininfo -root -children | grep -c '"')" -gt 1 ] && break
  sleep 0.1
done
sleep 1
import -window root "$out/close_dialog_$4.png"
pressed=$(date +%s%N)
"$click" --close "$window"
gone=
for _ in $(seq 1 40); do
  if ! xwininfo -id "$window" >/dev/null 2>&1; then
    gone=$(($(date +%s%N) - pressed))
    break
  fi
  sleep 0.1
done
[ -n "$gone" ] || fail "the window was still there 4 s after its close button was pressed over the $4 dialog"
[ "$gone" -le 3000000000 ] || fail "the window took $((gone / 1000000)) ms to close over the $4 dialog"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "the program still runs 10 s after its window closed"
echo "ok: the close button closed the window in $((gone / 1000000)) ms over the $4 dialog (close_dialog_$4.png)"
