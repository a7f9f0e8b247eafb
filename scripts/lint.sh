#!/usr/bin/env bash
# Style checks enforced by tools: clang-format on C++ and qmllint at zero warnings on QML.
# Needs a built dev tree (build/) for the QML modules' type information.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${cpp[@]}"; then status=1; fi
mapfile -t qml < <(git ls-files '*.qml')
# Scenes find their windows through the Qt resources they are packaged in.
resources=()
while IFS= read -r qrc; do resources+=(--resource "$qrc"); done \
  < <(find build -path '*/.rcc/*.qrc' -not -path '*/tests/*')
warnings=$(/usr/lib/qt6/bin/qmllint -I build/qml "${resources[@]}" "${qml[@]}" 2>&1 | tee /dev/stderr | grep -c '^Warning' || true)
if ((warnings > 0)); then status=1; fi
exit $status
