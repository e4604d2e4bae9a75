#!/bin/sh
# Installs what is missing, builds, and runs every check, with no display or sound card.
#   ./test.sh            formatting, both presets and their tests
#   ./test.sh release    only the release build and its tests
set -eu
cd "$(dirname "$0")"
tools/install-packages.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

echo "== formatting"
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror

echo "== one definition of each type"
/usr/bin/python3 tools/check_types.py engine Classes host tools service bench

presets=${1:-"release asan"}
for preset in $presets; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" --timeout 600
done
