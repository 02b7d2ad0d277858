# Sourced by the window tests. The programs start the web view's own processes; each run gets a
# process group of its own so that stopping it also stops those, before its scratch folders go.
stop_group() {
  kill -TERM -- "-$1" 2>/dev/null || true
  local i
  for i in $(seq 1 50); do
    ps -e -o pgid= | grep -qx " *$1" || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
}
