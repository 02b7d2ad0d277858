#!/usr/bin/env bash
# The desktop program's self-update under a virtual display, against the stand-in release service:
#   1. 3 s after start the banner offers the newer release; "Update Now" shows the download, the
#      installer stand-in is handed the verified installer and its arguments, and the program
#      restarts (a new copy starts);
#   2. a package signed with another key shows "Update failed." and the stand-in is never called.
# Usage: update_window_test.sh <tessaline_update_probe> <release_server> <keys dir> <make_test_ca.sh> <port>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"

if [ "${1:-}" != --run ]; then
  probe=$1 server=$2 keys=$3 make_ca=$4 port=$5
  bash "$make_ca" "$keys/tls"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The release: a zip holding one NSIS installer, signed with the build's test key or another.
  (cd "$work" && printf 'MZ stand-in installer' >Tessaline_0.4.0_x64-setup.exe &&
    python3 -c "import zipfile; z = zipfile.ZipFile('package.zip', 'w'); z.write('Tessaline_0.4.0_x64-setup.exe'); z.close()")
  for pair in test other; do
    minisign -S -s "$keys/$pair.key" -m "$work/package.zip" -x "$work/$pair.minisig" -t "file:package.zip" >/dev/null
    sig=$(base64 -w0 "$work/$pair.minisig")
    printf '{"version":"0.4.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z","platforms":{"linux-x86_64":{"url":"https://localhost:%s/package.zip","signature":"%s"}}}' \
      "$port" "$sig" >"$work/$pair.json"
  done
  for pair in test other; do
    xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" --run "$probe" "$server" "$keys" "$work" "$port" "$pair" "$out"
  done
  exit 0
fi

shift
probe=$1 server=$2 keys=$3 work=$4 port=$5 pair=$6 out=$7
setsid "$server" "$keys/tls/localhost.pem" "$keys/tls/localhost.key" "$port" \
  "/api/app-update/linux/x86_64/0.3.6=$work/$pair.json" "/package.zip=$work/package.zip" >"$work/server.log" 2>&1 &
server_pid=$!
for i in $(seq 1 50); do grep -q serving "$work/server.log" && break; sleep 0.1; done
data=$(mktemp -d)
log=$work/probe-$pair.log
XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" setsid "$probe" >"$log" 2>"$work/probe-$pair.err" &
pid=$!
cleanup() {
  stop_group "$pid"
  stop_group "$server_pid"
  rm -rf "$data"
}
trap cleanup EXIT
wait_for() { # pattern seconds
  local i
  for i in $(seq 1 $(($2 * 10))); do grep -q -- "$1" "$log" && return 0; sleep 0.1; done
  return 1
}
# The window's picture, once the page is painted (more than a handful of colours) if that comes
# within the 2 s the offer stays before the probe presses it; a picture is kept either way.
# The picture is cut from the screen's: the web view draws through the compositor, and a grab of
# the window alone comes out blank under Xvfb.
shot() {
  local id i colours=0 geometry
  id=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' | head -1 | awk '{print $1}')
  [ -n "$id" ] || return 0
  geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
  for i in $(seq 1 12); do
    timeout 3 import -window root -crop "$geometry" +repage "$1" 2>/dev/null || true
    colours=$(convert "$1" -format '%k' info: 2>/dev/null || echo 0)
    [ "$colours" -gt 40 ] && return 0
    sleep 0.15
  done
}
started=$(date +%s.%N)
wait_for 'update-page {"banner":"Tessaline 0.4.0 is available!' 60 || fail "no offer appeared: $(cat "$log")"
offered=$(date +%s.%N)
awk -v a="$started" -v b="$offered" 'BEGIN { exit !(b - a >= 3) }' || fail "the offer came before 3 s"
shot "$out/update_offer_$pair.png"
if [ "$pair" = test ]; then
  wait_for 'installer-started ' 60 || fail "the installer stand-in was not called: $(cat "$log")"
  line=$(grep '^installer-started ' "$log")
  grep -q '"args":\["/P","/R","/UPDATE","/ARGS"\]' <<<"$line" || fail "installer arguments: $line"
  grep -q '"starts":"MZ"' <<<"$line" || fail "the stand-in was not handed the installer: $line"
  grep -q 'tessaline-update.exe' <<<"$line" || fail "installer name: $line"
  grep -q 'update-page {"banner":"Downloading update' "$log" || fail "no download shown: $(cat "$log")"
  wait_for '^update-start [0-9]* again$' 60 || fail "the program did not restart: $(cat "$log")"
  echo "ok: the offer after 3 s, the download, the verified installer handed over with /P /R /UPDATE /ARGS, the restart"
else
  wait_for 'update-page {"banner":"Update failed. Dismiss"}' 60 || fail "no failure shown: $(cat "$log")"
  shot "$out/update_failed.png"
  sleep 1
  ! grep -q '^installer-started ' "$log" || fail "a package signed with another key reached the installer"
  echo "ok: a package signed with another key shows \"Update failed.\" and never reaches the installer"
fi
