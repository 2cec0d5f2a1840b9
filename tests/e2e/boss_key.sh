#!/usr/bin/env bash
# End to end in a real X server: with the options dialog open over a new
# game, the default boss key (Ctrl+F10) hides the table and the dialog, and
# pressing it again, or starting the game a second time, brings both back
# with the dialog still open.
#   boss_key.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Boss Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
start_xvfb
start_game
first_run_new_game "$NAME"

# The table and the options dialog both "shown" or both "hidden".
both() {
  wait_visibility "Quillan - $NAME" "$1"
  wait_visibility "选项" "$1"
}

# 设置 > 选项
xdotool windowfocus --sync "$TABLE"
xdotool key alt+s
sleep 0.5
xdotool key o
OPTIONS=$(wait_window "选项" 10)
wait_visibility "选项" shown
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/boss-before.png"

xdotool key ctrl+F10
both hidden
[ -n "$SHOTS" ] && import -window root "$SHOTS/boss-hidden.png"

xdotool key ctrl+F10
both shown
# The same dialog, not a new one: hiding did not cancel it.
[ "$(wait_window "选项" 1)" = "$OPTIONS" ] || fail "the options dialog is not the one that was open"
[ -n "$SHOTS" ] && import -window root "$SHOTS/boss-restored.png"

# Hidden again, a second start of the game brings back the table and the
# dialog, and the boss key then hides and shows both as before.
xdotool key ctrl+F10
both hidden
timeout 20 "$BIN/quillan" >"$WORK/second.log" 2>&1 || fail "the second start ended with status $?"
both shown
[ "$(wait_window "选项" 1)" = "$OPTIONS" ] || fail "the second start did not bring back the open options dialog"
[ -n "$SHOTS" ] && import -window root "$SHOTS/boss-second-start.png"
xdotool key ctrl+F10
both hidden
xdotool key ctrl+F10
both shown

# The dialog still answers: Escape cancels it, then the game closes.
xdotool windowfocus --sync "$OPTIONS"
xdotool key Escape
wait_visibility "选项" hidden
quit_game

echo "PASSED: the boss key hid the table and the options dialog; the key and a second start brought both back"
