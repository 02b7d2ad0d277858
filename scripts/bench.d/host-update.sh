#!/usr/bin/env bash
# Desktop self-update: a 64 MiB package verified in both signature forms, and downloaded from the
# loopback release server (test CA, throw-away key of the build folder) and verified.
set -euo pipefail
cd "$(dirname "$0")/../.."
B=build/host
if [ ! -x "$B/update_bench" ]; then
  echo "host update: not built (make host)"
  exit 0
fi
"$B/update_bench"
