#!/usr/bin/env bash
# A release build configured in a folder that once held a local build must not carry the local
# cloud stack's loopback ports: configure with TESSALINE_LOCAL_CLOUD_STACK=6100, then again
# without it, and read what the compiler is told each time.
# Usage: local_stack_configure_test.sh <cmake> <host source folder> <scratch build folder>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake=$1 src=$2 build=$3
rm -rf "$build"
trap 'rm -rf "$build"' EXIT
configure() {
  "$cmake" -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEB_DIST="$src/tests/data/dist" "$@" >/dev/null
}
# The compile command of a core source, whose policy holds the loopback addresses.
core_flags() { grep -o '"command": "[^"]*app_context\.cpp[^"]*"' "$build/compile_commands.json" | head -1; }

configure -DTESSALINE_LOCAL_CLOUD_STACK=6100
grep -q -- '-DTESSALINE_LOCAL_CLOUD_STACK=6100' <<<"$(core_flags)" || fail "the local build does not name port 6100"
echo "ok: a configure with TESSALINE_LOCAL_CLOUD_STACK=6100 builds for the local stack"

configure
[ -n "$(core_flags)" ] || fail "no compile command for the core"
if grep -q 'TESSALINE_LOCAL_CLOUD_STACK' <<<"$(core_flags)"; then
  fail "the configure without it still builds with the local stack: $(core_flags)"
fi
if grep -q '^TESSALINE_LOCAL_CLOUD_STACK' "$build/CMakeCache.txt"; then
  fail "the local stack's port stayed in the cache: $(grep '^TESSALINE_LOCAL_CLOUD_STACK' "$build/CMakeCache.txt")"
fi
echo "ok: the configure after it, without the port, builds without the local stack"

configure -DTESSALINE_LOCAL_CLOUD_STACK=not-a-port 2>/dev/null && fail "a port that is no number was taken"
echo "ok: a port that is no number is refused"
