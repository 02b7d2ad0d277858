#!/usr/bin/env bash
# Wall speed (figures of record: docs/bench-wall.md): the bench page's 20 x 20 wall; the wall
# table: the built application's 20 x 20 and 40 x 40 photo walls, each figure beside the canvas
# and plain SVG reference pages, the mosaic and coach figures, and the desktop window beside
# Chromium (table-run.mjs; WALL_TABLE_SIZES picks the walls); then the application's other wall
# figures beside the plain SVG floor page (app-run.mjs; WALL_APP_SIZES, default 6,10,20,40), then
# the appliqué drag and SVG import check over the bench wall (docs/bench-applique.md).
set -euo pipefail
cd "$(dirname "$0")/../../web"
export NO_COLOR=1
BENCH_PAGE=wall node_modules/.bin/vite build -c bench/vite.config.ts --logLevel warn
node_modules/.bin/vite build --logLevel warn
node bench/wall/run.mjs
node bench/wall/table-run.mjs
node bench/wall/app-run.mjs
node bench/wall/applique-run.mjs
