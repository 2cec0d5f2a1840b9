#!/usr/bin/env bash
# End to end in a real X server: however the game ends, the player's records
# stay whole and the settings file agrees with the deal history. A player
# added in this run outlives SIGTERM; kill -9 and SIGTERM while 本局得分 is
# open leave quillan-cli roster and quillan-cli history agreeing; a temporary
# file a killed save left is gone after the next start; a lost X connection
# keeps a player added in that run.
#   records_end.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Keeper"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_xvfb
DATA="$XDG_DATA_HOME/kessel3"

# Ended by this signal, and not by an exit of its own.
expect_signal_end() {
  local signal=$1 status=0
  kill "-$signal" "$GAME_PID"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIGNAL $signal ended the game with status $status"
}

# A later start: 新游戏 offers the player last at the table (the chooser
# comes first when there was none); 三人挖坑 is started. Sets TABLE.
returning_new_game() {
  local chooser newgame
  newgame=$(wait_window "$NEW_GAME_TITLE")
  sleep 1
  if is_visible "$CHOOSER_TITLE"; then
    chooser=$(wait_window "$CHOOSER_TITLE")
    xdotool windowfocus --sync "$chooser"
    xdotool key Return
    sleep 0.5
  fi
  xdotool mousemove --window "$newgame" 384 197 click 1
  TABLE=$(wait_window "Quillan - $NAME")
  sleep 1
}

# The human's statistics in save.cfg are those of the recorded deals.
check_agreeing() {
  local deals=$1
  "$BIN/quillan-cli" roster --data-dir "$DATA" >"$WORK/roster.json" || fail "quillan-cli roster failed"
  "$BIN/quillan-cli" history --data-dir "$DATA" >"$WORK/history.json" || fail "quillan-cli history failed"
  python3 - "$WORK/roster.json" "$WORK/history.json" "$NAME" "$deals" <<'PY' || fail "save.cfg and the history disagree"
import json, sys
roster = json.load(open(sys.argv[1]))
deals = [json.loads(line) for line in open(sys.argv[2])]
name, count = sys.argv[3], int(sys.argv[4])
assert roster["status"] == "ok", roster["status"]
humans = [h for h in roster["humanPlayers"] if h["nickname"] == name]
assert len(humans) == 1, "the player is missing"
h = humans[0]
assert len(deals) == count, "%d deals recorded" % len(deals)
won = sum(1 for d in deals if d["scores"]["2"] > 0)
assert (h["deals"], h["wins"], h["losses"]) == (count, won, count - won), h
assert h["totalScore"] == sum(d["scores"]["2"] for d in deals), (h["totalScore"], [d["scores"] for d in deals])
for seat in ("1", "3") if deals else ():
    nick = next(s["nickname"] for s in deals[-1]["seats"] if s["seat"] == int(seat))
    vp = next(v for v in roster["virtualPlayers"] if v["nickname"] == nick)
    mine = [d for d in deals if any(s["nickname"] == nick for s in d["seats"])]
    assert vp["deals"] == len(mine), (nick, vp["deals"], len(mine))
PY
}

# A new player and nothing played yet: SIGTERM keeps him.
start_game
first_run_new_game "$NAME"
expect_signal_end TERM
check_agreeing 0

# A save killed before its rename left its temporary file; the next start
# clears it. Then kill -9 with the result open.
touch "$DATA/save/save.cfg.tmp-Kill01"
start_game
returning_new_game
[ -e "$DATA/save/save.cfg.tmp-Kill01" ] && fail "the leftover temporary file is still there"
auto_deal_to_result
expect_signal_end KILL
check_agreeing 1

# SIGTERM with the result open.
start_game
returning_new_game
auto_deal_to_result
expect_signal_end TERM
check_agreeing 2

# The X server goes away while a player added in that run is choosing.
export XDG_DATA_HOME="$WORK/lost-x"
DATA="$XDG_DATA_HOME/kessel3"
mkdir -p "$XDG_DATA_HOME"
start_game
add=$(wait_window "$ADD_TITLE")
sleep 0.5
xdotool windowfocus --sync "$add"
xdotool type --delay 40 "$NAME"
xdotool key Return
wait_window "$CHOOSER_TITLE" >/dev/null
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
unset DISPLAY
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game outlived its X server"
GAME_PID=""
check_agreeing 0

echo "PASSED: SIGTERM, kill -9 and a lost X server left $NAME's records whole and agreeing with the history"
