#!/usr/bin/env bash
# End to end in a real X server: a deal stopped with kill -9 midway is on
# disk (owner-only); the next start shows it as it stood without asking
# anything, the human plays it to its result, and the history holds it whole
# (begun before the kill, replaying consistent). The next deal is killed too
# and its file damaged: the next start tells the player that it counts as a
# forfeit, and quillan-cli roster shows it counted.
#   resume_deal.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Resume Tester"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_known_table "$NAME"
DATA="$XDG_DATA_HOME/kessel3"
KEPT="$DATA/save/deal-in-progress.dat"

# Until the human is asked to bid or to play.
wait_human_turn() {
  for _ in $(seq 120); do
    if is_button 263 340 || is_hint_up; then return 0; fi
    sleep 0.5
  done
  fail "the human never got a turn"
}
kill_hard() {
  kill -9 "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}
# The human's statistics as quillan-cli roster reads them: "deals losses totalScore".
human_figures() {
  "$BIN/quillan-cli" roster --data-dir "$DATA" >"$WORK/roster.json" || fail "quillan-cli roster failed"
  python3 -c 'import json, sys
h = json.load(open(sys.argv[1]))["humanPlayers"][0]
print(h["deals"], h["losses"], h["totalScore"])' "$WORK/roster.json"
}

PLAY_BID=""                             # no bid when asked
click 392 231                           # the pack: the first deal
wait_human_turn
human_acts
sleep 1
wait_human_turn
[ -f "$KEPT" ] || fail "the deal in progress is not on disk"
[ "$(stat -c %a "$KEPT")" = 600 ] || fail "the deal in progress is not owner-only"
shot "$TABLE" resume-before-kill
kill_hard
sleep 1.1                               # a second later than anything of the first run
RESTART=$(date -u +%Y-%m-%dT%H:%M:%SZ)

start_game
TABLE=$(wait_window "Quillan - $NAME")  # seated at once: no new-game dialog
is_visible "$NEW_GAME_TITLE" && fail "the new-game dialog opened instead of the deal"
xdotool windowsize "$TABLE" 808 541
sleep 1
wait_human_turn
shot "$TABLE" resume-after-start
play_to_result
xdotool windowfocus --sync "$RESULT"
xdotool key Return                      # 再玩一局: the next deal
wait_visibility "本局得分" hidden

"$BIN/quillan-cli" history --data-dir "$DATA" >"$WORK/history.json" || fail "quillan-cli history failed"
python3 - "$WORK/history.json" "$RESTART" <<'PY' || fail "history: $(cat "$WORK/history.json")"
import json, sys
deals = [json.loads(line) for line in open(sys.argv[1])]
assert len(deals) == 1, "%d deals recorded" % len(deals)
d = deals[0]
assert not d["forfeited"] and d["winner"] in (1, 2, 3), d
assert d["started"] < sys.argv[2] <= d["ended"], "not the deal begun before the kill: %s" % d
PY
"$BIN/quillan-cli" replay --deal 1 --data-dir "$DATA" >"$WORK/replay.json" || fail "replay: $(tail -n1 "$WORK/replay.json")"

# The next deal is stopped too, and its file damaged in the middle.
wait_human_turn
[ -f "$KEPT" ] || fail "the next deal is not on disk"
read -r DEALS LOSSES SCORE <<<"$(human_figures)"
[ "$DEALS" = 1 ] || fail "the resumed deal was not counted once: $DEALS deals"
kill_hard
SIZE=$(stat -c %s "$KEPT")
printf 'XXXX' | dd of="$KEPT" bs=1 seek=$((SIZE / 2)) conv=notrunc status=none

start_game
WARN=$(wait_window "$WARNING_TITLE")
sleep 0.5
shot "$WARN" resume-forfeit-told
xdotool windowfocus --sync "$WARN"
xdotool key Return
NEWGAME=$(wait_window "$NEW_GAME_TITLE")
xdotool mousemove --window "$NEWGAME" 384 197 click 1
TABLE=$(wait_window "Quillan - $NAME")
sleep 1
quit_game

read -r DEALS2 LOSSES2 SCORE2 <<<"$(human_figures)"
[ "$DEALS2" = $((DEALS + 1)) ] && [ "$LOSSES2" = $((LOSSES + 1)) ] && [ "$SCORE2" = $((SCORE - 6)) ] ||
  fail "the damaged deal was not counted as a forfeit: $DEALS $LOSSES $SCORE -> $DEALS2 $LOSSES2 $SCORE2"
[ -f "$KEPT" ] && fail "the damaged deal is still there to be counted again"
ls "$KEPT".damaged-* >/dev/null 2>&1 || fail "the damaged file was not kept aside"
echo "PASSED: a killed deal went on where it stood; a damaged one counted as a forfeit"
