#!/usr/bin/env bash
# End to end on Wayland: the first run of first_game.sh, with the game as a
# native client of a headless Weston and no X server anywhere. No client may
# send input to another on Wayland, so atspi_game.py plays through the game's
# accessibility tree: it adds a player, starts 三人挖坑, sees the boss key fail
# with its message (there is no system-wide key grab), deals, plays the deal
# to its result by the hint, asks for another deal and leaves forfeiting it;
# then save.cfg must hold the player with both deals.
#   first_game_wayland.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Wayland Tester"
APP_ID=io.github.quillan_game.Quillan
HERE=$(cd "$(dirname "$0")" && pwd)

source "$HERE/e2e_lib.sh"
require_tools weston weston-screenshooter dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "SKIPPED: AT-SPI for Python is not installed (apt-get install gir1.2-atspi-2.0)"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "SKIPPED: Qt's Wayland platform is not installed (apt-get install qt6-wayland)"; exit 77; }
start_weston
start_game
/usr/bin/python3 "$HERE/atspi_game.py" first-game "$NAME" "$SHOTS" || fail "the game could not be played through"
wait_game_end
# A native client: its windows are xdg toplevels named by the desktop entry.
grep -qF 'xdg_toplevel@' "$WORK/weston.log" && grep -qF "set_app_id(\"$APP_ID\")" "$WORK/weston.log" ||
  fail "the game's windows did not carry the application id $APP_ID"
check_saved_after_two_deals "$NAME"
echo "PASSED: on Wayland $NAME was created, played a deal to its result, forfeited the next and was saved"
