#!/usr/bin/env bash
# End to end in a real X server: a deal played by clicking is reviewed from
# 游戏 > 复盘上一局 in a window beside the table; the review is kept in the
# history file and quillan-cli review prints the very same text; started
# again in English, the game reads the kept review back. With a screenshot
# folder, the whole screen with the review on it, in both languages and on
# each screen of REVIEW_SCREENS (808x518 1680x1050):
# review-<W>x<H>-zh.png, review-<W>x<H>-en.png.
#   review_game.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Review Tester"
SCREENS=${REVIEW_SCREENS:-808x518 1680x1050}

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_known_table "$NAME"

click 392 231                           # the pack: the deal
play_to_result bid
xdotool windowfocus --sync "$RESULT"
xdotool key Escape                      # 不玩了
wait_visibility "本局得分" hidden

DATA="$XDG_DATA_HOME/kessel3"
kept_reviews() {
  python3 - "$DATA/history.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
try:
    print(db.execute("SELECT count(*) FROM review").fetchone()[0])
except sqlite3.Error:
    print(0)
PY
}

# Opens the review of the last deal ($1: the 游戏 menu's key, $3: the
# replay's title), steps to its first slip and saves the screen as $2.png.
review_last_deal() {
  xdotool windowfocus --sync "$TABLE"
  xdotool key "$1"
  sleep 0.5
  xdotool key v
  REPLAY=$(wait_window "$3" 10)
  for _ in $(seq 600); do [ "$(kept_reviews)" = 1 ] && break; sleep 0.5; done
  [ "$(kept_reviews)" = 1 ] || fail "the review was not kept"
  sleep 1
  # Over the whole screen, so that the picture shows how the strip fits each size.
  xdotool windowmove "$REPLAY" 0 0 windowsize "$REPLAY" 100% 100%
  sleep 1
  xdotool windowfocus --sync "$REPLAY"
  xdotool key Next                      # PgDown: the first slip, if the deal has one
  sleep 1
  if [ -n "$SHOTS" ]; then
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/$2.png" 2>/dev/null || true
  fi
  xdotool key Escape
  wait_visibility "$3" hidden
}
review_last_deal alt+n review-1280x1024-zh "牌局回放"

# 牌局记录 shows the deal's marks, 统计 its chance lost: $1 the 游戏 menu's
# key, then each window's key, title and picture.
look_at_records() {
  local menu=$1 window key title picture; shift
  for window in "$@"; do
    IFS='|' read -r key title picture <<<"$window"
    xdotool windowfocus --sync "$TABLE"
    xdotool key "$menu"
    sleep 0.5
    xdotool key "$key"
    DIALOG=$(wait_window "$title" 10)
    sleep 1.5
    shot "$DIALOG" "$picture"
    xdotool windowfocus --sync "$DIALOG"
    xdotool key Escape
    wait_visibility "$title" hidden
  done
}
look_at_records alt+n "h|牌局记录|review-records" "t|统计|review-statistics"

# quillan-cli reads the kept review back: the same marks, to the byte.
"$BIN/quillan-cli" review --deal 1 --data-dir "$DATA" >"$WORK/review.jsonl" || fail "quillan-cli review failed"
python3 - "$DATA/history.sqlite" "$WORK/review.jsonl" <<'PY' || fail "quillan-cli review differs from the kept review"
import json, sqlite3, sys
kept = sqlite3.connect(sys.argv[1]).execute("SELECT lines FROM review WHERE deal_id = 1").fetchone()[0]
printed = open(sys.argv[2], encoding="utf-8").read()
assert printed == kept, (printed, kept)
summary = json.loads(printed.splitlines()[-1])
assert summary["deal"] == 1 and summary["decisions"] == len(printed.splitlines()) - 1, summary
PY
quit_game

# The game again on a screen of each size, in each language: the kept review is read back.
restart_xvfb() {
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  open_display "$1x24"
}
[ -n "$SHOTS" ] || SCREENS=""
for screen in 1280x1024 $SCREENS; do
  for lang in en zh; do
    [ "$screen" = 1280x1024 ] && [ "$lang" = zh ] && continue
    restart_xvfb "$screen"
    printf '[language]\nname=%s\n' "$lang" >"$XDG_CONFIG_HOME/kessel3/quillan.conf"
    start_game
    if [ "$lang" = en ]; then newgame=$(wait_window "New Game"); else newgame=$(wait_window "新游戏"); fi
    sleep 0.5
    xdotool mousemove --window "$newgame" 384 197 click 1   # 三人挖坑
    TABLE=$(wait_window "Quillan - $NAME" 20)
    sleep 1
    if [ "$lang" = en ]; then
      review_last_deal alt+g "review-$screen-en" "Deal Replay"
      [ "$screen" = 1280x1024 ] &&
        look_at_records alt+g "h|Deal History|review-records-en" "t|Statistics|review-statistics-en"
      GAME_MENU_KEY=alt+g quit_game
    else
      review_last_deal alt+n "review-$screen-zh" "牌局回放"
      quit_game
    fi
    [ "$(kept_reviews)" = 1 ] || fail "the review was made again"
  done
done
echo "PASSED: the last deal reviewed beside the table, kept, and read back by quillan-cli and in English"
