#!/usr/bin/env bash
# Time from starting the game to its first window on the screen, in a private
# X server: RUNS first runs (an empty data folder, the first-run dialogs to
# come) and RUNS later starts (a player saved and nobody at the table yet).
# The X server reports each window as it is mapped; the time is taken from
# just before the game is started to that report. Prints the median and the
# slowest of each kind and writes them to the result file. Given several
# builds of the game (each beside its resource files, e.g. a copy of an older
# build/bin/quillan as build/bin/quillan-old), their starts take turns, so
# that a busy machine slows them alike.
#   bench/startup.sh [runs (10)] [result file (docs/startup.txt)] [game...]
# Expects build/bin/quillan (and its resource files beside it) to be built.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-10}
RESULT=${2:-docs/startup.txt}
shift $(($# > 2 ? 2 : $#))
GAMES=("$@")
[ ${#GAMES[@]} -gt 0 ] || GAMES=(build/bin/quillan)
for game in "${GAMES[@]}"; do
  [ -x "$game" ] || { echo "$game is missing: cmake --build build --target quillan" >&2; exit 1; }
done
BIN=$(pwd)/build/bin
SHOTS=""

LOAD=$(cut -d' ' -f1-3 /proc/loadavg)
source tests/e2e/e2e_lib.sh
require_tools Xvfb xdotool xev xprop
export QT_QPA_PLATFORM=xcb
start_xvfb
TEMPLATE="$WORK/prepared"
WATCH_PID=""
trap '[ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null; cleanup' EXIT

# Empty data and configuration folders but for the language, as in the end to
# end scripts; with "prepared", the data folder of a player saved earlier.
fresh_folders() {
  rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  choose_chinese
  if [ "${1:-}" = prepared ]; then cp -a "$TEMPLATE" "$XDG_DATA_HOME"; else mkdir -p "$XDG_DATA_HOME"; fi
}

# Milliseconds from the start of the game to the first window mapped on the
# screen, then the game is ended. Without a window manager the game's windows
# are the root window's children, so xev on the root sees each one mapped.
time_one_start() {
  local events="$WORK/events" line start mapped window
  rm -f "$events"
  mkfifo "$events"
  stdbuf -oL xev -root -event substructure >"$events" &
  WATCH_PID=$!
  exec 5<"$events"
  sleep 0.3                             # until xev listens
  start=$EPOCHREALTIME
  "$1" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  mapped=""
  while IFS= read -r -t 20 line <&5; do
    if [[ $line == MapNotify* ]]; then
      mapped=$EPOCHREALTIME
      IFS= read -r -t 5 line <&5        # "    event 0x..., window 0x..., override NO"
      window=$(sed -n 's/.*window \(0x[0-9a-f]*\).*/\1/p' <<<"$line")
      break
    fi
  done
  exec 5<&-
  kill "$WATCH_PID" 2>/dev/null || true
  wait "$WATCH_PID" 2>/dev/null || true
  WATCH_PID=""
  [ -n "$mapped" ] || fail "no window was mapped within 20 seconds"
  echo "  first window: $(xprop -id "$window" WM_NAME 2>/dev/null | sed 's/^WM_NAME([A-Z_0-9]*) = //')" >&2
  kill -TERM "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'
}

# "median N ms, slowest N ms" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %d ms, slowest %d ms (%d runs)\n", m, v[NR], NR }'
}

# A saved player for the later starts: a first run adds one, sits down and is
# ended by SIGTERM, which keeps the rosters.
prepare_player() {
  fresh_folders
  "${GAMES[0]}" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  first_run_new_game "Bench Player"
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  [ -f "$XDG_DATA_HOME/kessel3/save/save.cfg" ] || fail "the player was not saved"
  cp -a "$XDG_DATA_HOME" "$TEMPLATE"
}

# Each game once to warm the file cache, not counted; then RUNS starts of
# each, by turns. The times go to $WORK/<kind>-<game number>.ms.
measure() {
  local kind=$1 i g
  for g in "${!GAMES[@]}"; do
    : >"$WORK/$kind-$g.ms"
    fresh_folders "$kind"
    time_one_start "${GAMES[$g]}" >/dev/null 2>&1
  done
  for i in $(seq "$RUNS"); do
    for g in "${!GAMES[@]}"; do
      fresh_folders "$kind"
      time_one_start "${GAMES[$g]}" >>"$WORK/$kind-$g.ms"
      echo "  ${GAMES[$g]} $kind run $i: $(tail -n1 "$WORK/$kind-$g.ms") ms" >&2
    done
  done
}

prepare_player
measure first
measure prepared

{
  echo "Start-up of quillan to its first window, bench/startup.sh on $(date -u +%Y-%m-%d)"
  echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1), Xvfb ${XVFB_SCREEN:-1280x1024x24}, no window manager"
  echo "Load average before the runs: $LOAD; build/bin/quillan is of commit $(git rev-parse --short HEAD)"
  for g in "${!GAMES[@]}"; do
    echo "${GAMES[$g]}:"
    echo "  First run (empty data folder): $(summary <"$WORK/first-$g.ms")"
    echo "  Later start (a saved player):  $(summary <"$WORK/prepared-$g.ms")"
  done
} | tee "$RESULT"
