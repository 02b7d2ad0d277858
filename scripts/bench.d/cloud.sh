#!/usr/bin/env bash
# Cloud save and load of forty photo fabrics in Chromium on a local cloud stack (figures of
# record: docs/bench-cloud.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build --logLevel warn
node bench/cloud/run.mjs
