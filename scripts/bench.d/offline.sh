#!/usr/bin/env bash
# Offline start in Chromium: worker in control, server stopped, a reload of "/" until the wall shows.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
[ -f dist/sw.js ] || node_modules/.bin/vite build --logLevel warn
node bench/offline/run.mjs
