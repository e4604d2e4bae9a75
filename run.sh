#!/bin/sh
# Installs what is missing, builds the release, and opens the game.
set -eu
cd "$(dirname "$0")"
tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/bin/hoofhaven "$@"
