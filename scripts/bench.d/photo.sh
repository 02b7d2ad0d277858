#!/usr/bin/env bash
# Photo tools speed in Chromium (figures of record: docs/bench-photo.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build --logLevel warn
BENCH_PAGE=photo node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/photo/run.mjs
