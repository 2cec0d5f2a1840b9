#!/usr/bin/env bash
# Builds the engine under AddressSanitizer + UndefinedBehaviorSanitizer and
# under ThreadSanitizer and runs its tests in both; then plays whole deals
# through the Qt computer-turn runner under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for preset in asan tsan tsan-qt; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
