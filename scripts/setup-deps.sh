#!/usr/bin/env bash
# Installs Karvela's dependencies from Debian's packages: `run` (the default) what building and
# running the window needs; `test` that and what the tests, the fuzzers and the package check
# need. Safe to run again: packages already present are skipped, and apt is only asked when
# something is missing. Names are the ones that do not change with the Debian release.
set -euo pipefail
set_name="${1:-run}"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev
    qt6-svg-dev         # the diagrams window saves scalable drawings
    nlohmann-json3-dev  # karvela-calc, configured with the window
    fonts-wine          # a Tahoma of the designed widths for the window
)
case "$set_name" in
    run) ;;
    test)
        packages+=(
            libgtest-dev libgmock-dev libbenchmark-dev
            xvfb clang clang-format
            libclang-rt-dev  # libFuzzer and the sanitizer runtimes of clang
            dpkg-dev         # dpkg-shlibdeps, for the Debian package's dependencies
            desktop-file-utils appstream man-db shared-mime-info  # checks of the installed files
            poppler-utils    # pdftotext and pdftoppm read the printed report back
            lintian          # Debian's own check of the built package
            python3-jsonschema  # karvela-calc's examples checked against its JSON Schemas
            python3-pybind11 python3-dev  # the Python module `karvela`
            python3-numpy python3-pytest python3-matplotlib  # its arrays, tests and examples
        )
        ;;
    *)
        echo "usage: $0 [run|test]" >&2
        exit 2
        ;;
esac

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
