#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB), checks what it holds, validates its
# desktop entry and AppStream metainfo, installs it with apt (its dependencies
# come from the archive) and starts the installed game in Xvfb, with an empty
# data folder, until its first dialog shows. The package is removed again at
# the end.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci

VERSION=$(sed -n 's/^project(Quillan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
APP_ID=io.github.quillan_game.Quillan
DEB="$ROOT/build/quillan_${VERSION}_amd64.deb"
rm -f "$DEB"
(cd build && cpack -G DEB >/dev/null)
[ -f "$DEB" ] || { echo "FAILED: cpack made no $DEB"; exit 1; }

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
remove_package() {
  if dpkg-query -W -f='${Status}' quillan 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -q quillan >/dev/null
  fi
}

# --- what the package holds --------------------------------------------------
CONTENT=$(mktemp -d)
trap 'rm -rf "$CONTENT"' EXIT
dpkg-deb -x "$DEB" "$CONTENT"
SHARE="$CONTENT/usr/share"
expect_file() { [ -f "$CONTENT/$1" ] || { echo "FAILED: the package has no /$1"; exit 1; }; }
for f in usr/bin/quillan usr/bin/quillan-cli usr/bin/quillan-server \
         usr/share/quillan/CardImg.rcc usr/share/quillan/avatar.rcc usr/share/quillan/wav/outcard.wav \
         "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" \
         usr/share/man/man6/quillan.6.gz usr/share/man/man6/quillan-cli.6.gz \
         usr/share/man/man6/quillan-server.6.gz; do
  expect_file "$f"
done
for size in 48 64 128 256 512; do expect_file "usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
# Every manual, translations included, lies beside the game's data.
for manual in res/manual*.html; do expect_file "usr/share/quillan/$(basename "$manual")"; done
depends=$(dpkg-deb -f "$DEB" Depends)
for need in "fonts-noto-cjk | fonts-wqy-zenhei" qt6-wayland libqt6widgets6 libqt6multimedia6 libqt6sql6-sqlite \
            libqt6charts6 libqt6websockets6; do
  grep -qF "$need" <<<"$depends" || { echo "FAILED: Depends lacks $need: $depends"; exit 1; }
done

# --- desktop entry, metainfo, manual pages ------------------------------------
desktop-file-validate "$SHARE/applications/$APP_ID.desktop"
appstreamcli validate --no-net "$SHARE/metainfo/$APP_ID.metainfo.xml"
grep -q "<release version=\"$VERSION\"" "$SHARE/metainfo/$APP_ID.metainfo.xml" ||
  { echo "FAILED: the metainfo has no release $VERSION"; exit 1; }
grep -qx "Icon=$APP_ID" "$SHARE/applications/$APP_ID.desktop" ||
  { echo "FAILED: the desktop entry's icon is not $APP_ID"; exit 1; }
for page in quillan quillan-cli quillan-server; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$SHARE/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "FAILED: manual page $page: $warnings"; exit 1; }
done

# --- installed with apt, started in Xvfb --------------------------------------
remove_package
# Without the recommended sound server: CI has no sound card to serve.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$DEB" >/dev/null
trap 'remove_package; rm -rf "$CONTENT"' EXIT
/usr/bin/quillan-cli classify 44 | grep -q '"row":' || { echo "FAILED: the installed quillan-cli"; exit 1; }

(
  BIN=/usr/bin
  SHOTS="$ROOT/build/package-shots"
  source "$ROOT/tests/e2e/e2e_lib.sh"
  require_tools Xvfb xdotool import
  start_xvfb
  export XDG_CONFIG_HOME="$WORK/config"
  start_game
  # The first dialog shows only when the installed pictures were found.
  wait_window "添加新玩家" 30 >/dev/null
  sleep 1
  is_visible "消息" && fail "the installed game reports a problem"
  mkdir -p "$SHOTS" && import -window root "$SHOTS/installed-first-dialog.png"
)
echo "PASSED: quillan_${VERSION}_amd64.deb was built, validated, installed, and the installed game started"
