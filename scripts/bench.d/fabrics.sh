#!/usr/bin/env bash
# Fabric photo speed in Chromium (figures of record: docs/bench-fabrics.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build --logLevel warn
BENCH_PAGE=fabrics node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/fabrics/run.mjs
