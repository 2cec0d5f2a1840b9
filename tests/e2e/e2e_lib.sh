# Shared set-up of the end-to-end scripts: sourced, never run.
# Expects BIN (the folder of the built binaries) and SHOTS (a screenshot
# folder or empty) to be set by the script that sources it.

# Skip (exit 77) when one of the named tools is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool imagemagick)"
      exit 77
    fi
  done
}

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# To stderr, so that it shows also from inside $( ).
fail() {
  exec >&2
  echo "FAILED: $*"
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$WORK/failure.png" 2>/dev/null && echo "screen at failure: $WORK/failure.png" || true
    [ -n "$SHOTS" ] && cp "$WORK/failure.png" "$SHOTS/" 2>/dev/null || true
  fi
  echo "--- game output ---"
  cat "$WORK/game.log" 2>/dev/null || true
  exit 1
}

# A display of our own, chosen by the server, and an empty data folder.
start_xvfb() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"

  export XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run" XDG_CONFIG_HOME="$WORK/config"
  mkdir -p "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The window with this exact title, waiting up to $2 seconds.
wait_window() {
  local title=$1 seconds=${2:-20} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no window \"$title\""
}

# Whether a window with this exact title is mapped now.
is_visible() {
  [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)" ]
}

# Until a window with this exact title is mapped ("shown") or not ("hidden"),
# waiting up to 10 seconds.
wait_visibility() {
  local title=$1 state=$2
  for _ in $(seq 100); do
    if is_visible "$title"; then [ "$state" = shown ] && return 0
    else [ "$state" = hidden ] && return 0; fi
    sleep 0.1
  done
  fail "\"$title\" was not $state"
}

start_game() {
  "$BIN/quillan" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# First run: the new-game dialog, the chooser and the add dialog open at
# once; add player $1, choose him and start 三人挖坑. Sets TABLE.
first_run_new_game() {
  local name=$1 add chooser newgame
  add=$(wait_window "添加新玩家")
  sleep 0.5
  xdotool windowfocus --sync "$add"
  xdotool type --delay 40 "$name"
  xdotool key Return
  sleep 0.5

  chooser=$(wait_window "选择玩家")
  xdotool windowfocus --sync "$chooser"
  xdotool key Return
  sleep 0.5

  newgame=$(wait_window "新游戏")
  xdotool mousemove --window "$newgame" 384 197 click 1
  TABLE=$(wait_window "Quillan - $name")
  sleep 1
}

# 游戏 > 退出, answering the forfeit question when a deal is running; then
# the program must end without an error.
quit_game() {
  local warn
  xdotool windowfocus --sync "$TABLE"
  xdotool key alt+n
  sleep 0.5
  xdotool key x
  if [ "${1:-}" = forfeit ]; then
    warn=$(wait_window "警告" 10)
    xdotool windowfocus --sync "$warn"
    xdotool key Return
  fi
  for _ in $(seq 200); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after closing"
  wait "$GAME_PID" || fail "the game ended with an error"
  GAME_PID=""
}
