#!/usr/bin/env bash
# A photo dragged from another program's window (a small GTK drag source offering its file:// address
# as text/uri-list) and dropped with real pointer moves on the Photo Mosaic's drop area reaches the
# page as a File and becomes a mosaic, while the page never sees the file's address; the same file
# dropped on the wall, where nothing takes it, leaves the window on the app and is not taken. Screenshots: mosaic_drop_arrived.png, mosaic_drop_elsewhere.png.
# Usage: mosaic_drop_test.sh <tessaline_mosaic_drop_probe> <drag_source> <x_drag> [require-file|large]
# With require-file, a drop that reaches the page without its File fails the test. With large, the
# photo is a 24 MiB one whose picture reaches the page 6 s after the host read it (as on a busy
# machine): the page waits for it while the host says it is reading, and it becomes a mosaic
# (screenshot mosaic_large_drop_arrived.png); the drop on the wall is not tried.
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
under_xvfb 1600x1200x24 "$@"

program=$2 source_program=$3 drag=$4 require_file=${5:-no}
work=$(mktemp -d)
export HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
log=$out/mosaic_drop_test.log source_log=$out/mosaic_drop_source.log
pid= source_pid=
trap '[ -n "$pid" ] && stop_group $pid; [ -n "$source_pid" ] && stop_group $source_pid; rm -rf "$work"' EXIT

if [ "$require_file" = large ]; then
  # 24 MiB of noise at full quality, 3000 x 2900: a large camera photo, just under the host's limit.
  photo="$work/Large quilt photo.jpg" grid="Grid: 30 x 29 = 870 blocks" shot=mosaic_large_drop_arrived.png
  convert -size 3000x2900 xc: +noise Random -quality 100 "$photo"
  size=$(stat -c %s "$photo")
  [ "$size" -gt $((23 << 20)) ] && [ "$size" -le $((25 << 20)) ] || fail "the large photo is $size bytes"
  export DROP_PROBE_HOLD_MS=6000
  tries=1500
else
  tries=600
  # A 640 x 480 photo of colour bands, as a camera would leave it in a folder.
  photo="$work/Quilt photo.jpg" grid="Grid: 30 x 23 = 690 blocks" shot=mosaic_drop_arrived.png
  convert -size 640x160 xc:'#b03030' -size 640x160 xc:'#3060b0' -size 640x160 xc:'#e0c040' -append "$photo"
fi
setsid "$program" >"$log" 2>"$out/mosaic_drop_test.stderr" &
pid=$!
setsid "$source_program" "$photo" 1380 1080 >"$source_log" 2>&1 &
source_pid=$!

wait_line() {
  local kind=$1 n=${2:-1}
  for _ in $(seq 1 "$tries"); do
    [ "$(grep -c "^probe .*\"kind\":\"$kind\"" "$log")" -ge "$n" ] && break
    sleep 0.1
  done
  grep "^probe .*\"kind\":\"$kind\"" "$log" | sed -n "${n}p" || true
}
at() { sed -E 's/.*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/' <<<"$1"; }
field() { sed -E "s/.*\"$1\":\"([^\"]*)\".*/\1/" <<<"$2"; }
# Whether a drop's report holds a file address or the photo's folder anywhere in its text.
shows_address() { grep -qi 'file:' <<<"$1" || grep -qF "$work" <<<"$1"; }
corner() { awk "/Absolute upper-left $2/ { print \$4 }" <<<"$(xwininfo -name "$1")"; }

area=$(wait_line area)
[ -n "$area" ] || fail "the Photo Mosaic never showed its drop area: $(cat "$log")"
home_href=$(field href "$area")
for _ in $(seq 1 50); do grep -q '^ready' "$source_log" && break; sleep 0.1; done
grep -q '^ready' "$source_log" || fail "the drag source never showed its window"
wx=$(corner Tessaline X) wy=$(corner Tessaline Y)
sx=$(($(corner 'Drag Source' X) + 60)) sy=$(($(corner 'Drag Source' Y) + 40))

# The photo onto the drop area.
read -r ax ay < <(at "$area")
"$drag" "$sx" "$sy" $((wx + ax)) $((wy + ay))
drop=$(wait_line drop)
[ -n "$drop" ] || fail "the page saw no drop on the drop area (drag source: $(cat "$source_log"))"
grep -q '"target":"mosaic-drop"' <<<"$drop" || fail "the drop landed elsewhere: $drop"
grep -q '"taken":true' <<<"$drop" || fail "the drop area did not take the drop: $drop"
# The file's address never reaches the page as text, neither as the address list nor inside
# other text of the drop: only a File may carry the photo.
grep -q '"uris":""' <<<"$drop" || fail "the page could read the dropped file's address: $drop"
! shows_address "$drop" || fail "the drop showed the page the file's address: $drop"
mosaic=$(wait_line mosaic)
[ -n "$mosaic" ] || fail "the mosaic did not settle after the drop: $(cat "$log")"
import -window root "$out/$shot"
# Each photo the page prepares is reported as "<is a File>:<type>:<size>:<name>".
photo_file="true:image/jpeg:$(stat -c %s "$photo"):$(basename "$photo")"
if grep -q '"files":\[\]' <<<"$drop" && grep -q '"area":true' <<<"$mosaic"; then
  # A web view that withholds the file from the drop, with no host to hand it over: the drop area
  # stays as it was, quietly.
  [ "$require_file" = no ] || fail "the drop reached the drop area without its file: $drop / $mosaic"
  ! grep -q '"kind":"photo"' "$log" || fail "a photo was prepared but never shown: $(grep '"photo"' "$log")"
  echo "ok: the drop reached the drop area and was taken; no file came with it: $drop"
else
  # WebKitGTK gives the page no files for a drop from another program: the host sends the photo as
  # an event, which the drop area takes as a File; a web view that gives files puts it in the drop.
  grep -q '"files":\[\]' <<<"$drop" ||
    grep -qF "\"files\":[{\"name\":\"$(basename "$photo")\",\"type\":\"image/jpeg\"" <<<"$drop" ||
    fail "the drop did not carry the photo as a File: $drop"
  prepared=$(wait_line photo)
  grep -qF "\"file\":\"$photo_file\"" <<<"$prepared" ||
    fail "the drop area did not take the dropped photo as a File: ${prepared:-none} ($drop)"
  grep -qF "\"grid\":\"$grid\"" <<<"$mosaic" || fail "the photo did not become a mosaic: $mosaic"
  grep -q '"apply":true' <<<"$mosaic" || fail "Apply to Wall stays disabled: $mosaic"
  echo "ok: the photo dropped on the drop area reached the page as a File and became a mosaic: $prepared $mosaic"
fi
if [ "$require_file" = large ]; then
  held=$(wait_line held)
  [ -n "$held" ] || fail "the picture was never held back, so the test proved nothing"
  echo "ok: the 24 MiB photo, held back 6 s on its way, was waited for and became a mosaic ($held)"
  exit 0
fi

# The same photo onto the wall, where nothing takes it.
wall=$(wait_line wall)
[ -n "$wall" ] || fail "the mosaic did not close back to the wall: $(cat "$log")"
read -r lx ly < <(at "$wall")
"$drag" "$sx" "$sy" $((wx + lx)) $((wy + ly))
alive_before=$(grep -c '"kind":"alive"' "$log" || true)
sleep 4
# The web view asked the source for the file again: the drag did reach the window.
[ "$(grep -c '^sent ' "$source_log")" -ge 2 ] || fail "the drag over the wall never reached the web view"
# Nothing on the wall takes a drop, so the page may see none; one it sees must stay untaken.
drop=$(grep '"kind":"drop"' "$log" | sed -n 2p || true)
[ -z "$drop" ] || grep -q '"taken":false' <<<"$drop" || fail "something on the wall took the drop: $drop"
[ -z "$drop" ] || ! shows_address "$drop" || fail "the drop showed the page the file's address: $drop"
# The photo dropped on the wall is not taken: the page prepared at most the one from the drop area.
[ "$(grep -c '"kind":"photo"' "$log")" -le 1 ] || fail "the drop on the wall took the photo: $(grep '"photo"' "$log")"
[ "$(grep -c '"kind":"alive"' "$log")" -ge $((alive_before + 2)) ] || fail "the page went quiet after the drop on the wall"
after=$(grep '"kind":"alive"' "$log" | tail -1)
[ "$(field href "$after")" = "$home_href" ] || fail "the window left the app: $after"
grep -q '"app":true' <<<"$after" || fail "the app is no longer shown: $after"
loads=$(grep -c '"kind":"loaded"' "$log")
[ "$loads" -eq 1 ] || fail "the page loaded $loads times: $(grep '"loaded"' "$log")"
import -window root "$out/mosaic_drop_elsewhere.png"
refused=$(grep -c 'refused a navigation to file:' "$out/mosaic_drop_test.stderr" || true)
echo "ok: the photo dropped on the wall left the window on $home_href (navigations to file: refused: $refused)"
