#!/usr/bin/env bash
# Wall speed in Chromium (figures of record: docs/bench-wall.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build -c bench/wall/vite.config.ts --logLevel warn
node bench/wall/run.mjs
