#!/usr/bin/env bash
# End to end in a real X server: after the first-run set-up, F2 deals and
# Ctrl+T (托管) lets the computer players play the human's seat; with no
# further input the deal reaches 本局得分, which then waits for the player.
# Hidden by the boss key (Ctrl+F10) for longer than the deal would take, the
# game waits and shows no window; shown again, it plays on to the result.
#   auto_play.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Auto Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
start_xvfb
start_game
first_run_new_game "$NAME"

xdotool windowfocus --sync "$TABLE"
xdotool key F2
sleep 0.5
xdotool key ctrl+t
sleep 3
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window "$TABLE" "$SHOTS/auto-play.png"

xdotool key ctrl+F10
wait_visibility "Quillan - $NAME" hidden
for _ in $(seq 60); do
  shown=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true)
  [ -z "$shown" ] || fail "a window of the hidden game showed: $(for w in $shown; do xdotool getwindowname "$w"; done)"
  sleep 0.5
done
xdotool key ctrl+F10
wait_visibility "Quillan - $NAME" shown
wait_result 240
[ -n "$SHOTS" ] && import -window root "$SHOTS/auto-play-result.png"

# The result waits for the player.
sleep 3
is_visible "本局得分" || fail "the result closed by itself"

xdotool windowfocus --sync "$RESULT"
xdotool key Escape                      # 不玩了
wait_visibility "本局得分" hidden
quit_game
echo "PASSED: F2 and Ctrl+T played the deal to its result, which waited while the boss key hid the game"
