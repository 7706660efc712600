#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages. Safe to run again: packages
# already present are skipped, and apt is only asked when something is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev
    fonts-wine  # a Tahoma of the designed widths for the window
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    xvfb clang clang-format
    libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes of clang
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
