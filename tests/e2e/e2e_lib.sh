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
WESTON_PID=""
A11Y_PID=""
BUS_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "$A11Y_PID" ] && kill "$A11Y_PID" 2>/dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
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
  if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "$SHOTS" ]; then
    mkdir -p "$SHOTS"
    (cd "$WORK" && weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png "$SHOTS/failure-wayland.png") || true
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

# A headless Weston of our own (no X server at all), a private session bus
# with the accessibility bus on it, and an empty data folder. Weston runs with
# --debug so that its screenshooter answers any client, and logs the clients'
# requests to $WORK/weston.log.
start_weston() {
  unset DISPLAY
  export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

  exec 4>"$WORK/bus"
  dbus-daemon --session --nofork --nopidfile --print-address=4 >"$WORK/bus.log" 2>&1 &
  BUS_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/bus" ] && break; sleep 0.1; done
  [ -s "$WORK/bus" ] || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y.log" 2>&1 &
  A11Y_PID=$!
  # What a desktop does when a screen reader runs: toolkits then offer their
  # accessibility trees on the bus.
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 && break
    sleep 0.1
  done

  weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --socket=wayland-e2e --no-config --debug --logger-scopes=log,proto --log="$WORK/weston.log" \
    >/dev/null 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] || fail "Weston did not start: $(cat "$WORK/weston.log")"
  export WAYLAND_DISPLAY=wayland-e2e QT_QPA_PLATFORM=wayland
  # Weston's headless back end has no seat, and Qt 6.4's Wayland text-input
  # context dereferences the missing seat when a line edit draws its cursor;
  # the compose input context (Qt's default under X11) needs none.
  export QT_IM_MODULE=compose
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
  wait_game_end
}

# The program must end by itself, without an error, within 20 seconds.
wait_game_end() {
  for _ in $(seq 200); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after closing"
  wait "$GAME_PID" || fail "the game ended with an error"
  GAME_PID=""
}

# The player $1 was saved as the only human, with a finished deal and a
# forfeited one.
check_saved_after_two_deals() {
  local name=$1
  local save="$XDG_DATA_HOME/kessel3/save/save.cfg"
  [ -f "$save" ] || fail "no $save"
  "$BIN/quillan-cli" roster --data-dir "$XDG_DATA_HOME/kessel3" >"$WORK/roster.json" || fail "quillan-cli roster failed"
  python3 - "$WORK/roster.json" "$name" <<'PY' || fail "save.cfg: $(cat "$WORK/roster.json")"
import json, sys
data = json.load(open(sys.argv[1]))
humans = data["humanPlayers"]
assert data["currentHuman"] == 0, "the new player is not the last human"
assert len(humans) == 1 and humans[0]["nickname"] == sys.argv[2], "the new player is missing"
h = humans[0]
# The finished deal and the forfeited one.
assert h["deals"] == 2 and h["wins"] + h["losses"] == 2 and h["losses"] >= 1, h
PY
}
