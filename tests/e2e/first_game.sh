#!/usr/bin/env bash
# End to end in a real X server: a first run with an empty data folder adds a
# player, starts 三人挖坑, deals by clicking the pack, plays the deal to its
# result by clicking (bid buttons, hint, play, pass), asks for another deal,
# closes the window (forfeiting that one) and finds the new player with both
# deals in save.cfg.
#   first_game.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="E2E Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
# A known client size gives known places: the pack, the bid row and the play row.
start_known_table "$NAME"

click 392 231
sleep 8
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/e2e-dealt.png"

play_to_result
[ -n "$SHOTS" ] && import -window root "$SHOTS/e2e-result.png"
xdotool windowfocus --sync "$RESULT"
xdotool key Return                      # 再玩一局
sleep 6

# 游戏 > 退出; the deal is running, so the forfeit question comes first.
quit_game forfeit

check_saved_after_two_deals "$NAME"
echo "PASSED: $NAME was created, played a deal to its result, forfeited the next and was saved"
