#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
# The window tests one at a time (they time real event loops); everything
# else (the engine, and the table server with its clients on loopback, label
# net) two at a time; the end-to-end scripts, which spend most of their time
# waiting on the game in a private X server each, three at a time.
ctest --preset ci -LE 'gui|e2e' -j2
ctest --preset ci -L gui
ctest --preset ci -L e2e -j3
