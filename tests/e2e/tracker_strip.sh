#!/usr/bin/env bash
# End to end in a real X server: Ctrl+R shows the 记牌器 strip in the menu
# bar, and all thirteen faces with their counts (4 each
# before a 三人挖坑 deal) are on screen at the smallest and the largest
# window, 680 x 375 and 1680 x 1050; the choice outlives the program.
#   tracker_strip.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Strip Tester"
XVFB_SCREEN=1920x1200x24

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import python3
start_xvfb
start_game
first_run_new_game "$NAME"
MENU=23

xdotool windowfocus --sync "$TABLE"
xdotool key ctrl+r
sleep 0.5
[ -n "$SHOTS" ] && mkdir -p "$SHOTS"

# The yellow counts in the menu bar's row, as runs along its middle line.
count_faces() {
  import -window "$TABLE" -crop "${1}x${MENU}+0+0" -depth 8 "$WORK/strip.png"
  [ -n "$SHOTS" ] && cp "$WORK/strip.png" "$SHOTS/strip-$1.png"
  convert "$WORK/strip.png" txt:- | python3 -c '
import re, sys
yellow = set()
for line in sys.stdin:
    m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
    if m:
        x, y, r, g, b = map(int, m.groups())
        if r > 200 and g > 170 and b < 120:
            yellow.add(x)
runs, last = 0, -10
for x in sorted(yellow):
    if x > last + 3:
        runs += 1
    last = x
print(runs)'
}

for size in "680 375" "1680 1050"; do
  set -- $size
  # Wholly on the screen, so that the picture holds the menu bar's right end.
  xdotool windowmove --sync "$TABLE" 0 0
  xdotool windowsize "$TABLE" "$1" "$2"
  sleep 1.5
  read -r w h < <(xdotool getwindowgeometry "$TABLE" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
  [ "$w" = "$1" ] && [ "$h" = "$2" ] || fail "the window is ${w}x${h}, not ${1}x${2}"
  faces=$(count_faces "$1")
  [ "$faces" = 13 ] || fail "at ${1}x${2} the strip shows $faces of the 13 faces"
  [ -n "$SHOTS" ] && import -window "$TABLE" "$SHOTS/tracker-$1x$2.png"
done

quit_game
grep -q "shown=true" "$XDG_CONFIG_HOME/kessel3/quillan.conf" || fail "the choice was not kept"
echo "PASSED: the tracker strip shows all its faces at 680x375 and 1680x1050"
