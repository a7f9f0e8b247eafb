#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Boravia need.
# Idempotent and fast when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-multimedia-dev qt6-svg-dev qt6-shadertools-dev
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qtmultimedia qml6-module-qtqml
  libqt6svg6 qt6-qpa-plugins qt6-image-formats-plugins
  libsqlite3-dev sqlite3 libssl-dev openssl libcpp-httplib-dev libboost-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nginx clang-14 libfuzzer-14-dev libclang-rt-14-dev
  dbus-daemon clang-format fonts-dejavu-core xauth xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
# RUNLEVEL=1: packages that bring a service (nginx) do not start it; the tests run their own.
"${sudo_cmd[@]}" env RUNLEVEL=1 DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
