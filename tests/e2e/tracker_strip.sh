#!/usr/bin/env bash
# End to end in a real X server: Ctrl+R shows the 记牌器 strip, and all
# thirteen faces with their counts (4 each before a 三人挖坑 deal) are on
# screen: in the menu bar at the smallest window, 680 x 375, and on the felt,
# not in the menu bar, at the largest, 1680 x 1050. The choice outlives the
# program.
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

# The yellow counts, as runs of the columns that hold yellow, in each band of
# rows that hold yellow: prints the most runs a band has. "menu" looks at the
# menu bar's row, "table" at the upper third of the table below it, where
# nothing else on a table before the first deal is yellow.
count_faces() {
  local geometry
  if [ "$2" = menu ]; then geometry="${1}x${MENU}+0+0"; else geometry="${1}x$(($3 / 3))+0+${MENU}"; fi
  import -window "$TABLE" -crop "$geometry" -depth 8 "$WORK/strip.png"
  [ -n "$SHOTS" ] && cp "$WORK/strip.png" "$SHOTS/strip-$1-$2.png"
  convert "$WORK/strip.png" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace():
        at += 1
    start = at
    while not data[at:at + 1].isspace():
        at += 1
    fields.append(data[start:at])
width, height = int(fields[1]), int(fields[2])
pixels = data[at + 1:]
def yellow_columns(y):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    return {x for x in range(width) if row[3 * x] > 200 and row[3 * x + 1] > 170 and row[3 * x + 2] < 120}
def runs(columns):
    n, last = 0, -10
    for x in sorted(columns):
        if x > last + 3:
            n += 1
        last = x
    return n
best, band = 0, set()
for y in range(height + 1):
    columns = yellow_columns(y) if y < height else set()
    if columns:
        band |= columns
    elif band:
        best, band = max(best, runs(band)), set()
print(best)'
}

for size in "680 375 menu table" "1680 1050 table menu"; do
  set -- $size
  # Wholly on the screen, so that the picture holds the menu bar's right end.
  xdotool windowmove --sync "$TABLE" 0 0
  xdotool windowsize "$TABLE" "$1" "$2"
  sleep 1.5
  read -r w h < <(xdotool getwindowgeometry "$TABLE" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
  [ "$w" = "$1" ] && [ "$h" = "$2" ] || fail "the window is ${w}x${h}, not ${1}x${2}"
  faces=$(count_faces "$1" "$3" "$2")
  [ "$faces" = 13 ] || fail "at ${1}x${2} the strip shows $faces of the 13 faces in the $3"
  elsewhere=$(count_faces "$1" "$4" "$2")
  [ "$elsewhere" = 0 ] || fail "at ${1}x${2} the strip shows $elsewhere faces in the $4 as well"
  [ -n "$SHOTS" ] && import -window "$TABLE" "$SHOTS/tracker-$1x$2.png"
done

quit_game
grep -q "shown=true" "$XDG_CONFIG_HOME/kessel3/quillan.conf" || fail "the choice was not kept"
echo "PASSED: the tracker strip shows all its faces in the menu bar at 680x375 and on the felt at 1680x1050"
