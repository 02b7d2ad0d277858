#!/usr/bin/env bash
# Measures what the desktop program's page storage keeps when it is killed right after a change:
# <runs> times, the probe makes its change, and <delay> seconds after the page reported it the
# test sends SIGKILL to
#   web:   the web process alone (the program reloads the page),
#   ui:    the program's own process (its web and network processes are left to end by themselves),
#   group: the program and every process it started, at once;
# then the page (reloaded, or in the next start over the same data folder) reports what it found.
# Prints one line per run and a summary line with the load average.
# Usage: measure.sh <tessaline_durability_probe> <engine|app> <web|ui|group> <runs> [delay s] [mark bytes]
# shellcheck source=../window_preamble.sh
source "$(dirname "$0")/../window_preamble.sh"
# shellcheck source=probe_runs.sh
source "$(dirname "$0")/probe_runs.sh"
under_xvfb 1280x900x24 "$@"
shift
probe=$1 mode=$2 kind=$3 runs=$4 delay=${5:-1} bytes=${6:-40}
data=$(mktemp -d)
log=$data/log
pid=""
trap 'if [ -n "$pid" ]; then stop_group "$pid"; fi; rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data/data" XDG_CACHE_HOME="$data/cache" XDG_CONFIG_HOME="$data/config"
export TESSALINE_DURABILITY_MODE=$mode TESSALINE_DURABILITY_BYTES=$bytes

if [ "$mode" = app ]; then
  TESSALINE_DURABILITY_SEED=1 start durability_seed
  seeded=$(nth_report seeded 1)
  echo "seeded: $seeded"
  [ -n "$seeded" ] || fail "the seeding start never showed its design: $(cat "$log")"
  for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  stop_group "$pid"
fi

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
kept_ls=0 kept_idb=0 kept_app=0
for run in $(seq 1 "$runs"); do
  start durability
  found=$(nth_report found 1)
  [ -n "$found" ] || fail "run $run: the page never reported what it found: $(cat "$log")"
  changed=$(nth_report changed 1)
  [ -n "$changed" ] || fail "run $run: the page never made its change: $(cat "$log")"
  sleep "$delay"
  case $kind in
    web) web_process | xargs -r kill -KILL ;;
    ui) kill -KILL "$pid" ;;
    group) kill -KILL -- "-$pid" ;;
  esac
  if [ "$kind" = web ]; then
    after=$(nth_report found 2)
    stop_group "$pid"
  else
    gone || true
    stop_group "$pid"
    start durability
    after=$(nth_report found 1)
    stop_group "$pid"
  fi
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -n "$after" ] || fail "run $run: no report after the kill"
  if [ "$mode" = engine ]; then
    mark=$(field mark "$changed")
    ls=lost idb=lost
    [ "$(field ls "$after")" = "$mark" ] && ls=kept && kept_ls=$((kept_ls + 1))
    [ "$(field idb "$after")" = "$mark" ] && idb=kept && kept_idb=$((kept_idb + 1))
    echo "run $run: localStorage $ls, IndexedDB $idb"
  else
    want=$(field size "$changed") got=$(field size "$after")
    verdict=lost
    [ "$got" = "$want" ] && verdict=kept && kept_app=$((kept_app + 1))
    echo "run $run: found $(field size "$found") at start, changed to $want, found $got after the kill: $verdict"
  fi
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
if [ "$mode" = engine ]; then
  echo "summary: mode=engine kill=$kind delay=${delay}s bytes=$bytes runs=$runs localStorage kept $kept_ls, IndexedDB kept $kept_idb; load $load_before -> $load_after"
else
  echo "summary: mode=app kill=$kind delay=${delay}s runs=$runs change kept $kept_app; load $load_before -> $load_after"
fi
