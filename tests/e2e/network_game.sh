#!/usr/bin/env bash
# End to end in a real X server: 游戏 → 网络对战 opens a table of two deals on a
# quillan-server on loopback; two quillan-cli players sit down with the code
# the window's caption shows, and Ctrl+T (托管) plays the window's seat. Both
# deals end alike for the two programs, the window says the table is over and
# is back at its own table, save.cfg is as it was, and the player's history
# has both deals as his seat saw them.
#   network_game.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Net Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import
SERVER_PID=""
PLAYER_PIDS=""
stop_network() {
  for pid in $PLAYER_PIDS $SERVER_PID; do kill "$pid" 2>/dev/null || true; done
  cleanup
}
trap stop_network EXIT

"$BIN/quillan-server" --port 0 --next-deal-ms 1500 --computer-pause-ms 0 --computer-strength 0 \
  >"$WORK/server.out" 2>"$WORK/server.log" &
SERVER_PID=$!
for _ in $(seq 100); do [ -s "$WORK/server.out" ] && break; sleep 0.1; done
URL=$(python3 -c 'import json,sys; print(json.loads(open(sys.argv[1]).readline())["listening"])' "$WORK/server.out") ||
  fail "the server did not start: $(cat "$WORK/server.log")"
PORT=${URL##*:}

start_xvfb
start_game
first_run_new_game "$NAME"
SAVE="$XDG_DATA_HOME/kessel3/save/save.cfg"
SAVED=$(sha256sum "$SAVE" | cut -d' ' -f1)

# 游戏 → 网络对战: the server, then two deals (server, name, 开一张新牌桌, 游戏, 级别, 局数).
xdotool windowfocus --sync "$TABLE"
xdotool key "$GAME_MENU_KEY"
sleep 0.5
xdotool key w
DIALOG=$(wait_window "网络对战")
sleep 0.5
xdotool windowfocus --sync "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 20 "127.0.0.1:$PORT"
xdotool key Tab Tab Tab Tab Tab
xdotool key ctrl+a
xdotool type "2"
shot "$DIALOG" network-dialog
xdotool key Return

# The caption names the table once the seat is taken.
CODE=""
for _ in $(seq 100); do
  CODE=$(xdotool getwindowname "$TABLE" | sed -n 's/.* - 牌桌 \([A-Z0-9]*\)$/\1/p')
  [ -n "$CODE" ] && break
  sleep 0.1
done
[ -n "$CODE" ] || fail "no table code in the caption: $(xdotool getwindowname "$TABLE")"
shot "$TABLE" network-waiting

for player in 1 2; do
  "$BIN/quillan-cli" join --server "$URL" --code "$CODE" --player "$player" --strength 0 \
    >"$WORK/player$player.out" 2>"$WORK/player$player.log" &
  PLAYER_PIDS="$PLAYER_PIDS $!"
done
xdotool windowfocus --sync "$TABLE"
xdotool key ctrl+t
sleep 6
shot "$TABLE" network-playing

# The table closes after its two deals: the window says so.
OVER=""
for _ in $(seq 600); do
  OVER=$(xdotool search --onlyvisible --name "^网络对战\$" 2>/dev/null | head -n1 || true)
  [ -n "$OVER" ] && break
  sleep 0.5
done
[ -n "$OVER" ] || fail "the networked table did not end"
shot "$OVER" network-over
xdotool windowfocus --sync "$OVER"
xdotool key Return
wait_visibility "Quillan - $NAME" shown
for pid in $PLAYER_PIDS; do wait "$pid" || fail "a quillan-cli player failed: $(cat "$WORK"/player*.log)"; done
PLAYER_PIDS=""

python3 - "$WORK/player1.out" "$WORK/player2.out" <<'PY' || fail "the players tell the deals differently"
import json, sys
def deals(path):
    return {d["deal"]: (d["winner"], d["change"]) for d in map(json.loads, open(path)) if "deal" in d and "event" not in d}
a, b = deals(sys.argv[1]), deals(sys.argv[2])
assert sorted(a) == [1, 2] and a == b, (a, b)
PY
[ "$(sha256sum "$SAVE" | cut -d' ' -f1)" = "$SAVED" ] || fail "save.cfg changed at the networked table"

# The player's own history has both deals from his seat (seat 2 at his table,
# seat 1 at the server's, as the table's creator), and they replay.
DATA="$XDG_DATA_HOME/kessel3"
"$BIN/quillan-cli" history --data-dir "$DATA" >"$WORK/history.json" || fail "quillan-cli history failed"
python3 - "$WORK/history.json" "$WORK/player1.out" "$NAME" <<'PY' || fail "history: $(cat "$WORK/history.json")"
import json, sys
deals = [json.loads(line) for line in open(sys.argv[1])]
told = {d["deal"]: d for d in map(json.loads, open(sys.argv[2])) if "deal" in d and "event" not in d}
assert len(deals) == 2, "%d deals recorded" % len(deals)
net_of_table = {2: 1, 3: 2, 1: 3}
for number, d in enumerate(deals, start=1):
    seats = {s["seat"]: s for s in d["seats"]}
    assert seats[2]["nickname"] == sys.argv[3] and seats[2]["kind"] == "human", seats
    assert not d["forfeited"] and net_of_table[d["winner"]] == told[number]["winner"], (d, told[number])
    for table, net in net_of_table.items():
        assert d["scores"][str(table)] == told[number]["change"][net - 1], (d["scores"], told[number])
    assert sorted(sum((d["hands"][k] for k in "123"), []) + d["bottom"]) == list(range(52)), d
PY
for id in 1 2; do
  "$BIN/quillan-cli" replay --deal "$id" --data-dir "$DATA" | tail -n1 | grep -q '"consistent":true' ||
    fail "networked deal $id does not replay"
done
quit_game
echo "PASSED: the window played two networked deals with two quillan-cli players and kept its own records as they were"
