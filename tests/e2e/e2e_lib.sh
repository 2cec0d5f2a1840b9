# Shared set-up of the end-to-end scripts: sourced, never run.
# Expects BIN (the folder of the built binaries) and SHOTS (a screenshot
# folder or empty) to be set by the script that sources it.
#
# The game speaks Chinese here whatever the caller's locale: start_xvfb and
# start_weston write that choice into the preferences file. A script may
# remove it and start the game with LANG=$GAME_LANG instead of the caller's
# locale.
GAME_LANG=${GAME_LANG:-}

choose_chinese() {
  mkdir -p "$XDG_CONFIG_HOME/kessel3"
  printf '[language]\nname=zh\n' >"$XDG_CONFIG_HOME/kessel3/quillan.conf"
}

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

# An X server of our own with a screen of the given size, on the display it
# chooses.
open_display() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

# A display of our own, and empty data and configuration folders.
start_xvfb() {
  open_display "${XVFB_SCREEN:-1280x1024x24}"

  export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  choose_chinese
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
  choose_chinese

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
  if [ -n "$GAME_LANG" ]; then
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$GAME_LANG" "$BIN/quillan" >"$WORK/game.log" 2>&1 &
  else
    "$BIN/quillan" >"$WORK/game.log" 2>&1 &
  fi
  GAME_PID=$!
}

# Ends the game at once (no saving asked for).
kill_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# The first-run dialogs' titles, in the game's language.
ADD_TITLE=${ADD_TITLE:-添加新玩家}
CHOOSER_TITLE=${CHOOSER_TITLE:-选择玩家}
NEW_GAME_TITLE=${NEW_GAME_TITLE:-新游戏}

# Saves window $1 as $SHOTS/$2.png when screenshots are asked for.
shot() {
  [ -n "$SHOTS" ] || return 0
  mkdir -p "$SHOTS"
  import -window "$1" "$SHOTS/$2.png" 2>/dev/null || true
}

# First run: the new-game dialog, the chooser and the add dialog open at
# once; add player $1, choose him and start 三人挖坑. Sets TABLE. With $2,
# screenshots of the dialogs are saved as $2-<dialog>.png.
first_run_new_game() {
  local name=$1 prefix=${2:-} add chooser newgame
  add=$(wait_window "$ADD_TITLE")
  sleep 0.5
  xdotool windowfocus --sync "$add"
  xdotool type --delay 40 "$name"
  [ -n "$prefix" ] && shot "$add" "$prefix-add-player"
  xdotool key Return
  sleep 0.5

  chooser=$(wait_window "$CHOOSER_TITLE")
  [ -n "$prefix" ] && shot "$chooser" "$prefix-choose-player"
  xdotool windowfocus --sync "$chooser"
  xdotool key Return
  sleep 0.5

  newgame=$(wait_window "$NEW_GAME_TITLE")
  [ -n "$prefix" ] && sleep 0.3 && shot "$newgame" "$prefix-new-game"
  xdotool mousemove --window "$newgame" 384 197 click 1
  TABLE=$(wait_window "Quillan - $name")
  sleep 1
}

# The keys and title 退出 needs, in the game's language.
GAME_MENU_KEY=${GAME_MENU_KEY:-alt+n}
WARNING_TITLE=${WARNING_TITLE:-警告}

# 游戏 > 退出, answering the forfeit question when a deal is running; then
# the program must end without an error.
quit_game() {
  local warn
  xdotool windowfocus --sync "$TABLE"
  xdotool key "$GAME_MENU_KEY"
  sleep 0.5
  xdotool key x
  if [ "${1:-}" = forfeit ]; then
    warn=$(wait_window "$WARNING_TITLE" 10)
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

# Until the deal's result shows, waiting up to $1 seconds; sets RESULT. With
# $2 given, that command runs between the looks (the player's input).
wait_result() {
  local seconds=$1 step=${2:-}
  RESULT=""
  for _ in $(seq $((seconds * 2))); do
    RESULT=$(xdotool search --onlyvisible --name "^本局得分\$" 2>/dev/null | head -n1 || true)
    [ -n "$RESULT" ] && return 0
    if [ -n "$step" ]; then $step; else sleep 0.5; fi
  done
  fail "the deal did not reach its result"
}

# F2 deals and Ctrl+T (托管) plays the human's seat until the result shows,
# which then waits for the player. Sets RESULT.
auto_deal_to_result() {
  xdotool windowfocus --sync "$TABLE"
  xdotool key F2
  sleep 0.5
  xdotool key ctrl+t
  wait_result 240
}

# Places on a table whose client area is 808 x 518 below the 23-pixel menu
# bar (xdotool windowsize "$TABLE" 808 541): the pack, the bid row, the play row.
MENU=23
# A first run of player $1 in Xvfb on a table of that size.
start_known_table() {
  start_xvfb
  start_game
  first_run_new_game "$1"
  xdotool windowsize "$TABLE" 808 541
  sleep 1
}
pixel() { import -window "$TABLE" -crop "1x1+$1+$(($2 + MENU))" -depth 8 txt:- 2>/dev/null | tail -n1 | grep -o 'srgb([0-9,]*)' || true; }
# A picture button's face, not the green table.
is_button() { local rgb; rgb=$(pixel "$1" "$2" | tr -dc '0-9,'); [ -n "$rgb" ] || return 1
  IFS=, read -r r g b <<<"$rgb"; [ "$r" -gt 150 ] && [ "$g" -gt 150 ]; }
click() { xdotool mousemove --window "$TABLE" "$1" $(($2 + MENU)) click 1; }
# 提示 is up: its face is green. The bid row covers the play row's places and
# its 2分, yellow, lies where 提示 does; a card flying by is white.
is_hint_up() { local rgb; rgb=$(pixel 455 340 | tr -dc '0-9,'); [ -n "$rgb" ] || return 1
  IFS=, read -r r g b <<<"$rgb"; [ "$g" -gt "$r" ] && [ "$g" -gt 200 ]; }

# Plays the dealt deal until its result shows: 不叫 when asked to bid (with
# "bid" as $1: 1分 while it is offered); on the human's turn the hint, then
# 出牌 when it raised a play, else 不出. Sets RESULT to the result dialog.
play_to_result() {
  PLAY_BID=${1:-}
  wait_result 300 human_acts
}
# One look at the table on the human's behalf (play_to_result's step).
human_acts() {
  local rgb
  if is_button 263 340; then            # the bid row (不叫)
    if [ -n "$PLAY_BID" ]; then
      click 367 349                     # 1分; a disabled button takes no click
      sleep 0.5
      is_button 263 340 && click 293 349
    else
      click 293 349
    fi
  elif is_hint_up; then                 # the play row (提示)
    click 485 349
    sleep 0.8
    if is_hint_up; then
      rgb=$(pixel 376 340 | tr -dc '0-9,')
      if [ "$rgb" = "233,233,233" ]; then click 327 349; else click 406 349; fi
    fi
  fi
  sleep 0.5
}
