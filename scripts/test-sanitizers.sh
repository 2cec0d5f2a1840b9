#!/usr/bin/env bash
# Builds the engine under AddressSanitizer + UndefinedBehaviorSanitizer and
# under ThreadSanitizer and runs its tests in both; soaks the engine with
# self-played deals of both packs under the address sanitizer (the debug
# build checks the deal's invariants after every step); then plays whole
# deals through the Qt computer-turn runner under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
deals="${QUILLAN_SOAK_DEALS:-100}"
for preset in asan tsan tsan-qt; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  # Two at a time (the presets say so). The thread sanitizer's run leaves out
  # the long single-threaded checks: it finds only races between threads, and
  # the plain and address-sanitizer runs cover those checks.
  ctest --preset "$preset"
  if [ "$preset" = asan ]; then
    # The two packs' soaks side by side, one on each core.
    build-asan/bin/quillan-cli selfplay --type 1 --level 1 --clock 1000 --deals "$deals" >/dev/null &
    first=$!
    build-asan/bin/quillan-cli selfplay --type 2 --level 3 --clock 5000 --deals "$deals" --players 3,5,7 >/dev/null &
    second=$!
    wait "$first"
    wait "$second"
    echo "test-sanitizers.sh: $deals self-played deals of each pack clean"
  fi
done
