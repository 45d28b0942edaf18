#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, when any is missing.
# Every package the project uses is named here and nowhere else.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  nlohmann-json3-dev
  libssl-dev openssl ca-certificates
  libcurl4-openssl-dev
  libcpp-httplib-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libspng-dev
  fonts-noto-cjk fontconfig libfontconfig-dev
  xvfb xauth
  locales
  python3 librsvg2-bin python3-pil
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Texts of numbers must not follow the process locale; the tests check that under a comma-decimal one.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 ||
    echo "Could not make the de_DE.UTF-8 locale; the comma-decimal tests will be skipped."
fi
