#!/usr/bin/env bash
# A change made just before the window is closed is kept: the first start adds a row to a stored
# 3 x 3 design and closes the window at once (the design's write would only be due later), as its
# close button closes it or, with "page", by the page's own window.close(), which must take the
# same way so that the page's unload handlers run; the program must end by itself, and the second
# start shows 4 x 3.
# Usage: close_test.sh <tessaline_close_probe> [button|page]
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"
under_xvfb 1280x900x24 "$@"
program=$2
export TESSALINE_CLOSE_PROBE=${3:-button}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config"

start_probe "$program" "close_test_$TESSALINE_CLOSE_PROBE"
line=$(wait_report '^close \{"phase":"close"' 1800)
[ -n "$line" ] || fail "the first start never added its row: $(cat "$log")"
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "the program still runs 30 s after its window was closed"; fi
wait "$pid" || true
echo "ok: the window closed right after the change ($TESSALINE_CLOSE_PROBE), and the program ended"

start_probe "$program" "close_test_${TESSALINE_CLOSE_PROBE}_again"
line=$(wait_report '^close \{"phase":"restored"' 1800)
[ -n "$line" ] || fail "the second start never showed the design: $(cat "$log")"
grep -qF '"size":"4 × 3"' <<<"$line" || fail "the row added just before closing was lost: $line"
echo "ok: the second start shows the row added just before the window was closed ($TESSALINE_CLOSE_PROBE)"
