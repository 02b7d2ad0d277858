#!/usr/bin/env bash
# The desktop program of a local build against a local cloud stack: in the real window a new user
# signs up with e-mail and saves the design on screen to the cloud, and the stack holds both.
# Usage: account_window_test.sh <tessaline_account_probe> <cloud/stack/stack.mjs> <stack's first port>
# shellcheck source=window_preamble.sh
source "$(dirname "$0")/window_preamble.sh"
probe=$1 stack=$2 base=$3
scratch=$(mktemp -d)
pid=
finish() {
  [ -n "$pid" ] && stop_group "$pid"
  node "$stack" stop --dir "$scratch/stack" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap finish EXIT

node "$stack" start --dir "$scratch/stack" --base-port "$base" >/dev/null || fail "the cloud stack did not start on $base"
log=$scratch/probe.log
XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
  setsid xvfb-run -a -s "-screen 0 1600x1200x24" "$probe" >"$log" 2>"$out/account_window.stderr" &
pid=$!
line=
for _ in $(seq 1 1800); do
  line=$(grep -E '^account .*"phase":"(saved|failed)"' "$log" || true)
  [ -n "$line" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$line" ] || fail "the probe reported no end: $(cat "$log")"
grep -q '"phase":"saved"' <<<"$line" || fail "$line"
# The report's fields come in no fixed order.
grep '"phase":"signed-up"' "$log" | grep -q '"header":"Dee"' || fail "the header did not show the new name: $(cat "$log")"
grep -q '"refused":\[\]' <<<"$line" || fail "the policy refused connections: $line"
email=$(sed -E 's/.*"email":"([^"]+)".*/\1/' <<<"$line")

# The stack holds the account and its project.
auth="http://127.0.0.1:$((base + 1))"
uid=$(curl -sf -H 'Content-Type: application/json' \
  -d "{\"email\":\"$email\",\"password\":\"quilt1234\",\"returnSecureToken\":true}" \
  "$auth/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=probe" |
  sed -E 's/.*"localId": *"([^"]+)".*/\1/;t;d' | head -1)
[ -n "$uid" ] || fail "the stack has no account for $email"
docs=$(curl -sf -H 'Authorization: Bearer owner' \
  "http://127.0.0.1:$base/v1/projects/demo-tessaline/databases/(default)/documents/users/$uid/projects")
grep -q '"stringValue": "Desk quilt"' <<<"$docs" || fail "the stack holds no project named Desk quilt: $docs"
echo "ok: the desktop program of a local build signs up on the local stack and saves a project there"
