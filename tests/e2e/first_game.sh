#!/usr/bin/env bash
# End to end in a real X server: a first run with an empty data folder adds a
# player, starts 三人挖坑, deals by clicking the pack, closes the window and
# finds the new player in save.cfg.
#   first_game.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="E2E Tester"

for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool imagemagick)"
    exit 77
  fi
done

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$WORK/failure.png" 2>/dev/null && echo "screen at failure: $WORK/failure.png" || true
    [ -n "$SHOTS" ] && cp "$WORK/failure.png" "$SHOTS/" 2>/dev/null || true
  fi
  echo "--- game output ---"
  cat "$WORK/game.log" 2>/dev/null || true
  exit 1
}

# A display of our own, chosen by the server.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"

export XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The window with this exact title, waiting up to $2 seconds.
wait_window() {
  local title=$1 seconds=${2:-20} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no window \"$title\""
}

"$BIN/quillan" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

# First run: the new-game dialog, the chooser and the add dialog open at once.
ADD=$(wait_window "添加新玩家")
sleep 0.5
xdotool windowfocus --sync "$ADD"
xdotool type --delay 40 "$NAME"
xdotool key Return
sleep 0.5

CHOOSER=$(wait_window "选择玩家")
xdotool windowfocus --sync "$CHOOSER"
xdotool key Return
sleep 0.5

# 三人挖坑 in the new-game dialog.
NEWGAME=$(wait_window "新游戏")
xdotool mousemove --window "$NEWGAME" 384 197 click 1
TABLE=$(wait_window "Quillan - $NAME")
sleep 1

# The pack lies in the middle of the table; its top card is a little lower right.
eval "$(xdotool getwindowgeometry --shell "$TABLE")"
xdotool mousemove --window "$TABLE" $((WIDTH / 2 + 6)) $((HEIGHT / 2 + 4)) click 1
sleep 10
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/e2e-dealt.png"
import -window root "$WORK/dealt.png"

# 游戏 > 退出; the deal is running, so the forfeit question comes first.
xdotool windowfocus --sync "$TABLE"
xdotool key alt+n
sleep 0.5
xdotool key x
WARN=$(wait_window "警告" 10)
xdotool windowfocus --sync "$WARN"
xdotool key Return

for _ in $(seq 200); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after closing"
wait "$GAME_PID" || fail "the game ended with an error"
GAME_PID=""

SAVE="$XDG_DATA_HOME/kessel3/save/save.cfg"
[ -f "$SAVE" ] || fail "no $SAVE"
if "$BIN/quillan-cli" roster --data-dir "$XDG_DATA_HOME/kessel3" >"$WORK/roster.json" 2>/dev/null; then
  grep -q "\"nickname\":\"$NAME\"" "$WORK/roster.json" || fail "save.cfg does not hold $NAME: $(cat "$WORK/roster.json")"
  grep -q '"currentHuman":0' "$WORK/roster.json" || fail "save.cfg does not name $NAME as the last human"
else
  SIZE=$(stat -c %s "$SAVE")
  [ "$SIZE" -eq $((29 + 120 * 16)) ] || fail "save.cfg is $SIZE bytes, expected one human and fifteen virtual players"
fi
echo "PASSED: $NAME was created, dealt and saved"
