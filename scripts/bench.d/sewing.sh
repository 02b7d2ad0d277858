#!/usr/bin/env bash
# Cut list and assembly guide speed in Chromium (figures of record: docs/bench-sewing.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=sewing node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/sewing/run.mjs
