#!/usr/bin/env bash
# Makes the self-signed certificate of the local server (SAN localhost and 127.0.0.1) in the
# folder given, as boravia-local.pem and boravia-local.key. Does nothing when both exist and
# the certificate is still valid for a day; the application trusts it through CaFile.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
dir=$1
pem="$dir/boravia-local.pem"
key="$dir/boravia-local.key"
mkdir -p "$dir"
if [[ -s $pem && -s $key ]] && openssl x509 -in "$pem" -noout -checkend 86400 >/dev/null 2>&1; then
  exit 0
fi
# Written aside and renamed, so an interrupted run never leaves half a pair.
umask 077
openssl req -x509 -newkey rsa:2048 -sha256 -days 825 -nodes \
  -keyout "$key.new" -out "$pem.new" \
  -subj "/CN=localhost/O=Boravia local server" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,digitalSignature,keyEncipherment,keyCertSign" \
  -addext "extendedKeyUsage=serverAuth" >/dev/null 2>&1
chmod 644 "$pem.new"
mv -f "$key.new" "$key"
mv -f "$pem.new" "$pem"
echo "certificate: $pem"
