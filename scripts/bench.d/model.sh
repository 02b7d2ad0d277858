#!/usr/bin/env bash
# Design store benchmarks: the median time of every store operation on a 40 x 40 wall of
# 49-region blocks (Node), how long the autosave of a design with 40 fabric photos keeps
# Chromium's main thread busy, the storage time of a click beside the click's own time on the
# 20 x 20 and 40 x 40 photo walls of the built application, and the whole browser killed (SIGKILL)
# ten times per journey. Figures of record: docs/bench-model.md.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vitest run --config bench/model/vitest.config.ts --silent=false 2>&1 | grep -v '^$'
BENCH_PAGE=model node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/model/autosave-driver.mjs
BENCH_PAGE=wall node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node bench/model/storage-click-run.mjs
# The kill journeys, ten runs each (the test run does one); their figures are the [kill] lines.
KILL_RUNS=${KILL_RUNS:-10} E2E_PORT=${E2E_PORT:-4317} node_modules/.bin/playwright test \
  e2e/design-store-kill.spec.ts --workers=1 --reporter=line 2>&1 | grep -E '^\[kill\]|passed|failed'
