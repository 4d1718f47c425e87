#!/usr/bin/env bash
# Installs what is missing, builds the game, prepares its game folder and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DVANTOR_WERROR=OFF
cmake --build build --target vantor gamefolder
game=build/game
build/tools/gamefolder/gamefolder "$game"
mkdir -p "$game/SAVE" "$game/BIN/BAZ"
cd "$game"
exec ../src/vantor "$@"
