#!/usr/bin/env bash
# Wall view steps, snapshots and device projects in Chromium (figures of record: docs/bench-view.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=view node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/view/run.mjs
