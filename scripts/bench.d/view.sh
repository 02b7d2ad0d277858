#!/usr/bin/env bash
# Wall view steps, snapshots and device projects in Chromium (figures of record: docs/bench-view.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build -c bench/view/vite.config.ts --logLevel warn
node bench/view/run.mjs
