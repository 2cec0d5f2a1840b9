#!/usr/bin/env bash
# Proves that a change left the table's look alone: takes the table's
# pictures (a dealt table, a bid, a trick, a deal end; with the 记牌器 at the
# largest size) of the same fixed deal with this tree's build and with
# another revision's, at 680x375, 808x518 and 1680x1050, in Chinese and in
# English, and compares them pixel by pixel.
#   scripts/compare-look.sh [REVISION]      (default: main)
#   scripts/compare-look.sh --builds BEFORE-BUILD-DIR AFTER-BUILD-DIR
# The second form takes the pictures with two builds already made (each with
# its table_screenshots and resource files).
# Exit 0 when every picture is identical; the pictures stay in the printed
# folder when any differs.
set -euo pipefail
cd "$(dirname "$0")/.."
before_build="" after_build=""
if [ "${1:-}" = "--builds" ]; then
  before_build=$(realpath "$2") after_build=$(realpath "$3")
  set -- "$before_build"
fi
base_rev=${1:-main}
clock=${QUILLAN_SHOT_CLOCK:-1700000010}

bash scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Inside the tree (ignored by git) so that ccache finds the base's objects.
mkdir -p build-look
work=$(mktemp -d -p "$PWD/build-look")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  git worktree remove --force "$work/base" 2>/dev/null || true
  [ "$differ" = 0 ] && rm -rf "$work"
}
differ=0
trap cleanup EXIT

build_shooter() {  # source-dir build-dir
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build "$2" --target table_screenshots quillan_resource_files
}
if [ -z "$before_build" ]; then
  git worktree add --detach "$work/base" "$base_rev" >/dev/null
  build_shooter "$work/base" "$work/base-build"
  build_shooter "$PWD" build-look/build
  before_build="$work/base-build" after_build=build-look/build
fi

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

shoot() {  # build-dir out-dir
  for language in zh en; do
    for size in 680x375 808x518 1680x1050; do
      "$1/bin/table_screenshots" "$2/$language" "$size" "$clock" "$language" >/dev/null
    done
    "$1/bin/table_screenshots" "$2/$language" 1680x1050 "$clock" "$language" tracker >/dev/null
  done
}
shoot "$before_build" "$work/before"
shoot "$after_build" "$work/after"

count=0
while IFS= read -r picture; do
  count=$((count + 1))
  if [ ! -f "$work/after/$picture" ]; then
    echo "missing after the change: $picture"
    differ=1
    continue
  fi
  pixels=$(compare -metric AE "$work/before/$picture" "$work/after/$picture" null: 2>&1 || true)
  if [ "$pixels" != "0" ]; then
    echo "differs: $picture ($pixels pixels)"
    differ=1
  fi
done < <(cd "$work/before" && find . -name '*.png' | sort)
[ "$count" -gt 0 ] || { echo "no pictures were taken" >&2; exit 1; }
if [ "$differ" = 0 ]; then
  echo "all $count pictures identical to those of $base_rev"
else
  echo "pictures kept in $work/before and $work/after"
  exit 1
fi
