#!/usr/bin/env bash
# End to end in a real X server, about the language: the game speaks Chinese
# for a Chinese locale and English for any other, unless the player chose one
# in 设置 > 语言, which the preferences file keeps for the next start. A first
# run in English goes through the first-run dialogs, deals, opens every menu
# and the dialogs behind them (a deal given up, in the deal history, its
# replay and the statistics), and chooses 中文 for the next start; with a
# screenshot folder each of them is saved there as english-*.png.
#   english.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Ann"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import xprop
start_xvfb
CONF="$XDG_CONFIG_HOME/kessel3/quillan.conf"
rm -f "$CONF"

# Whether a window's UTF-8 name is $1: with a locale the machine lacks, Qt
# cannot give the plain name (which xdotool matches) Chinese characters.
has_window_named() {
  local w
  for w in $(xdotool search --name '.' 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ] && return 0
  done
  return 1
}

# The first window of a first run tells the language.
expect_first_window() {
  local lang=$1 title=$2
  GAME_LANG=$lang start_game
  for _ in $(seq 200); do has_window_named "$title" && break; sleep 0.1; done
  has_window_named "$title" || fail "LANG=$lang: no window \"$title\""
  kill_game
}
for case in "en_US.UTF-8|Add New Player" "zh_CN.UTF-8|添加新玩家" "zh_TW.UTF-8|添加新玩家" \
            "de_DE.UTF-8|Add New Player" "C|Add New Player"; do
  expect_first_window "${case%%|*}" "${case#*|}"
done
# The player's choice wins over the locale.
mkdir -p "$(dirname "$CONF")"
printf '[language]\nname=en\n' >"$CONF"
expect_first_window zh_CN.UTF-8 "Add New Player"
printf '[language]\nname=zh\n' >"$CONF"
expect_first_window en_US.UTF-8 "添加新玩家"
rm -f "$CONF"

# A first run in English.
GAME_LANG=en_US.UTF-8
ADD_TITLE="Add New Player" CHOOSER_TITLE="Choose Player" NEW_GAME_TITLE="New Game"
GAME_MENU_KEY=alt+g WARNING_TITLE=Warning
start_game
first_run_new_game "$NAME" english
xdotool windowsize "$TABLE" 808 541
sleep 1
shot "$TABLE" english-table
xdotool mousemove --window "$TABLE" 392 254 click 1   # the pack: deal
sleep 8
shot "$TABLE" english-table-bidding

# Each menu open over the table: the table's window with the menu on it.
menu_shot() {
  local name=$1; shift
  xdotool windowfocus --sync "$TABLE"
  xdotool key "$@"
  sleep 0.6
  if [ -n "$SHOTS" ]; then
    eval "$(xdotool getwindowgeometry --shell "$TABLE")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOTS/$name.png" 2>/dev/null || true
  fi
  xdotool key Escape Escape Escape
  sleep 0.3
}
menu_shot english-menu-game alt+g
menu_shot english-menu-settings alt+s
menu_shot english-menu-language alt+s l
menu_shot english-menu-help alt+h

# Keys to a dialog that may close on them.
press() {
  xdotool windowfocus --sync "$1"
  xdotool key "$2"
}

# The dialogs behind the menus.
open_dialog() {
  local title=$1; shift
  xdotool windowfocus --sync "$TABLE"
  xdotool key "$@"
  DIALOG=$(wait_window "$title" 10)
  sleep 0.5
}
open_dialog Options alt+s o
shot "$DIALOG" english-options
press "$DIALOG" Escape
sleep 0.5
open_dialog "Virtual Players" alt+s v
shot "$DIALOG" english-virtual-players
press "$DIALOG" Escape
sleep 0.5
open_dialog "About Quillan" alt+h a
shot "$DIALOG" english-about
xdotool mousemove --window "$DIALOG" 200 20 click 1
sleep 0.5

# A deal given up for the next one is in Game > Deal History; its replay and
# Game > Statistics.
xdotool windowfocus --sync "$TABLE"
xdotool key alt+g s
WARN=$(wait_window "$WARNING_TITLE" 10)
press "$WARN" Return
sleep 8
open_dialog "Deal History" alt+g h
shot "$DIALOG" english-history-records
press "$DIALOG" alt+r
REPLAY=$(wait_window "Deal Replay" 10)
sleep 0.5
for _ in 1 2; do press "$REPLAY" Right; sleep 0.3; done
shot "$REPLAY" english-history-replay
press "$REPLAY" Escape
wait_visibility "Deal Replay" hidden
press "$DIALOG" Escape
wait_visibility "Deal History" hidden
open_dialog Statistics alt+g t
sleep 1
shot "$DIALOG" english-statistics
press "$DIALOG" Escape
wait_visibility Statistics hidden

# 设置 > 语言 > 中文: kept for the next start, and the player is told so.
open_dialog Message alt+s l c
shot "$DIALOG" english-language-message
press "$DIALOG" Return
grep -q '^name=zh$' "$CONF" || fail "the choice of Chinese is not in $CONF: $(cat "$CONF" 2>/dev/null)"

quit_game forfeit

# The next start speaks Chinese, though the locale is English.
expect_first_window en_US.UTF-8 "新游戏"
echo "PASSED: the language follows the locale and the player's choice; the first run in English went through"
