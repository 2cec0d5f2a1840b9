#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the settings-file loader
# for a bounded time (QUILLAN_FUZZ_SECONDS, default 60). Any crash, leak,
# sanitizer report or broken round trip fails; the input that caused it is
# kept under <build>/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUILLAN_FUZZ_SECONDS:-60}"
build="${QUILLAN_FUZZ_BUILD_DIR:-build-fuzz}"

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target settings_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$build/fuzz-artifacts"
log="$work/settings_fuzz.log"

status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/bin/settings_fuzz" -max_total_time="$seconds" -detect_leaks=1 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$work/corpus" tests/fuzz/corpus/settings >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || grep -qE "ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|settings_fuzz: " "$log"; then
  tail -n 80 "$log"
  echo "fuzz.sh: settings_fuzz failed (exit $status); inputs in $build/fuzz-artifacts/" >&2
  exit 1
fi
grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
echo "fuzz.sh: settings_fuzz clean for ${seconds} s"
