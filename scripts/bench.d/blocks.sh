#!/usr/bin/env bash
# Block-studio speed in Chromium (figures of record: docs/bench-blocks.md): the paper-piecing PDF
# with mirror pages and the cutting templates of a 72-piece builder block, from click to download,
# and the work of a chip, region and builder palette click.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=blocks node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/blocks/run.mjs
