#!/usr/bin/env bash
# Writes a ready nginx configuration from nginx.conf.in and prepares its prefix folder.
# Usage: deploy/nginx/render.sh PREFIX --listen ADDR:PORT --cert FILE --key FILE
#          --content DIR --upstream HOST:PORT [--upstream HOST:PORT ...]
#          [--server-name NAME] [--user USER] [--plain-listen ADDR:PORT]
# --plain-listen adds a plain-HTTP listener with the same rules: for tests on loopback only
# (the download password and users' messages must never travel in clear).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage() { sed -n '3,8p' "$0" | sed 's/^# //' >&2; exit 2; }
(($# >= 1)) || usage
prefix=$1
shift
listen= cert= key= content= server_name=_ user=www-data plain=
upstreams=()
while (($#)); do
  (($# >= 2)) || usage
  case $1 in
    --listen) listen=$2 ;;
    --cert) cert=$(realpath "$2") ;;
    --key) key=$(realpath "$2") ;;
    --content) content=$(realpath "$2") ;;
    --upstream) upstreams+=("$2") ;;
    --server-name) server_name=$2 ;;
    --user) user=$2 ;;
    --plain-listen) plain=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ -n $listen && -n $cert && -n $key && -n $content && ${#upstreams[@]} -gt 0 ]] || usage

mkdir -p "$prefix/logs" "$prefix/temp"
upstream_lines=""
for u in "${upstreams[@]}"; do
  upstream_lines+="        server $u max_fails=1 fail_timeout=5s;"$'\n'
done
# The user directive means something only to a master process started as root.
user_line="user $user;"
[[ $(id -u) -eq 0 ]] || user_line="# user: not started as root"
plain_line=""
[[ -z $plain ]] || plain_line="        listen $plain; # tests only"

USER_LINE=$user_line UPSTREAMS=${upstream_lines%$'\n'} LISTEN=$listen PLAIN_LISTEN=$plain_line \
  SERVER_NAME=$server_name CERT=$cert KEY=$key CONTENT=$content \
  python3 - "$here/nginx.conf.in" "$prefix/nginx.conf" <<'PY'
import os, sys
text = open(sys.argv[1]).read()
for name in ("USER_LINE", "UPSTREAMS", "LISTEN", "PLAIN_LISTEN", "SERVER_NAME", "CERT", "KEY",
             "CONTENT"):
    text = text.replace("@" + name + "@", os.environ[name])
open(sys.argv[2], "w").write(text)
PY
echo "$prefix/nginx.conf"
