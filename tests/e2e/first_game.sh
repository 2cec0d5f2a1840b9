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
start_xvfb
start_game
first_run_new_game "$NAME"

# A known client size (808 x 518 below the 23-pixel menu bar) gives known
# places: the pack, the bid row and the play row.
xdotool windowsize "$TABLE" 808 541
sleep 1
MENU=23
pixel() { import -window "$TABLE" -crop "1x1+$1+$(($2 + MENU))" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o 'srgb([0-9,]*)' || true; }
# A picture button's face, not the green table.
is_button() { local rgb; rgb=$(pixel "$1" "$2" | tr -dc '0-9,'); [ -n "$rgb" ] || return 1
  IFS=, read -r r g b <<<"$rgb"; [ "$r" -gt 150 ] && [ "$g" -gt 150 ]; }
click() { xdotool mousemove --window "$TABLE" "$1" $(($2 + MENU)) click 1; }

click 392 231
sleep 8
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/e2e-dealt.png"

# Play until the deal's result shows: 不叫 when asked to bid; on the human's
# turn the hint, then 出牌 when it raised a play, else 不出.
RESULT=""
for _ in $(seq 600); do
  RESULT=$(xdotool search --name "^本局得分\$" 2>/dev/null | head -n1 || true)
  [ -n "$RESULT" ] && break
  if is_button 263 340; then            # the bid row (不叫)
    click 293 349
  elif is_button 455 340; then          # the play row (提示)
    click 485 349
    sleep 0.8
    if is_button 455 340; then
      rgb=$(pixel 376 340 | tr -dc '0-9,')
      if [ "$rgb" = "233,233,233" ]; then click 327 349; else click 406 349; fi
    fi
  fi
  sleep 0.5
done
[ -n "$RESULT" ] || fail "the deal did not reach its result"
[ -n "$SHOTS" ] && import -window root "$SHOTS/e2e-result.png"
xdotool windowfocus --sync "$RESULT"
xdotool key Return                      # 再玩一局
sleep 6

# 游戏 > 退出; the deal is running, so the forfeit question comes first.
quit_game forfeit

check_saved_after_two_deals "$NAME"
echo "PASSED: $NAME was created, played a deal to its result, forfeited the next and was saved"
