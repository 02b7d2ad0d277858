#!/usr/bin/env bash
# Block picker speed in Chromium on the built application (figures of record: docs/bench-picker.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build --logLevel warn
node_modules/.bin/playwright test -c bench/picker/playwright.config.ts
