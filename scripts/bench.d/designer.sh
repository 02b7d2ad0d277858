#!/usr/bin/env bash
# Block designer, sewing order and block studio speed in Chromium (figures of record: docs/bench-designer.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=designer node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/designer/run.mjs
