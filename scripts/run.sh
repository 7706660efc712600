#!/usr/bin/env bash
# Sets up the dependencies, builds Karvela and starts the window. Arguments go to cmake --build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KARVELA_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" "$@"
exec "$build_dir/src/app/karvela"
