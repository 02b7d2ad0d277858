#!/usr/bin/env bash
# What a quilter sees in the real window (WebKitGTK under Xvfb), read from the screen's pixels:
#   1. no control symbol draws as a missing-glyph box, the zoom row with the view panned included;
#   2. the update banner offers the stand-in release with buttons 30 px high;
#   3. the Photo Mosaic's preview shows on screen the colours the page drew into it (not a blank
#      box), also after the window is repainted.
# Pictures: view_window_banner.png (the banner and the zoom row, panned), view_window.png (the
# banner and the mosaic's preview; the mosaic covers the zoom row).
# Usage: view_window_test.sh <tessaline_view_probe> <release_server> <keys dir> <make_test_ca.sh> <port>
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
under_xvfb 1400x1000x24 "$@"
shift
probe=$1 server=$2 keys=$3 make_ca=$4 port=$5
bash "$make_ca" "$keys/tls"
work=$(mktemp -d)
printf '{"version":"0.4.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z","platforms":{"linux-x86_64":{"url":"https://localhost:%s/package.zip","signature":"unused"}}}' \
  "$port" >"$work/release.json"
setsid "$server" "$keys/tls/localhost.pem" "$keys/tls/localhost.key" "$port" \
  "/api/app-update/linux/x86_64/0.3.6=$work/release.json" >"$work/server.log" 2>&1 &
server_pid=$!
export HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
log=$out/view_window_test.log
setsid "$probe" >"$log" 2>"$out/view_window_test.stderr" &
pid=$!
trap 'stop_group $pid; stop_group $server_pid; rm -rf "$work"' EXIT

line() { # <kind>: waits up to a minute for the probe's report of that kind
  for _ in $(seq 1 600); do grep -q "^probe .*\"kind\":\"$1\"" "$log" && break; sleep 0.1; done
  grep "^probe .*\"kind\":\"$1\"" "$log" | head -1 || true
}
window_geometry() {
  local id
  id=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "Tessaline": ' | head -1 | awk '{print $1}')
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w, h, x, y}'
}
# The window's picture, cut from the screen's (a grab of the window alone is blank under Xvfb).
shot() {
  local w h x y
  read -r w h x y < <(window_geometry)
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

glyphs=$(line glyphs)
[ -n "$glyphs" ] || fail "the page never showed the wall: $(cat "$log")"
grep -q '"missing":\[\]' <<<"$glyphs" || fail "control symbols drawn as missing-glyph boxes: $glyphs"
row=$(line zoom-row)
[ -n "$row" ] || fail "panning never offered the reset button: $(cat "$log")"
grep -q '"missing":\[\]' <<<"$row" || fail "zoom row symbols drawn as missing-glyph boxes: $row"
echo "ok: every control symbol is in a font or drawn, the panned zoom row included: $row"

banner=$(line banner)
[ -n "$banner" ] || fail "the update banner never offered the release: $(cat "$log")"
grep -q '"text":"Tessaline 0.4.0 is available! Update NowLater"' <<<"$banner" || fail "banner: $banner"
grep -q '"buttons":\[30,30\]' <<<"$banner" || fail "the banner's buttons are not 30 px high: $banner"
# On screen: the banner's light blue across the top (the page stays 15 s so before the mosaic opens).
until_shown() { # <picture> <seconds> <check...>: photographs the window until the check holds
  local picture=$1 limit=$2 start=$SECONDS
  shift 2
  while :; do
    shot "$picture"
    "$@" "$picture" && { echo $((SECONDS - start)); return 0; }
    [ $((SECONDS - start)) -lt "$limit" ] || return 1
    sleep 0.5
  done
}
banner_shown() { [ "$(pixel "$1" 400 3)" = "232,244,253" ]; }
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:; }
waited=$(until_shown "$out/view_window_banner.png" 12 banner_shown) || fail "the banner never reached the screen"
echo "ok: the banner offers the release with 30 px buttons and shows on screen ($waited s after the page drew it): $banner"

preview=$(line preview)
[ -n "$preview" ] || fail "the mosaic never showed its preview: $(cat "$log")"
grep -q '"grid":"Grid: 30 x 23 = 690 blocks"' <<<"$preview" || fail "the photo did not become a mosaic: $preview"
read -r px py pw ph < <(sed -E 's/.*"box":\[([0-9-]+),([0-9-]+),([0-9]+),([0-9]+)\].*/\1 \2 \3 \4/' <<<"$preview")
# The page's three band colours, as "r,g,b" each.
mapfile -t drawn < <(sed -E 's/.*"drawn":\[\[([0-9,]+)\],\[([0-9,]+)\],\[([0-9,]+)\]\].*/\1\n\2\n\3/' <<<"$preview")
[ "${#drawn[@]}" -eq 3 ] || fail "the page reported no drawn colours: $preview"
# Whether the screen shows, at the middle of each band of the preview, the colour the page drew.
shown() { # <picture>
  local fy i=0
  for fy in 1/6 1/2 5/6; do
    near "$(pixel "$1" $((px + pw / 2)) $((py + ph * ${fy})))" "${drawn[$i]}" || return 1
    i=$((i + 1))
  done
}
near() { # two "r,g,b": within 6 per channel
  local IFS=,
  read -r a b c <<<"$1"
  read -r d e f <<<"$2"
  [ $(((a - d) ** 2 <= 36 && (b - e) ** 2 <= 36 && (c - f) ** 2 <= 36)) -eq 1 ]
}
# WebKitGTK's frames reach the screen some seconds after the page draws on a loaded machine:
# the picture is taken again until it catches up, within 20 s.
waited=$(until_shown "$out/view_window.png" 20 shown) ||
  fail "the preview is not on screen as drawn: $(pixel "$out/view_window.png" $((px + pw / 2)) $((py + ph / 6))) where the page drew ${drawn[0]} ($preview)"
# A repaint of the whole window (covered by another window and shown again) shows it the same.
repaint() {
  local w h x y cover
  read -r w h x y < <(window_geometry)
  display -geometry "${w}x${h}+${x}+${y}" -size "${w}x${h}" xc:black &
  cover=$!
  sleep 1.5
  kill "$cover"
  wait "$cover" 2>/dev/null || true
}
repaint
until_shown "$out/view_window_repainted.png" 20 shown >/dev/null ||
  fail "after a repaint the preview is not on screen as drawn ($preview)"
echo "ok: the mosaic preview shows on screen the colours the page drew ($waited s after the page drew them), and again after a repaint: $preview"
