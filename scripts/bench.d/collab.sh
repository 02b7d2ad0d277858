#!/usr/bin/env bash
# Live collaboration and share-link speed in Chromium on a local cloud stack
# (figures of record: docs/bench-collab.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build --logLevel warn
node bench/collab/run.mjs
