#!/usr/bin/env bash
# Plays the strength tournaments of the computer players and writes
# docs/strength.md with its chart docs/strength.svg.
#   scripts/strength-report.sh [--deals N] [--threads T] [--timing-deals N] [--strength-deals N]
# N deals per rotation (default 1000, so 3000 deals per line). Builds the
# engine without the window into build-strength/ first. About two hours on two
# quiet cores. --from-results writes the report again from the last results.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-strength -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLAN_BUILD_GUI=OFF >/dev/null
cmake --build build-strength --target quillan-cli selfplay_timing >/dev/null
python3 scripts/strength_report.py --cli build-strength/bin/quillan-cli \
  --timing build-strength/bin/selfplay_timing --out docs "$@"
echo "wrote docs/strength.md and docs/strength.svg"
