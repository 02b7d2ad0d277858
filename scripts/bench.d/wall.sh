#!/usr/bin/env bash
# Wall speed in Chromium (figures of record: docs/bench-wall.md): the bench page's 20 x 20 wall,
# then the built application with stored photo walls beside the plain SVG floor page, then the
# appliqué drag and SVG import check over the bench wall (docs/bench-applique.md).
# WALL_APP_SIZES (default 6,10,20,40) picks the walls of the second part.
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
node_modules/.bin/vite build -c bench/wall/vite.config.ts --logLevel warn
node_modules/.bin/vite build --logLevel warn
node bench/wall/run.mjs
node bench/wall/app-run.mjs
node bench/wall/applique-run.mjs
