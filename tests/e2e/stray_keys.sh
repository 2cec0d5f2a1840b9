#!/usr/bin/env bash
# End to end in a real X server: Enter, Space and Escape do nothing on the
# table until keyboard play has started. The mouse deals, bids and raises the
# hint's play; the stray keys leave it raised in the hand; after → (keyboard
# play starts, its mark shows) Enter plays it.
#   stray_keys.sh <bin dir> [screenshot dir]
set -euo pipefail

BIN=$(cd "$1" && pwd)
SHOTS=${2:-}
NAME="Stray Keys"

source "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import compare
start_known_table "$NAME"

# The human's cards, clear of his avatar.
hand() { import -window "$TABLE" -crop "420x130+150+$((388 + MENU))" +repage "$WORK/$1.png"; }

click 392 231                           # the pack
raised=""
for _ in $(seq 120); do
  if is_button 263 340; then            # the bid row: 不叫
    click 293 349
  elif is_hint_up; then                 # the play row: 提示 by mouse
    click 485 349
    sleep 0.8
    # A play is raised and 出牌 is not greyed.
    if is_hint_up && [ "$(pixel 376 340 | tr -dc '0-9,')" != "233,233,233" ]; then raised=yes; break; fi
  fi
  sleep 0.5
done
[ -n "$raised" ] || fail "the hint never raised a play"
hand before
[ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window "$TABLE" "$SHOTS/stray-keys-raised.png"

xdotool windowfocus --sync "$TABLE"
xdotool key Return space Escape KP_Enter
sleep 0.6
is_hint_up || fail "a stray key played the cards raised with the mouse"
hand after
[ "$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)" = 0 ] ||
  fail "a stray key changed the raised cards"

xdotool key Right                       # keyboard play, with its mark
sleep 0.3
[ -n "$SHOTS" ] && import -window "$TABLE" "$SHOTS/stray-keys-mark.png"
xdotool key Return
played=""
for _ in $(seq 20); do
  if ! is_hint_up || is_visible "本局得分"; then played=yes; break; fi
  sleep 0.1
done
[ -n "$played" ] || fail "Enter did not play once keyboard play had started"

quit_game forfeit
echo "PASSED: Enter, Space and Escape did nothing until keyboard play started; then Enter played"
