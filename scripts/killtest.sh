#!/usr/bin/env bash
# Kill loop: the real application, offscreen, downloads a large synthetic battery from the real
# server over HTTPS and is killed with SIGKILL at a random moment, N times in a row on the same
# data folder. After each kill it starts again and must come back sound:
#   - PRAGMA integrity_check is "ok" on every database;
#   - every listed battery has its file, every battery file is listed, and a listed battery
#     holds every question (nothing half-imported);
#   - the application reaches its main screen and lists its batteries (its script taps the row
#     of each listed battery in the open list, which fails when the row is missing);
#   - no orphan file: nothing in the data folder but the databases, the two preference files
#     (both readable) and the logs.
# A battery that a run finished is deleted through the application by the next run before it
# downloads again, so kills also land in the deletion.
#
# usage: scripts/killtest.sh N [--questions Q] [--seed S] [--keep]
#   Q questions in the battery (20000), S seeds the kill moments (1), --keep keeps the work folder.
# Prints a line per kill and the figures at the end; exit status 1 when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

kills=${1:-}
[[ $kills =~ ^[0-9]+$ ]] || { echo "usage: $0 N [--questions Q] [--seed S] [--keep]" >&2; exit 2; }
shift
questions=20000 seed=1 keep=0
while (($#)); do
  case $1 in
    --questions) questions=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

if [[ -d build ]]; then
  cmake --build build --target boravia boravia-server boravia-content >/dev/null
else
  ./scripts/build.sh --target boravia boravia-server boravia-content >/dev/null
fi
./scripts/make-cert.sh build/bin/tls
bin=$root/build/bin

work=$(mktemp -d "${TMPDIR:-/tmp}/boravia-killtest.XXXXXX")
data=$work/data
mkdir -p "$data" "$work/server"
server_pid=
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill -9 "$app_pid" 2>/dev/null || true
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
  if ((keep)); then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# The content: competition 1011 of the packaged catalogue ("Vigile del fuoco" 2022 of body ENT01)
# holds the synthetic questions, so the application reaches it through its own catalogue.
"$bin/boravia-content" generate --questions "$questions" --seed 1 "$work/content" >/dev/null
jq '.concorsi[0].id = "1011"' "$work/content/catalogue.json" >"$work/catalogue.json"
mv "$work/catalogue.json" "$work/content/catalogue.json"
mv "$work/content/batterie/9001" "$work/content/batterie/1011"

"$bin/boravia-server" --content "$work/content" --data "$work/server" --listen 127.0.0.1:0 \
  --config resources/config/boravia.ini \
  --cert "$bin/tls/boravia-local.pem" --key "$bin/tls/boravia-local.key" >"$work/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 300); do
  port=$(sed -n 's/.*listening on https:\/\/[^:]*:\([0-9]*\).*/\1/p' "$work/server.log" | head -1)
  [[ -n $port ]] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.2
done
[[ -n $port ]] || { echo "boravia-server did not start" >&2; exit 1; }

host=127.0.0.1:$port
cat >"$work/boravia.ini" <<EOF
[server]
ServerHost=$host
ParolaW=https://$host/APP_BORAVIA/scarica-batteria-boravia.php
ParolaI=https://$host/APP_BORAVIA/img
ProbeUrl=https://$host/probe.html
CaFile=$bin/tls/boravia-local.pem
EOF

# The steps of the application's scripts (the presentation lasts 4.3 s, windows open in 0.6 s).
# A widget named alone is the first of that name in the scene: the rows are named by their ids.
open_list='wait 6
click button6
wait 1'
download='click NuovaBatteria
wait 1
click SceltaConcorso
wait 1
click ENT01
wait 1
click Vigile del fuoco
wait 1
click 1011
wait 1
click ScaricaBatteria'
delete='click ButtonRemove
wait 1
click ButtonOk
wait 1.5
click ButtonOk
wait 1.5'

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
log=$data/boravia.log
listed() { [[ -f $data/basedati.db ]] && sqlite3 "$data/basedati.db" "SELECT id_concorso FROM SCARICATI ORDER BY 1" 2>/dev/null || true; }
log_lines() { cat "$log.1" "$log" 2>/dev/null || true; }

# Starts the application on a script; its pid in app_pid.
start_app() {
  printf '%s\n' "$1" >"$work/script.txt"
  "$bin/boravia" --data-dir "$data" --config "$work/boravia.ini" --script "$work/script.txt" \
    >/dev/null 2>"$work/app.err" &
  app_pid=$!
}

# The seconds from the start of a download run to the end of the import, measured once.
echo "kill test: $kills kills, $questions questions, work folder $work"
start_app "$open_list
$download
wait 3600
quit"
started=$(date +%s.%N)
until grep -q 'fine elaborazione' "$log" 2>/dev/null; do
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.err" >&2; echo "the measuring run ended early" >&2; exit 1; }
  sleep 0.1
done
full=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
kill -9 "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
echo "an uninterrupted run imports the battery in ${full} s from the start"

integrity_failures=0 orphans=0 listed_without_file=0 files_unlisted=0 incomplete=0
app_failures=0 corrupt_stores=0 leftovers_after_kill=0
declare -A phases=()

# What the data folder holds that a sound one must not: prints one name a line.
unexpected_files() {
  local ids name
  ids=$(listed)
  for path in "$data"/* "$data"/.[!.]*; do
    [[ -e $path ]] || continue
    name=${path##*/}
    case $name in
      basedati.db | preferences.json | protected-preferences.json) continue ;;
      boravia.log | boravia.log.1 | crash.log | crash.log.1 | analytics.log | analytics.log.1) continue ;;
    esac
    if [[ $name =~ ^basedati_(.*)\.db$ ]] && grep -qxF -- "${BASH_REMATCH[1]}" <<<"$ids"; then
      continue
    fi
    echo "$name"
  done
}

for ((i = 1; i <= kills; i++)); do
  # the run to kill: delete a finished battery first, then download
  steps="$open_list"
  grep -qx 1011 <<<"$(listed)" && steps+=$'\n'"$delete"
  steps+=$'\n'"$download"$'\n'"wait 3600"$'\n'"quit"
  moment=$(awk -v s="$seed" -v i="$i" -v f="$full" 'BEGIN { srand(s * 100003 + i); printf "%.2f", 0.2 + rand() * (f + 4) }')
  before=$(log_lines | wc -l)
  start_app "$steps"
  sleep "$moment"
  kill -9 "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  run_log=$(log_lines | tail -n +"$((before + 1))")
  if grep -q 'fine elaborazione' <<<"$run_log"; then phase=after-import
  elif grep -q 'inizia elaborazione' <<<"$run_log"; then phase=download
  elif grep -q 'Scene Main loaded' <<<"$run_log"; then phase=main-screen
  else phase=start-up; fi
  phases[$phase]=$((${phases[$phase]:-0} + 1))
  left=$(unexpected_files | wc -l)
  leftovers_after_kill=$((leftovers_after_kill + (left > 0 ? 1 : 0)))

  # the restart: main screen, the list with every listed battery
  ids=$(listed)
  steps="$open_list"
  for id in $ids; do steps+=$'\n'"click $id"; done
  steps+=$'\n'"quit"
  start_app "$steps"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  problems=()
  if ((status != 0)) || ! grep -q 'Scene Main loaded' "$work/app.err"; then
    app_failures=$((app_failures + 1)); problems+=("app exit $status: $(grep -m1 'Script stopped' "$work/app.err" || true)")
  fi

  # the data folder
  while IFS= read -r name; do
    [[ -n $name ]] || continue
    orphans=$((orphans + 1)); problems+=("orphan $name")
    [[ $name =~ ^basedati_.*\.db$ ]] && files_unlisted=$((files_unlisted + 1))
  done < <(unexpected_files)
  for db in "$data"/*.db; do
    [[ -e $db ]] || continue
    result=$(sqlite3 "$db" 'PRAGMA integrity_check' 2>&1 || true)
    [[ $result == ok ]] || { integrity_failures=$((integrity_failures + 1)); problems+=("integrity ${db##*/}: $result"); }
  done
  for id in $(listed); do
    if [[ ! -f $data/basedati_$id.db ]]; then
      listed_without_file=$((listed_without_file + 1)); problems+=("listed without file $id")
    else
      rows=$(sqlite3 "$data/basedati_$id.db" 'SELECT COUNT(*) FROM RISPOSTE' 2>&1 || true)
      [[ $rows == "$questions" ]] || { incomplete=$((incomplete + 1)); problems+=("$id holds $rows questions"); }
    fi
  done
  for store in preferences.json protected-preferences.json; do
    if [[ -e $data/$store ]] && ! jq -e 'type == "object"' "$data/$store" >/dev/null 2>&1; then
      corrupt_stores=$((corrupt_stores + 1)); problems+=("$store unreadable")
    fi
  done

  printf 'kill %3d at %6.2f s (%s): listed [%s], leftovers %d, %s\n' "$i" "$moment" "$phase" \
    "$(listed | tr '\n' ' ' | sed 's/ $//')" "$left" \
    "$( ((${#problems[@]})) && IFS='; ' && echo "${problems[*]}" || echo ok)"
done

echo
echo "kills: $kills ($(for p in start-up main-screen download after-import; do printf '%s %d, ' "$p" "${phases[$p]:-0}"; done | sed 's/, $//'))"
echo "kills that left leftovers for the next start: $leftovers_after_kill"
echo "integrity failures: $integrity_failures"
echo "orphan files after restart: $orphans (unlisted battery files: $files_unlisted)"
echo "listed batteries without their file: $listed_without_file"
echo "listed batteries not whole: $incomplete"
echo "unreadable preference files: $corrupt_stores"
echo "restarts that did not reach the main screen with its list: $app_failures"
((integrity_failures + orphans + listed_without_file + incomplete + corrupt_stores + app_failures == 0))
