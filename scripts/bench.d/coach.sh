#!/usr/bin/env bash
# Quilt coach and colour palette speed in Chromium (figures of record: docs/bench-coach.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=coach node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/coach/run.mjs
