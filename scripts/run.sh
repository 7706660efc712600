#!/usr/bin/env bash
# Sets up the dependencies, builds Karvela and runs the calculator on the shipped example case.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KARVELA_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh"
exec "$build_dir/src/cli/karvela-calc" "${@:-$root/examples/simply_supported_beam.json}"
