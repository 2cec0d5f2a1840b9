#!/usr/bin/env bash
# Installs what is missing, builds Quillan and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/bin/quillan ]; then
  exec build/bin/quillan "$@"
fi
echo "The game window is not built yet; the engine and build/bin/quillan-cli are ready."
