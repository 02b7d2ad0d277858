#!/usr/bin/env bash
# Export speed in Chromium (figures of record: docs/bench-export.md): Export PNG and Export PDF of
# a 10 x 10 "bear-paw" wall with a photo in every region, and Export PNG of a 200 x 200 wall with
# the main-thread tasks over 100 ms.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=export node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/export/run.mjs
