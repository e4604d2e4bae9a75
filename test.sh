#!/bin/sh
# Installs what is missing, builds, and runs every check, with no display or sound card.
#   ./test.sh            formatting, tidy, both presets and their tests
#   ./test.sh release    formatting, tidy, and only the release build and its tests
#   jobs=3 ./test.sh     at most 3 jobs at once (by default one a core, up to 8)
set -eu
cd "$(dirname "$0")"
tools/install-packages.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The software GL driver keeps no threads of its own: no shader cache writer (the tests gain nothing from a
# cache kept between runs) and no rasteriser threads (it draws in the calling thread). A driver thread still
# running when the leak checker stops the world at exit could crash the checker and fail a passing test.
export MESA_SHADER_CACHE_DISABLE=true LP_NUM_THREADS=0
jobs=${jobs:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8

echo "== formatting"
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror

echo "== tidy"
# Our own sources in the release build's compile database; any finding fails (.clang-tidy makes them errors).
cmake --preset release >/dev/null
if ! run-clang-tidy -p build/release -j "$jobs" -quiet \
    "$(pwd)/(engine|Classes|host|tools/play|bench|service|tests)/" >build/release/tidy.log 2>&1; then
    grep -v -e ' warnings generated\.$' -e '^clang-tidy-[0-9]* ' build/release/tidy.log
    echo "tidy: findings above (the whole run is in build/release/tidy.log)"
    exit 1
fi

echo "== one definition of each type"
/usr/bin/python3 tools/check_types.py engine Classes host tools service bench

presets=${1:-"release asan"}
for preset in $presets; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" --timeout 600
    if [ "$preset" = release ]; then
        # The benchmark at its short size, with the rasteriser's threads as a player has them: its figures
        # are printed (they depend on the machine), and only a run that can't finish fails.
        echo "== benchmark"
        env -u LP_NUM_THREADS build/release/bin/hoofhaven-bench
    fi
done
