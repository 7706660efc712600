#!/usr/bin/env bash
# Sets up the dependencies of the tests too, builds everything in build/ and runs every test
# through ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KARVELA_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh" test
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$(nproc)"
