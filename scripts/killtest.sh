#!/usr/bin/env bash
# Kill loop: the real application, offscreen, works against the real server over HTTPS and is
# killed with SIGKILL at a random moment, N times. After each kill it starts again and must come
# back sound:
#   - PRAGMA integrity_check is "ok" on every database;
#   - every listed battery has its file, every battery file is listed, and a listed battery
#     holds every question (nothing half-imported);
#   - the application reaches its main screen and lists its batteries (its script taps the row
#     of each listed battery in the open list, which fails when the row is missing);
#   - no orphan file: nothing in the data folder but the databases, the two preference files
#     (both readable) and the logs.
#
# Two kinds of run are killed (--while):
#   download   the run downloads a large synthetic battery; a battery that a run finished is
#              deleted through the application by the next run before it downloads again, so
#              kills also land in the deletion.
#   answering  the battery is downloaded once; then each run opens a practice (all questions)
#              or an exam (never-answered questions first) from the quiz menu and answers
#              questions through the window. An answer is committed once the quiz screen logs
#              "Answer saved" (after its UPDATE of RISPOSTE returned); after the restart every
#              committed answer must be in RISPOSTE (its level and chosen answer, the newest per
#              question). The one answer that was being saved at the kill ("Saving the
#              answer", not yet "Answer saved") may or may not be there. No question may keep
#              the exam draw's temporary level 50. Every fourth kill falls within a second of
#              the moment an exam's quiz screen comes (its draw); with a small battery
#              (--questions 100) every exam draw marks questions with that level.
#
# Lanes (--jobs J) run side by side, each with its own data folder, all on one server; kill i
# goes to lane (i - 1) % J, and its moment depends on the seed and i only.
#
# usage: scripts/killtest.sh N [--while download|answering] [--jobs J] [--questions Q]
#                              [--seed S] [--keep]
#   download by default, J lanes (4), Q questions in the battery (20000), S seeds the kill
#   moments (1), --keep keeps the work folder.
# Prints a line per kill and the figures at the end; exit status 1 when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage="usage: $0 N [--while download|answering] [--jobs J] [--questions Q] [--seed S] [--keep]"
kills=${1:-}
[[ $kills =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
shift
mode=download jobs=4 questions=20000 seed=1 keep=0
while (($#)); do
  case $1 in
    --while) mode=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --questions) questions=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "unknown argument $1" >&2; echo "$usage" >&2; exit 2 ;;
  esac
done
[[ $mode == download || $mode == answering ]] || { echo "$usage" >&2; exit 2; }
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }

if [[ -d build ]]; then
  cmake --build build --target boravia boravia-server boravia-content >/dev/null
else
  ./scripts/build.sh --target boravia boravia-server boravia-content >/dev/null
fi
./scripts/make-cert.sh build/bin/tls

# The programs are copied, so a build while the loop runs changes nothing under it.
work=$(mktemp -d "${TMPDIR:-/tmp}/boravia-killtest.XXXXXX")
mkdir -p "$work/server" "$work/bin"
cp -r "$root"/build/bin/{boravia,boravia-server,boravia-content,tls} "$work/bin/"
bin=$work/bin
server_pid=
cleanup() {
  local lane
  for lane in "$work"/lane*/; do
    [[ -f $lane/app.pid ]] && kill -9 "$(cat "$lane/app.pid")" 2>/dev/null || true
  done
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
  if ((keep)); then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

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
  sleep 0.1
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

# The steps of the application's scripts. `until` waits for the widget to be on screen; the
# short waits after it let a window that has just opened settle (it takes no tap for 0.3 s).
# A widget named alone is the first of that name in the scene: the rows are named by their ids.
open_list='until button6 60
wait 0.4
click button6
until NuovaBatteria 10
wait 0.7'
download='click NuovaBatteria
until SceltaConcorso 10
wait 0.7
click SceltaConcorso
until ENT01 10
wait 0.7
click ENT01
until Vigile del fuoco 10
wait 0.7
click Vigile del fuoco
until 1011 10
wait 0.7
click 1011
until ScaricaBatteria 10
wait 0.7
click ScaricaBatteria'
delete='click ButtonRemove
until ButtonOk 10
wait 0.7
click ButtonOk
wait 1.5
click ButtonOk
wait 1.5'
quiz_menu='until button5 60
wait 0.4
click button5
until SimulazioneEsame 10
wait 0.7'
practice='click TuttiQuiz
until ApreQuiz_Tutti 10
wait 0.7
click ApreQuiz_Tutti'
exam='click SimulazioneEsame'
answers_per_run=40

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

# What one lane does; it writes its lines to $lane_dir/lines and its counts to $lane_dir/figures.
run_lane() {
  local lane=$1
  local lane_dir=$work/lane$lane
  local data=$lane_dir/data
  mkdir -p "$data"
  local app_pid=

  listed() { [[ -f $data/basedati.db ]] && sqlite3 "$data/basedati.db" "SELECT id_concorso FROM SCARICATI ORDER BY 1" 2>/dev/null || true; }

  # Starts the application on a script, its stderr (every log line) in $2; its pid in app_pid.
  start_app() {
    printf '%s\n' "$1" >"$lane_dir/script.txt"
    "$bin/boravia" --data-dir "$data" --config "$work/boravia.ini" --script "$lane_dir/script.txt" \
      >/dev/null 2>"$2" &
    app_pid=$!
    echo "$app_pid" >"$lane_dir/app.pid"
  }
  stop_app() {
    kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    rm -f "$lane_dir/app.pid"
  }
  # Seconds since $1 (a date +%s.%N).
  since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

  # What the data folder holds that a sound one must not: prints one name a line.
  unexpected_files() {
    local ids name path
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

  # The answers the battery holds: "id level answer" a line.
  stored_answers() {
    sqlite3 -separator ' ' "$data/basedati_1011.db" \
      "SELECT _id, indice, ifnull(selezionato, 0) FROM RISPOSTE WHERE indice IS NOT NULL ORDER BY _id"
  }
  # From a run's log: the committed answers, and the answers whose save began, as
  # "id level answer" lines in the order they happened.
  saved_answers() { sed -n 's/.*Answer saved: question \([0-9]*\) level \(-\{0,1\}[0-9]*\) answer \([0-9]*\).*/\1 \2 \3/p' "$1"; }
  begun_answers() { sed -n 's/.*Saving the answer: question \([0-9]*\) level \(-\{0,1\}[0-9]*\) answer \([0-9]*\).*/\1 \2 \3/p' "$1"; }

  local full started opening=0
  if [[ $mode == download ]]; then
    # The seconds from the start of a download run to the end of the import, measured once.
    start_app "$open_list
$download
wait 3600
quit" "$lane_dir/measure.err"
    started=$(date +%s.%N)
    until grep -q 'fine elaborazione' "$lane_dir/measure.err" 2>/dev/null; do
      kill -0 "$app_pid" 2>/dev/null || { cat "$lane_dir/measure.err" >&2; echo "lane $lane: the measuring run ended early" >&2; return 1; }
      sleep 0.1
    done
    full=$(since "$started")
    stop_app
    echo "lane $lane: an uninterrupted run imports the battery in ${full} s from the start"
  else
    # The battery, downloaded whole once; then the seconds an uninterrupted exam run takes.
    start_app "$open_list
$download
until PulsanteAvanti 600
quit" "$lane_dir/setup.err"
    wait "$app_pid" || { cat "$lane_dir/setup.err" >&2; echo "lane $lane: the download failed" >&2; return 1; }
    app_pid=
    [[ $(listed) == 1011 ]] || { echo "lane $lane: the battery is not listed after its download" >&2; return 1; }
    local steps r
    steps="$quiz_menu"$'\n'"$exam"$'\n'"until ButtonNext 30"
    for ((r = 0; r < answers_per_run; r++)); do steps+=$'\n'"click 1"$'\n'"wait 0.2"$'\n'"click ButtonNext"$'\n'"wait 0.3"; done
    start_app "$steps"$'\n'"quit" "$lane_dir/measure.err"
    started=$(date +%s.%N)
    wait "$app_pid" || { cat "$lane_dir/measure.err" >&2; echo "lane $lane: the measuring run failed" >&2; return 1; }
    app_pid=
    full=$(since "$started")
    saved_answers "$lane_dir/measure.err" | awk '{ last[$1] = $0 } END { for (q in last) print last[q] }' >"$lane_dir/expected"
    # and when its quiz screen came, for the kills aimed at the opening of an exam (its draw)
    local opened
    opened=$(sed -n 's/^\([0-9-]* [0-9:.]*\) .*Scene Quiz loaded.*/\1/p' "$lane_dir/measure.err" | head -1)
    opening=$(awk -v a="$started" -v b="$(date -d "$opened" +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
    echo "lane $lane: an uninterrupted run answers $answers_per_run questions in ${full} s from the start, its quiz screen at ${opening} s"
  fi

  local integrity_failures=0 orphans=0 listed_without_file=0 files_unlisted=0 incomplete=0
  local app_failures=0 corrupt_stores=0 leftovers_after_kill=0 answers_lost=0 draw_marks=0
  local answers_checked=0 unknown_answers=0 in_flight_committed=0 in_flight_not=0 runs_cut_short=0
  local -A phases=()
  : >"$lane_dir/lines"
  local i moment phase left ids status problems name db result id rows store kind
  for ((i = lane; i <= kills; i += jobs)); do
    # the run to kill, at a moment of its own
    # every fourth kill (an exam) within a second of the moment its quiz screen comes
    if [[ $mode == answering ]] && ((i % 4 == 0)); then
      moment=$(awk -v s="$seed" -v i="$i" -v o="$opening" 'BEGIN { srand(s * 100003 + i); m = o - 1 + rand() * 2; printf "%.2f", m < 0.2 ? 0.2 : m }')
    else
      moment=$(awk -v s="$seed" -v i="$i" -v f="$full" 'BEGIN { srand(s * 100003 + i); printf "%.2f", 0.2 + rand() * (f + 4) }')
    fi
    kind=
    if [[ $mode == download ]]; then
      steps="$open_list"
      grep -qx 1011 <<<"$(listed)" && steps+=$'\n'"$delete"
      steps+=$'\n'"$download"$'\n'"wait 3600"$'\n'"quit"
    else
      # practice or exam, and which row each answer taps, from the seed and i
      steps="$quiz_menu"
      if ((i % 2)); then kind=practice; steps+=$'\n'"$practice"; else kind=exam; steps+=$'\n'"$exam"; fi
      steps+=$'\n'"until ButtonNext 30"
      for r in $(awk -v s="$seed" -v i="$i" -v n="$answers_per_run" 'BEGIN { srand(s * 7919 + i); for (k = 0; k < n; k++) print 1 + int(rand() * 3) }'); do
        steps+=$'\n'"click $r"$'\n'"wait 0.2"$'\n'"click ButtonNext"$'\n'"wait 0.3"
      done
      steps+=$'\n'"wait 3600"$'\n'"quit"
    fi
    start_app "$steps" "$lane_dir/kill.err"
    sleep "$moment"
    kill -0 "$app_pid" 2>/dev/null || runs_cut_short=$((runs_cut_short + 1))
    stop_app
    if [[ $mode == download ]]; then
      if grep -q 'fine elaborazione' "$lane_dir/kill.err"; then phase=after-import
      elif grep -q 'inizia elaborazione' "$lane_dir/kill.err"; then phase=download
      elif grep -q 'Scene Main loaded' "$lane_dir/kill.err"; then phase=main-screen
      else phase=start-up; fi
    else
      if grep -q 'Answer saved' "$lane_dir/kill.err"; then phase=answering
      elif grep -q 'Scene Quiz loaded' "$lane_dir/kill.err"; then phase=quiz-opening
      elif grep -q 'Scene MenuQuiz loaded' "$lane_dir/kill.err"; then phase=quiz-menu
      elif grep -q 'Scene Main loaded' "$lane_dir/kill.err"; then phase=main-screen
      else phase=start-up; fi
    fi
    phases[$phase]=$((${phases[$phase]:-0} + 1))
    left=$(unexpected_files | wc -l)
    leftovers_after_kill=$((leftovers_after_kill + (left > 0 ? 1 : 0)))

    # the restart: main screen, the list with every listed battery
    ids=$(listed)
    steps="$open_list"
    for id in $ids; do steps+=$'\n'"click $id"; done
    steps+=$'\n'"quit"
    start_app "$steps" "$lane_dir/restart.err"
    status=0
    wait "$app_pid" || status=$?
    app_pid=
    rm -f "$lane_dir/app.pid"
    problems=()
    if ((status != 0)) || ! grep -q 'Scene Main loaded' "$lane_dir/restart.err"; then
      app_failures=$((app_failures + 1)); problems+=("app exit $status: $(grep -m1 'Script stopped' "$lane_dir/restart.err" || true)")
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

    # the answers: the newest committed one of every question is in the battery; the one in
    # flight at the kill (begun after the last commit) may be there instead
    local answer_note=
    if [[ $mode == answering && -f $data/basedati_1011.db ]]; then
      saved_answers "$lane_dir/kill.err" >"$lane_dir/run.saved"
      begun_answers "$lane_dir/kill.err" >"$lane_dir/run.begun"
      local in_flight='' fq='' fv=''
      if (($(wc -l <"$lane_dir/run.begun") > $(wc -l <"$lane_dir/run.saved"))); then
        in_flight=$(tail -1 "$lane_dir/run.begun")
        fq=${in_flight%% *} fv=${in_flight#* }
      fi
      cat "$lane_dir/expected" "$lane_dir/run.saved" |
        awk '{ last[$1] = $0 } END { for (q in last) print last[q] }' | sort -n >"$lane_dir/expected.new"
      stored_answers >"$lane_dir/stored"
      # "checked lost details": an answer that differs from the newest committed one is lost,
      # unless the battery holds the one in flight at the kill instead
      local verdict checked lost_now detail have
      verdict=$(awk -v fq="$fq" -v fv="$fv" '
        NR == FNR { held[$1] = $2 " " $3; next }
        { checked++; have = ($1 in held) ? held[$1] : "none"
          if (have == $2 " " $3 || ($1 == fq && have == fv)) next
          lost++; if (lost <= 3) detail = detail " " $1 ":" $2 "," $3 "->" have }
        END { printf "%d %d%s\n", checked, lost, detail }' "$lane_dir/stored" "$lane_dir/expected.new")
      checked=${verdict%% *}; verdict=${verdict#* }
      lost_now=${verdict%% *}; detail=${verdict#"$lost_now"}
      # what the battery holds of the answer in flight becomes the one to keep
      if [[ -n $in_flight ]]; then
        have=$(awk -v q="$fq" '$1 == q { print $2 " " $3 }' "$lane_dir/stored")
        if [[ $have == "$fv" ]]; then
          in_flight_committed=$((in_flight_committed + 1))
          { grep -v "^$fq " "$lane_dir/expected.new" || true; echo "$in_flight"; } | sort -n >"$lane_dir/expected.new2"
          mv "$lane_dir/expected.new2" "$lane_dir/expected.new"
        else
          in_flight_not=$((in_flight_not + 1))
        fi
      fi
      mv "$lane_dir/expected.new" "$lane_dir/expected"
      # and the battery holds no answer that no run gave
      local unexplained
      unexplained=$(awk 'NR == FNR { given[$1] = 1; next } !($1 in given)' "$lane_dir/expected" "$lane_dir/stored" | wc -l)
      if ((unexplained)); then unknown_answers=$((unknown_answers + unexplained)); problems+=("answers no run gave: $unexplained"); fi
      answers_checked=$((answers_checked + checked))
      if ((lost_now)); then answers_lost=$((answers_lost + lost_now)); problems+=("answers lost $lost_now:$detail"); fi
      local marks
      marks=$(sqlite3 "$data/basedati_1011.db" 'SELECT COUNT(*) FROM RISPOSTE WHERE indice = 50' 2>&1 || true)
      [[ $marks == 0 ]] || { draw_marks=$((draw_marks + 1)); problems+=("draw marks left: $marks"); }
      answer_note=", $kind, saved $(wc -l <"$lane_dir/run.saved")${in_flight:+, one in flight}"
    fi

    printf 'kill %3d at %6.2f s (%s%s): listed [%s], leftovers %d, %s\n' "$i" "$moment" "$phase" \
      "$answer_note" "$(listed | tr '\n' ' ' | sed 's/ $//')" "$left" \
      "$( ((${#problems[@]})) && IFS='; ' && echo "${problems[*]}" || echo ok)" | tee -a "$lane_dir/lines"
  done

  {
    local p
    for p in "${!phases[@]}"; do echo "phase_$p ${phases[$p]}"; done
    echo "integrity_failures $integrity_failures"
    echo "orphans $orphans"
    echo "files_unlisted $files_unlisted"
    echo "listed_without_file $listed_without_file"
    echo "incomplete $incomplete"
    echo "corrupt_stores $corrupt_stores"
    echo "app_failures $app_failures"
    echo "leftovers_after_kill $leftovers_after_kill"
    echo "answers_lost $answers_lost"
    echo "answers_checked $answers_checked"
    echo "unknown_answers $unknown_answers"
    echo "draw_marks $draw_marks"
    echo "in_flight_committed $in_flight_committed"
    echo "in_flight_not $in_flight_not"
    echo "runs_cut_short $runs_cut_short"
  } >"$lane_dir/figures"
}

echo "kill test while $mode: $kills kills in $jobs lanes, $questions questions, work folder $work"
began=$(date +%s)
lane_pids=()
for ((l = 1; l <= jobs && l <= kills; l++)); do
  run_lane "$l" &
  lane_pids+=($!)
done
lane_failures=0
for pid in "${lane_pids[@]}"; do wait "$pid" || lane_failures=$((lane_failures + 1)); done
elapsed=$(($(date +%s) - began))

sum() { cat "$work"/lane*/figures 2>/dev/null | awk -v k="$1" '$1 == k { s += $2 } END { print s + 0 }'; }
done_kills=$(cat "$work"/lane*/lines 2>/dev/null | wc -l)
if [[ $mode == download ]]; then phase_names="start-up main-screen download after-import"
else phase_names="start-up main-screen quiz-menu quiz-opening answering"; fi
echo
echo "kills: $done_kills of $kills ($(for p in $phase_names; do printf '%s %d, ' "$p" "$(sum "phase_$p")"; done | sed 's/, $//'))"
echo "wall time: $((elapsed / 60)) min $((elapsed % 60)) s in $jobs lanes"
echo "kills that left leftovers for the next start: $(sum leftovers_after_kill)"
echo "runs that had ended before their kill: $(sum runs_cut_short)"
echo "integrity failures: $(sum integrity_failures)"
echo "orphan files after restart: $(sum orphans) (unlisted battery files: $(sum files_unlisted))"
echo "listed batteries without their file: $(sum listed_without_file)"
echo "listed batteries not whole: $(sum incomplete)"
echo "unreadable preference files: $(sum corrupt_stores)"
echo "restarts that did not reach the main screen with its list: $(sum app_failures)"
if [[ $mode == answering ]]; then
  echo "committed answers lost: $(sum answers_lost) (answers compared, summed over the restarts: $(sum answers_checked))"
  echo "answers in the battery that no run gave: $(sum unknown_answers)"
  echo "answers in flight at the kill: $(($(sum in_flight_committed) + $(sum in_flight_not))) ($(sum in_flight_committed) held, $(sum in_flight_not) not)"
  echo "restarts with the draw's temporary level 50 left: $(sum draw_marks)"
fi
((lane_failures == 0 && done_kills == kills)) || { echo "lanes that failed: $lane_failures" >&2; exit 1; }
failed=0
for k in integrity_failures orphans listed_without_file incomplete corrupt_stores app_failures answers_lost unknown_answers draw_marks; do
  failed=$((failed + $(sum "$k")))
done
((failed == 0))
