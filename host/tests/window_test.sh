#!/usr/bin/env bash
# The desktop program under a virtual display:
#   1. the entry page's policy lists exactly the script hashes of the built web UI, other assets none;
#   2. the program shows one window "Tessaline" of 1280 x 900, resizable, with every frame button,
#      not kept above others, with the web UI painted in it, its web process in the sandbox;
#   3. the build whose context cannot be made exits with 101 and its message, and opens no window;
#      without a display the program exits with 101 and the start-up failure message;
#   4. the page's storage (local storage and IndexedDB) survives a restart;
#   5. the web view enforces the policy: the main module and the module worker it starts from the
#      app's origin run, the listed hosts are reachable, inline styles and data: fonts apply; an
#      unlisted inline script, eval and a script, connection, frame or font from an unlisted host do not;
#   6. five restarts asked for at once start exactly one new copy, once the old one's event loop ended;
#   7. the help's two links (tutorials, feedback mail) reach the system's handlers through the
#      shell's open command, and the app stays on its page.
# Usage: window_test.sh <tessaline> <tessaline_broken_context> <asset_probe> <tessaline_storage_probe>
#                       <tessaline_policy_probe> <web dist> <tessaline_restart_probe> <tessaline_help_links_probe>
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"

# The parts that need a display run in this same script under xvfb-run (see the end).
case "${1:-}" in --window | --broken | --storage | --policy | --restart | --help-links) ;; *)
program=$1 broken=$2 asset_probe=$3 storage_probe=$4 policy_probe=$5 dist=$6 restart_probe=$7 help_probe=${8:-}

# 1. The policy against the dist: hashes of every .js file, sorted by path without regard to case.
expected=$(cd "$dist" && node -e '
  const fs = require("fs"), path = require("path"), crypto = require("crypto");
  const walk = (d) => fs.readdirSync(d, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(path.join(d, e.name)) : [path.join(d, e.name)]);
  const keys = walk(".").map((p) => "/" + p.split(path.sep).join("/")).filter((k) => k.endsWith(".js"));
  keys.sort((a, b) => { const x = a.toLowerCase(), y = b.toLowerCase(); return x < y ? -1 : x > y ? 1 : 0; });
  console.log(keys.map((k) => "\x27sha256-" + crypto.createHash("sha256").update(fs.readFileSync("." + k)).digest("base64") + "\x27").join(" "));
')
policies=$("$asset_probe" policies)
for page in / /assets/ /no/such/page /index.html; do
  line=$(printf '%s\n' "$policies" | awk -F'\t' -v p="$page" '$1 == p { print $2 }')
  script_src=$(printf '%s\n' "$line" | tr ';' '\n' | sed 's/^ //' | grep '^script-src ')
  hashes=$(printf '%s\n' "$script_src" | tr ' ' '\n' | grep "^'sha256-" | paste -sd' ' || true)
  [ "$hashes" = "$expected" ] || fail "script-src of $page lists [$hashes], expected [$expected]"
  printf '%s\n' "$line" | tr ';' '\n' | grep -q "^ style-src 'self' 'unsafe-inline'$" || fail "style-src of $page carries more"
done
others=$(printf '%s\n' "$policies" | awk -F'\t' '$1 !~ /\.html$/ && $1 ~ /\./ && $2 != "-"' | head -3)
[ -z "$others" ] || fail "assets other than pages carry a policy: $others"
echo "ok: the entry page's policy lists the $(wc -w <<<"$expected") script hashes of the built web UI"

xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --window "$program"
xvfb-run -a bash "$0" --broken "$broken"
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" = 101 ] || fail "without a display the program exited with $rc, expected 101"
[ "$message" = "error while running the Tessaline application: cannot open a display" ] ||
  fail "without a display the program said: $message"
echo "ok: without a display the program exits with 101 and the start-up failure message"
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --storage "$storage_probe"
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --policy "$policy_probe"
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --restart "$restart_probe"
[ -z "$help_probe" ] || xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --help-links "$help_probe"
exit 0
;; esac

# 2. The window.
run_window() {
  local program=$1
  setsid "$program" 2>"$out/window_test.stderr" &
  window_pid=$!
  local line="" i
  trap 'stop_group $window_pid' EXIT
  for i in $(seq 1 100); do
    line=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' || true)
    [ -n "$line" ] && break
    sleep 0.2
  done
  [ -n "$line" ] || fail "no window titled Tessaline appeared"
  [ "$(grep -c . <<<"$line")" = 1 ] || fail "more than one Tessaline window: $line"
  grep -q ' 1280x900+' <<<"$line" || fail "window is not 1280x900: $line"
  local id props
  id=$(awk '{print $1}' <<<"$line")
  # Resizable (no maximum size), an ordinary window with every frame button (no Motif hints that
  # take minimize, maximize or close away), and nothing keeps it above others or fills the screen.
  props=$(xprop -id "$id" WM_NORMAL_HINTS _MOTIF_WM_HINTS _NET_WM_STATE _NET_WM_WINDOW_TYPE)
  ! grep -q 'maximum size' <<<"$props" || fail "the window is not resizable: $props"
  grep -q '_MOTIF_WM_HINTS:  not found' <<<"$props" || grep -q '_MOTIF_WM_HINTS:  no such atom' <<<"$props" ||
    fail "the window's frame lacks buttons: $props"
  ! grep -qE '_NET_WM_STATE_(ABOVE|FULLSCREEN|MAXIMIZED)' <<<"$props" || fail "unexpected window state: $props"
  grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$props" || fail "not an ordinary window: $props"
  # The page is painted when the window holds more than a handful of colours.
  local colours=0
  for i in $(seq 1 60); do
    import -window "$id" "$out/window_test.png" 2>/dev/null || true
    colours=$(convert "$out/window_test.png" -format '%k' info: 2>/dev/null || echo 0)
    [ "$colours" -gt 40 ] && break
    sleep 0.5
  done
  [ "$colours" -gt 40 ] || fail "the window shows no page (only $colours colours); see $out/window_test.png"
  kill -0 $window_pid 2>/dev/null || fail "the program ended while showing its window"
  # The page's process runs sandboxed: bubblewrap gives it a mount namespace of its own.
  local web
  web=$(pgrep -g "$window_pid" -x WebKitWebProces | head -1 || true)
  [ -n "$web" ] || fail "no web process of the program found"
  [ "$(readlink "/proc/$web/ns/mnt")" != "$(readlink "/proc/$window_pid/ns/mnt")" ] ||
    fail "the web process runs unconfined (no sandbox)"
  echo "ok: one resizable window \"Tessaline\" of 1280x900 with every frame button showing the web UI ($colours colours; $out/window_test.png), its web process sandboxed"
}

# 3. The broken context.
check_broken() {
  local broken=$1
  set +e
  "$broken" 2>"$out/broken_context.stderr"
  local rc=$?
  set -e
  [ "$rc" = 101 ] || fail "broken context exited with $rc, expected 101"
  grep -q '^the generated application context failed during its creation$' "$out/broken_context.stderr" ||
    fail "missing the context failure line: $(cat "$out/broken_context.stderr")"
  if xwininfo -root -tree | grep -q '"Tessaline"'; then fail "the broken build opened a window"; fi
  echo "ok: the broken-context build exits with 101, says so, and opens no window"
}
# 4. Two runs over the same (scratch) data folder: the second finds the first one's marks.
storage_run() {
  local probe=$1 data=$2 log
  log=$(mktemp)
  XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" setsid "$probe" >"$log" 2>/dev/null &
  local pid=$! i
  for i in $(seq 1 300); do grep -q '^storage ' "$log" && break; sleep 0.1; done
  sleep 2  # the web view writes its storage shortly after the page does
  stop_group $pid
  wait $pid 2>/dev/null || true
  grep '^storage ' "$log" || fail "the storage probe reported nothing"
  rm -f "$log"
}
check_storage() {
  local probe=$1 data first second mark
  data=$(mktemp -d)
  first=$(storage_run "$probe" "$data")
  second=$(storage_run "$probe" "$data")
  rm -rf "$data"
  mark=$(sed -E 's/.*"mark":"([0-9]+)".*/\1/' <<<"$first")
  grep -q "\"previous\":\"$mark\"" <<<"$second" || fail "local storage was lost: $first / $second"
  grep -q "\"idbPrevious\":\"$mark\"" <<<"$second" || fail "IndexedDB was lost: $first / $second"
  echo "ok: local storage and IndexedDB survive a restart"
}

# 5. What the page may run, as the web view decides it.
check_policy() {
  local probe=$1 data log line
  data=$(mktemp -d)
  log=$(mktemp)
  XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" setsid "$probe" >"$log" 2>/dev/null &
  local pid=$! i
  for i in $(seq 1 300); do grep -q '^policy ' "$log" && break; sleep 0.1; done
  stop_group $pid
  wait $pid 2>/dev/null || true
  line=$(grep '^policy ' "$log" || true)
  rm -rf "$data" "$log"
  [ -n "$line" ] || fail "the policy probe reported nothing"
  grep -q '"mainModuleRan":true' <<<"$line" || fail "the main module did not run: $line"
  grep -q '"inlineRan":false' <<<"$line" || fail "an unlisted inline script ran: $line"
  grep -q '"evalRan":false' <<<"$line" || fail "eval ran: $line"
  # Refused: eval, the unlisted inline script, a connection to a loopback port and, from the
  # unlisted host, a script, a connection, a frame and a font. The cloud and web-service
  # connections, the https image and the data: font raise nothing.
  grep -q '"violations":\["connect-src","connect-src","font-src","frame-src","script-src","script-src-elem","script-src-elem"\]' \
    <<<"$line" || fail "unexpected violations: $line"
  grep -q '"inlineStyle":true' <<<"$line" || fail "an inline style did not apply: $line"
  grep -q '"worker":"answered"' <<<"$line" || fail "the web UI's worker did not run from the app's origin: $line"
  echo "ok: the web view enforces the policy (main module, its worker, listed hosts, inline styles and data: fonts" \
    "allowed; inline script, eval and unlisted hosts refused)"
}

# 6. The probe's page asks for five restarts at once on its first start; every start prints a line.
check_restart() {
  local probe=$1 data log pid i starts first again ended
  data=$(mktemp -d)
  log=$(mktemp)
  XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" setsid "$probe" >"$log" 2>/dev/null &
  pid=$!
  for i in $(seq 1 300); do grep -q '^restart-page {"loaded":true}' "$log" && break; sleep 0.1; done
  sleep 3 # room for any further copy to start
  # The new copies are started by the program itself, in its process group.
  stop_group $pid
  wait $pid 2>/dev/null || true
  local lines
  lines=$(cat "$log")
  rm -rf "$data" "$log"
  starts=$(grep -c '^restart-start ' <<<"$lines" || true)
  [ "$starts" = 2 ] || fail "five restarts started $((starts - 1)) copies, expected 1: $lines"
  first=$(grep -n "^restart-start $pid first$" <<<"$lines" | cut -d: -f1 || true)
  again=$(grep -n '^restart-start [0-9]* again$' <<<"$lines" | cut -d: -f1 || true)
  ended=$(grep -n "^restart-loop-ended $pid copies-running 0$" <<<"$lines" | cut -d: -f1 || true)
  [ -n "$first" ] && [ -n "$again" ] || fail "the starts are not the first and one restart: $lines"
  [ -n "$ended" ] || fail "the new copy started before the old one's event loop ended: $lines"
  grep -q '^restart-page {"loaded":true}' <<<"$lines" || fail "the restarted copy showed no page: $lines"
  echo "ok: five restarts asked for at once start one new copy, after the old one's event loop ended"
}

# 7. The system's handlers of web and mail addresses are a recorder (a desktop entry of its own in a
# scratch data folder, made the default in a scratch configuration folder): what the shell's open
# command hands the system lands in a file, and nothing else is opened.
check_help_links() {
  local probe=$1 data log pid i line opened
  data=$(mktemp -d)
  log=$(mktemp)
  mkdir -p "$data/data/applications" "$data/config" "$data/bin"
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$data" >"$data/bin/record-uri"
  chmod +x "$data/bin/record-uri"
  printf '[Desktop Entry]\nType=Application\nName=Recorder\nExec=%s %%u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;x-scheme-handler/mailto;\nNoDisplay=true\n' \
    "$data/bin/record-uri" >"$data/data/applications/recorder.desktop"
  printf '[Default Applications]\nx-scheme-handler/https=recorder.desktop\nx-scheme-handler/http=recorder.desktop\nx-scheme-handler/mailto=recorder.desktop\n' \
    >"$data/config/mimeapps.list"
  XDG_DATA_HOME="$data/data" XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache" XDG_DATA_DIRS=/usr/share \
    BROWSER=false setsid "$probe" >"$log" 2>/dev/null &
  pid=$!
  for i in $(seq 1 300); do grep -q '^help-links ' "$log" && break; sleep 0.1; done
  for i in $(seq 1 50); do [ "$(grep -c . "$data/opened" 2>/dev/null || echo 0)" -ge 2 ] && break; sleep 0.1; done
  kill -0 $pid 2>/dev/null || fail "the program ended after the help links were clicked"
  stop_group $pid
  wait $pid 2>/dev/null || true
  line=$(grep '^help-links ' "$log" || true)
  opened=$(sort "$data/opened" 2>/dev/null || true)
  rm -rf "$data" "$log"
  [ -n "$line" ] || fail "the help-links probe reported nothing"
  grep -q '"page":"tessaline://localhost/' <<<"$line" || fail "the page left the app: $line"
  grep -q '"helpOpen":true' <<<"$line" || fail "the help did not stay open: $line"
  grep -q '^https://[^ ]*/tutorials$' <<<"$opened" || fail "the tutorials link did not reach the system: [$opened] $line"
  grep -q '^mailto:[^ ]*?subject=Tessaline%20Feedback$' <<<"$opened" ||
    fail "the feedback mail link did not reach the system: [$opened] $line"
  [ "$(grep -c . <<<"$opened")" = 2 ] || fail "more than the two help links were opened: [$opened]"
  echo "ok: both help links reach the system through the shell's open command, and the app stays on its page"
}

case $1 in
  --help-links) check_help_links "$2" ;;
  --restart) check_restart "$2" ;;
  --policy) check_policy "$2" ;;
  --window) run_window "$2" ;;
  --broken) check_broken "$2" ;;
  --storage) check_storage "$2" ;;
esac
