#!/usr/bin/env bash
# Sets up what the window needs, builds only the window (no tests, no benchmarks) in a build folder
# of its own, build-run/, and starts it. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KARVELA_RUN_BUILD_DIR:-$root/build-run}"

# Without a display the window cannot open: say so before spending minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "scripts/run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session" >&2
    exit 1
fi

"$root/scripts/setup-deps.sh" run
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKARVELA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target karvela
exec "$build_dir/src/app/karvela" "$@"
