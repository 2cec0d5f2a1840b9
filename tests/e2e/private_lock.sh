#!/usr/bin/env bash
# End to end in a real X server: the single-instance lock never sits in a
# folder other accounts can write. Without a runtime folder a lock planted in
# the shared temporary folder does not stop the game, which keeps its lock in
# the data folder; with no private folder at all the game says why and ends
# with a failure status.
#   private_lock.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
start_xvfb

# No runtime folder: the variable names a file, and so does the folder Qt
# would fall back to under the (world-writable) temporary folder.
export TMPDIR="$WORK/tmp"
mkdir -m 1777 "$TMPDIR"
rmdir "$XDG_RUNTIME_DIR" && touch "$XDG_RUNTIME_DIR"
touch "$TMPDIR/runtime-$(id -un)"
# Another account's lock in the shared folder, held by a live process.
sleep 600 &
PLANTER=$!
trap 'kill "$PLANTER" 2>/dev/null || true; cleanup' EXIT
printf '%s\nsleep\n%s\n' "$PLANTER" "$(uname -n)" >"$TMPDIR/quillan-$(id -u).lock"

start_game
wait_window "添加新玩家" >/dev/null
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/private-lock-started.png"
run="$XDG_DATA_HOME/kessel3/run"
[ "$(stat -c %a "$run")" = 700 ] || fail "the lock folder $run is not owner-only"
[ -e "$run/quillan-$(id -u).lock" ] || fail "no lock in $run"
[ "$(ls "$TMPDIR" | grep -c quillan)" = 1 ] || fail "the game left files in the shared folder: $(ls "$TMPDIR")"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# Nowhere private: the data folder cannot be made either.
touch "$WORK/blocker"
export XDG_DATA_HOME="$WORK/blocker/data"
start_game
warning=$(wait_window "警告" 20)
[ -n "$SHOTS" ] && import -window root "$SHOTS/private-lock-refused.png"
xdotool windowfocus --sync "$warning"
xdotool key Return
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after its warning"
status=0
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" != 0 ] || fail "the game that could not start ended with status 0"
[ -z "$(ls "$TMPDIR" | grep -v -e "^runtime-" -e "^quillan-$(id -u).lock\$" || true)" ] ||
  fail "the refused start left files in the shared folder: $(ls "$TMPDIR")"

echo "PASSED: the lock stays in a private folder, and a start without one says why and fails"
