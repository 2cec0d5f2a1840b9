#!/usr/bin/env bash
# End to end in a real X server: Ctrl+L opens 本局出牌 in a window of its own
# beside the table, which keeps the keyboard (0 still answers the bid); the
# boss key hides the panel with the table and brings both back; Ctrl+L
# closes it again.
#   deal_plays.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Plays Tester"
PANEL="本局出牌"
XVFB_SCREEN=1920x1200x24

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
start_xvfb
start_game
first_run_new_game "$NAME"
# The table of known places (e2e_lib.sh), at the screen's left: room beside it.
xdotool windowmove --sync "$TABLE" 0 0
xdotool windowsize "$TABLE" 808 541
sleep 1

xdotool windowfocus --sync "$TABLE"
xdotool key ctrl+l
wait_visibility "$PANEL" shown
panel=$(wait_window "$PANEL" 1)
[ "$(xdotool getwindowfocus)" = "$TABLE" ] || fail "the panel took the keyboard from the table"

# Beside the table, not over it.
geometry() { xdotool getwindowgeometry --shell "$1" | tr '\n' ' '; }
read -r tx ty tw th < <(eval "$(geometry "$TABLE")"; echo "$X $Y $WIDTH $HEIGHT")
read -r px py pw ph < <(eval "$(geometry "$panel")"; echo "$X $Y $WIDTH $HEIGHT")
[ "$px" -ge $((tx + tw)) ] || fail "the panel (${pw}x${ph}+$px+$py) lies over the table (${tw}x${th}+$tx+$ty)"

# F2 reaches the table with the panel open: the deal comes to the human's bid or play.
xdotool key F2
asked=""
for _ in $(seq 300); do
  if is_button 263 340 || is_hint_up; then asked=1; break; fi
  sleep 0.2
done
[ -n "$asked" ] || fail "F2 did not deal with the panel open"
[ "$(xdotool getwindowfocus)" = "$TABLE" ] || fail "the panel took the keyboard while the deal went on"
sleep 2
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/deal-plays.png"

xdotool key ctrl+F10
wait_visibility "Quillan - $NAME" hidden
wait_visibility "$PANEL" hidden
xdotool key ctrl+F10
wait_visibility "Quillan - $NAME" shown
wait_visibility "$PANEL" shown

xdotool windowfocus --sync "$TABLE"
xdotool key ctrl+l
wait_visibility "$PANEL" hidden
quit_game forfeit
echo "PASSED: 本局出牌 opens beside the table, leaves it the keyboard, hides with the boss key and closes by Ctrl+L"
