#!/usr/bin/env bash
# End to end in a real X server: a whole deal played by key presses alone.
# F2 deals; 0 passes the bid; H raises the hint's play (or passes when there
# is none) and Enter plays it; Backspace passes what the hint left lowered.
#   keyboard_deal.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Key Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
start_xvfb
start_game
first_run_new_game "$NAME"

xdotool windowfocus --sync "$TABLE"
xdotool key F2
sleep 6
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window "$TABLE" "$SHOTS/keys-dealt.png"

# Keys that do nothing where their button is hidden or greyed.
human_keys() {
  xdotool key 0
  sleep 0.15
  xdotool key h
  sleep 0.15
  # Enter only between the looks for the result, so it never answers it.
  is_visible "本局得分" && return 0
  xdotool key Return
  sleep 0.15
  xdotool key BackSpace
}
wait_result 300 human_keys
[ -n "$SHOTS" ] && import -window root "$SHOTS/keys-result.png"

xdotool windowfocus --sync "$RESULT"
xdotool key Escape                      # 不玩了
wait_visibility "本局得分" hidden
quit_game
echo "PASSED: a whole deal was played by keys alone"
