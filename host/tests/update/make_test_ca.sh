#!/usr/bin/env bash
# Makes the throw-away certificates of the update tests in <dir>: a test CA and a second CA, a
# certificate for localhost/127.0.0.1 from each, and one from the test CA for another name.
set -euo pipefail
dir=$1
mkdir -p "$dir"
cd "$dir"
# Tests that share the folder may start together: one makes it, the others wait for it.
exec 9>.lock
flock 9
[ -f done ] && exit 0
ca() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=$1" \
    -keyout "$1.key" -out "$1.pem" 2>/dev/null
}
leaf() { # name ca san
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=$1" \
    -keyout "$1.key" -out "$1.csr" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\n' "$3" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -days 2 -extfile "$1.ext" \
    -out "$1.pem" 2>/dev/null
}
ca test-ca
ca other-ca
leaf localhost test-ca "DNS:localhost,IP:127.0.0.1"
leaf wrong-name test-ca "DNS:other.example"
leaf foreign other-ca "DNS:localhost,IP:127.0.0.1"
touch done
