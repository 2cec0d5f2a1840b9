#!/usr/bin/env bash
# Pictures of the table for the documentation, taken of the real window in a
# private X server: a dealt table, the human's bid, a trick on the table and a
# deal end with a computer player's hand laid face up, at the client sizes
# 680x375, 808x518 and 1680x1050, and 808x518 on a screen of twice the pixel
# density, and 1680x1050 with the 记牌器 shown; 本局出牌 beside a 680x375 table,
# and on the table where a 680x375 or a 1680x1050 table fills its screen; then
# 牌局记录, 牌局回放 (also with 本局出牌) and 统计 over a few evenings of deals.
# The deals are fixed, so every run draws the same pictures.
#   scripts/screenshots.sh [--english | --both] [out-dir] [history-out-dir]
# The default folders are docs/screenshots and docs, with --english
# docs/screenshots/en and docs/english; --both takes the Chinese pictures and
# then the English ones, each into its default folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--both" ]; then
  bash scripts/screenshots.sh
  exec bash scripts/screenshots.sh --english
fi
language=zh
if [ "${1:-}" = "--english" ]; then
  language=en
  shift
fi
default=docs/screenshots
[ "$language" = en ] && default=docs/screenshots/en
out=${1:-$default}
history_default=docs
[ "$language" = en ] && history_default=docs/english
history_out=${2:-$history_default}
# A deal the left computer player ends holding 16 cards.
clock=${QUILLAN_SHOT_CLOCK:-1700000010}

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target table_screenshots history_screenshots quillan_resource_files
mkdir -p "$out" "$history_out"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, chosen by the server, large enough for every picture.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

shoot() {
  echo "table at $1${2:+ (scale $2)}"
  QT_SCALE_FACTOR=${2:-1} build/bin/table_screenshots "$out" "$1" "$clock" "$language"
}
shoot 680x375
shoot 808x518
shoot 1680x1050
shoot 808x518 2
echo "table at 1680x1050 with the 记牌器"
build/bin/table_screenshots "$out" 1680x1050 "$clock" "$language" tracker
ls -1 "$out"
# The table at the top left of a screen as wide as itself: 本局出牌 has no room beside it.
plays_on_a_full_screen() {
  local size=$1 file="$work/display-$1"
  exec 4>"$file"
  Xvfb -displayfd 4 -screen 0 "${size%x*}x$((${size#*x} + 60))x24" -nolisten tcp >>"$work/xvfb.log" 2>&1 &
  local pid=$!
  exec 4>&-
  for _ in $(seq 50); do [ -s "$file" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n1 "$file")" build/bin/table_screenshots "$history_out" "$size" "$clock" "$language" plays ||
    { kill "$pid"; return 1; }
  kill "$pid"
}
echo "本局出牌 at 680x375, beside the table and on it; at 1680x1050 on it"
build/bin/table_screenshots "$history_out" 680x375 "$clock" "$language" plays
plays_on_a_full_screen 680x375
plays_on_a_full_screen 1680x1050
ls -1 "$history_out"/deal-plays-*.png
echo "history windows"
build/bin/history_screenshots "$history_out" "$language"
ls -1 "$history_out"/history-*.png
