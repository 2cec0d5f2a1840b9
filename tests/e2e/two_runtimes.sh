#!/usr/bin/env bash
# End to end in a real X server: one game per data folder, whatever runtime
# folder a start sees (another login, a terminal with its own XDG_RUNTIME_DIR).
# A second start from another runtime folder brings the first game forward
# and ends without playing; when it cannot reach the first game it says why.
# The first game's deal and statistics are all kept.
#   two_runtimes.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="First Game"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_xvfb
DATA="$XDG_DATA_HOME/kessel3"
FIRST_RUN=$XDG_RUNTIME_DIR
OTHER=""
trap '[ -n "$OTHER" ] && kill "$OTHER" 2>/dev/null; cleanup' EXIT

# The first game plays a deal to its result under 托管 and stops there.
start_game
first_run_new_game "$NAME"
auto_deal_to_result
xdotool windowfocus --sync "$RESULT"
xdotool key Escape                      # 不玩了
wait_visibility "本局得分" hidden

# Another start on the same data folder, from its own runtime folder: the
# first game answers it, and it ends within the moment it waits.
other_start() {
  mkdir -m 700 "$WORK/$1"
  XDG_RUNTIME_DIR="$WORK/$1" "$BIN/quillan" >"$WORK/$1.log" 2>&1 &
  OTHER=$!
}
other_start run-2
for _ in $(seq 100); do kill -0 "$OTHER" 2>/dev/null || break; sleep 0.1; done
kill -0 "$OTHER" 2>/dev/null && fail "a second game runs on the same data folder: $(cat "$WORK/run-2.log")"
wait "$OTHER" || fail "the second start ended with an error: $(cat "$WORK/run-2.log")"
OTHER=""

# With the first game's socket gone it cannot be reached: the start says why.
rm "$FIRST_RUN/quillan-$(id -u)"
other_start run-3
for _ in $(seq 100); do
  warning=$(xdotool search --onlyvisible --pid "$OTHER" --name "^警告\$" 2>/dev/null | head -n1 || true)
  [ -n "$warning" ] && break
  sleep 0.1
done
[ -n "$warning" ] || fail "the start that could not reach the first game said nothing"
shot "$warning" two-runtimes-refused
xdotool windowfocus --sync "$warning"
xdotool key Return
for _ in $(seq 50); do kill -0 "$OTHER" 2>/dev/null || break; sleep 0.1; done
kill -0 "$OTHER" 2>/dev/null && fail "the refused start did not end"
OTHER=""
is_visible "Quillan - $NAME" || fail "the first game is gone"

quit_game
"$BIN/quillan-cli" roster --data-dir "$DATA" >"$WORK/roster.json" || fail "quillan-cli roster failed"
"$BIN/quillan-cli" history --data-dir "$DATA" >"$WORK/history.json" || fail "quillan-cli history failed"
python3 - "$WORK/roster.json" "$WORK/history.json" "$NAME" <<'PY' || fail "the first game's records: $(cat "$WORK/roster.json")"
import json, sys
roster = json.load(open(sys.argv[1]))
deals = [json.loads(line) for line in open(sys.argv[2])]
humans = roster["humanPlayers"]
assert [h["nickname"] for h in humans] == [sys.argv[3]], humans
assert len(deals) == 1 and humans[0]["deals"] == 1, (len(deals), humans[0])
assert humans[0]["totalScore"] == deals[0]["scores"]["2"], (humans[0], deals[0]["scores"])
PY
echo "PASSED: starts from other runtime folders never played on $NAME's data folder, whose records are whole"
