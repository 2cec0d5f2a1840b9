#!/usr/bin/env bash
# quillan-cli as a process: every refusal is one line on stderr with nothing
# on stdout, and output that cannot be written is a failure, not a success.
#   process_test.sh <quillan-cli>
set -u
CLI=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# run ARGS...: runs the tool with a time limit, leaving $WORK/out, $WORK/err and $rc.
run() {
  timeout 20 "$CLI" "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  rc=$?
}

# One line on stderr, ending in a newline.
one_error_line() {
  [ "$(wc -l <"$WORK/err")" = 1 ] && [ "$(wc -c <"$WORK/err")" -gt 1 ] &&
    [ -z "$(tail -c 1 "$WORK/err")" ]
}

# refused ARGS...: exit 2, nothing on stdout, one line on stderr.
refused() {
  run "$@"
  [ "$rc" = 2 ] || fail "[$*] exit $rc, expected 2"
  [ -s "$WORK/out" ] && fail "[$*] printed on stdout: $(cat "$WORK/out")"
  one_error_line || fail "[$*] stderr is not one line: $(cat "$WORK/err")"
}

mkfifo "$WORK/fifo"
echo '{}' >"$WORK/position.json"
refused
refused shuffle
refused classify ""
refused classify "   "
refused deal --type 1 --clock " 5"
refused deal --type 1 --clock +5
refused deal --type 1 --clock ""
refused deal --type " 1" --clock 5
refused selfplay --type 1 --level 1 --clock +5 --deals 1
refused selfplay --type 1 --level 1 --clock 5 --deals " 1"
for command in bid search "hint --presses 1" "evaluate --a 1 --w 0 --d 0"; do
  # shellcheck disable=SC2086  # the command's own options are split on purpose
  refused $command --position "$WORK/fifo"
  refused $command --position "$WORK"
  refused $command --position /dev/null
done

# Standard output on a full device: a failure with one line on stderr.
if [ -w /dev/full ]; then
  for args in "classify 456" "deal --type 1 --clock 5" "selfplay --type 1 --level 1 --clock 5 --deals 3" "help"; do
    # shellcheck disable=SC2086
    timeout 60 "$CLI" $args >/dev/full 2>"$WORK/err"
    rc=$?
    [ "$rc" != 0 ] && [ "$rc" != 124 ] || fail "[$args] >/dev/full: exit $rc"
    one_error_line || fail "[$args] >/dev/full: stderr is not one line: $(cat "$WORK/err")"
  done
fi

# The plain cases still answer on stdout with status 0.
run deal --type 1 --clock 5
[ "$rc" = 0 ] && [ -s "$WORK/out" ] && [ ! -s "$WORK/err" ] || fail "deal --clock 5: exit $rc"
run --help
[ "$rc" = 0 ] && [ -s "$WORK/out" ] || fail "--help: exit $rc"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "PASSED"
