#!/usr/bin/env bash
# quillan-cli selfplay prints each deal's line as the deal ends: a long run
# shows its first lines at once, a run that is stopped keeps whole lines, and
# a reader that stops early ends the run.
#   selfplay_stream.sh <quillan-cli>
set -u
CLI=$1
WORK=$(mktemp -d)
PID=""
trap '[ -n "$PID" ] && kill "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
ARGS=(selfplay --type 1 --level 2 --clock 1700000000 --deals 1000000)

fail() {
  echo "FAILED: $*"
  exit 1
}

"$CLI" "${ARGS[@]}" >"$WORK/out" 2>"$WORK/err" &
PID=$!
for _ in $(seq 300); do
  [ "$(wc -l <"$WORK/out")" -ge 2 ] && break
  kill -0 "$PID" 2>/dev/null || fail "the run ended early: $(cat "$WORK/err")"
  sleep 0.1
done
[ "$(wc -l <"$WORK/out")" -ge 2 ] || fail "no two deals printed after 30 s"
kill -TERM "$PID"
wait "$PID" 2>/dev/null
PID=""
[ -z "$(tail -c 1 "$WORK/out")" ] || fail "the stopped run left half a line"
k=0
while IFS= read -r line; do
  case "$line" in
    "{\"deal\":$k,\"clock\":$((1700000000 + k)),"*"}") ;;
    *) fail "line $k is not deal $k: ${line:0:80}" ;;
  esac
  k=$((k + 1))
done <"$WORK/out"

# A reader that has seen enough closes the pipe, and the run ends with it.
first=$(timeout 60 bash -c '"$0" "${@}" | head -n 1' "$CLI" "${ARGS[@]}") ||
  fail "the run did not end when its reader stopped"
case "$first" in
  "{\"deal\":0,"*) ;;
  *) fail "first line: ${first:0:80}" ;;
esac
echo "PASSED"
