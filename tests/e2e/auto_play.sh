#!/usr/bin/env bash
# End to end in a real X server: after the first-run set-up, F2 deals and
# Ctrl+T (托管) lets the computer players play the human's seat; with no
# further input the deal reaches 本局得分, which then waits for the player.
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
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && sleep 3 && import -window "$TABLE" "$SHOTS/auto-play.png"
wait_result 240
[ -n "$SHOTS" ] && import -window root "$SHOTS/auto-play-result.png"

# The result waits for the player.
sleep 3
is_visible "本局得分" || fail "the result closed by itself"

xdotool windowfocus --sync "$RESULT"
xdotool key Escape                      # 不玩了
wait_visibility "本局得分" hidden
quit_game
echo "PASSED: F2 and Ctrl+T played the deal to its result"
