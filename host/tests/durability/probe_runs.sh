# Sourced by the durability scripts after window_preamble.sh: runs of the durability probe ($probe)
# over one scratch data folder, each in a process group of its own.

# Usage: start <name>: starts the probe (its pid in $pid, its output in $log, emptied first, its
# errors added to <out>/<name>.stderr).
start() {
  : >"$log"
  setsid "$probe" >"$log" 2>>"$out/$1.stderr" &
  pid=$!
}

# The web process of the run (WebKitWebProcess in its process group).
web_process() { ps -e -o pid=,pgid=,comm= | awk -v g="$pid" '$2 == g && $3 ~ /^WebKitWebProces/ { print $1 }'; }

# Waits up to 10 s for every process of the run to be gone; fails (status 1) if some are left.
gone() {
  for _ in $(seq 1 100); do
    ps -e -o pgid= | grep -qx " *$pid" || return 0
    sleep 0.1
  done
  return 1
}

# Usage: field <key> <report>: the value of "<key>" in a report (text or number).
field() { sed -E "s/.*\"$1\":\"?([^\",}]*)\"?.*/\1/" <<<"$2"; }
