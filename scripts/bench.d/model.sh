#!/usr/bin/env bash
# Design store benchmarks: the median time of every store operation on a 40 x 40 wall of
# 49-region blocks (Node), and how long the autosave of a design with 40 fabric photos keeps
# Chromium's main thread busy. Figures of record: docs/bench-model.md.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vitest run --config bench/model/vitest.config.ts --silent=false 2>&1 | grep -v '^$'
BENCH_PAGE=model node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/model/autosave-driver.mjs
