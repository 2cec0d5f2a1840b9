#!/usr/bin/env bash
# End to end in a real X server: deals played to their result by clicking
# appear in quillan-cli history, read while the game still runs, and replay
# consistent; 游戏 > 牌局记录 lists them, opens the replay (Right steps on,
# Escape leaves) and 游戏 > 统计 shows the charts. Nothing is added to the
# history by looking at it.
#   history_game.sh <bin dir> [screenshot dir]
#   HISTORY_DEALS=n plays n deals (1); the human bids 1 when he may.
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="History Tester"
DEALS=${HISTORY_DEALS:-1}

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_known_table "$NAME"

click 392 231                           # the pack: the first deal
for n in $(seq "$DEALS"); do
  play_to_result bid
  xdotool windowfocus --sync "$RESULT"
  if [ "$n" -lt "$DEALS" ]; then xdotool key Return; else xdotool key Escape; fi   # 再玩一局 / 不玩了
  wait_visibility "本局得分" hidden
done

DATA="$XDG_DATA_HOME/kessel3"
check_history() {
  "$BIN/quillan-cli" history --data-dir "$DATA" >"$WORK/history.json" || fail "quillan-cli history failed"
  python3 - "$WORK/history.json" "$NAME" "$DEALS" <<'PY' || fail "history: $(cat "$WORK/history.json")"
import json, sys
deals = [json.loads(line) for line in open(sys.argv[1])]
assert len(deals) == int(sys.argv[3]), "%d deals recorded" % len(deals)
for d in deals:
    seats = {s["seat"]: s for s in d["seats"]}
    assert seats[2]["nickname"] == sys.argv[2] and seats[2]["kind"] == "human", seats
    assert seats[1]["kind"] == seats[3]["kind"] == "virtual", seats
    assert not d["forfeited"] and d["winner"] in (1, 2, 3), d
    assert sum(d["scores"].values()) == 0, d["scores"]
    assert len(d["hands"]["1"]) == 16 and len(d["bottom"]) == 4, d
    # The clicks bid 1 at most.
    assert all(b["bid"] in (0, 1) for b in d["bids"] if b["seat"] == 2), d["bids"]
PY
  for id in $(seq "$DEALS"); do
    "$BIN/quillan-cli" replay --deal "$id" --data-dir "$DATA" >"$WORK/replay.json" || fail "deal $id: $(tail -n1 "$WORK/replay.json")"
    [ "$(tail -n1 "$WORK/replay.json")" = '{"consistent":true,"reason":""}' ] || fail "deal $id: $(tail -n1 "$WORK/replay.json")"
  done
}
check_history                           # while the game has the file open

# 游戏 > 牌局记录, the replay of the newest deal, 游戏 > 统计.
xdotool windowfocus --sync "$TABLE"
xdotool key alt+n
sleep 0.5
xdotool key h
RECORDS=$(wait_window "牌局记录" 10)
sleep 1
shot "$RECORDS" history-records
xdotool windowfocus --sync "$RECORDS"
xdotool key alt+r                       # 回放
REPLAY=$(wait_window "牌局回放" 10)
sleep 1
xdotool windowfocus --sync "$REPLAY"
for _ in $(seq 8); do xdotool key Right; sleep 0.2; done
sleep 0.5
shot "$REPLAY" history-replay
xdotool key Escape
wait_visibility "牌局回放" hidden
xdotool windowfocus --sync "$RECORDS"
xdotool key Escape
wait_visibility "牌局记录" hidden

xdotool windowfocus --sync "$TABLE"
xdotool key alt+n
sleep 0.5
xdotool key t
STATS=$(wait_window "统计" 10)
sleep 1.5
shot "$STATS" history-statistics
xdotool windowfocus --sync "$STATS"
xdotool key Escape
wait_visibility "统计" hidden

quit_game
check_history                           # looking added nothing
[ "$(cd "$DATA" && ls -d history.sqlite*)" = "history.sqlite" ] || fail "files beside the history: $(ls "$DATA")"
[ "$(stat -c %a "$DATA/history.sqlite")" = 600 ] || fail "the history file is not owner-only"
echo "PASSED: $DEALS deal(s) of $NAME were recorded, listed, replayed consistent and charted"
