#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes each reader of the
# program's own files for a bounded time (QUILLAN_FUZZ_SECONDS each, default
# 60): the settings-file loader, the kept deal in progress and the messages
# from the network (the table server's parser). Any crash,
# leak, sanitizer report or broken round trip fails; the input that caused it
# is kept under <build>/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUILLAN_FUZZ_SECONDS:-60}"
build="${QUILLAN_FUZZ_BUILD_DIR:-build-fuzz}"
targets=(settings kept_deal net_request)

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"

for target in "${targets[@]}"; do
  fuzzer="${target}_fuzz"
  log="$work/$fuzzer.log"
  mkdir -p "$work/$target"
  status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/bin/$fuzzer" -max_total_time="$seconds" -detect_leaks=1 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
    "$work/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?

  if [ "$status" -ne 0 ] || grep -qE "ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|$fuzzer: " "$log"; then
    tail -n 80 "$log"
    echo "fuzz.sh: $fuzzer failed (exit $status); inputs in $build/fuzz-artifacts/" >&2
    exit 1
  fi
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  echo "fuzz.sh: $fuzzer clean for ${seconds} s"
done
