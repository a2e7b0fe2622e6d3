#!/usr/bin/env bash
# Installs the built games into a temporary prefix, checks the desktop files,
# plays cobalt from its launcher with a temporary home (its editor saves a
# level into the player's folder and never into the install tree), then checks
# DESTDIR and the uninstall. Usage: install-test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
. scripts/e2e/harness.sh

e2e_begin install 1240 700
T=$(mktemp -d /tmp/glintara-install.XXXXXX)
trap 'e2e_cleanup; rm -rf "$T"' EXIT
PREFIX=$T/prefix
export HOME=$T/home
unset XDG_DATA_HOME
mkdir -p "$HOME"

cmake --install "$BUILD" --prefix "$PREFIX" >"$T/install.log" 2>&1
e2e_check "cmake --install succeeds" test $? -eq 0
mapfile -t editions < <(cd "$PREFIX/share/glintara" && ls)
e2e_log "installed: ${editions[*]}"
e2e_check "cobalt is among the installed editions" test -d "$PREFIX/share/glintara/cobalt"

for e in "${editions[@]}"; do
  e2e_check "$e: launcher" test -x "$PREFIX/bin/glintara-$e"
  e2e_check "$e: program" test -x "$PREFIX/libexec/glintara/$e"
  for size in 64 256; do
    e2e_check "$e: ${size}-pixel icon" test "$(identify -format %wx%h \
      "$PREFIX/share/icons/hicolor/${size}x${size}/apps/glintara-$e.png" 2>/dev/null)" = "${size}x${size}"
  done
  entry=$PREFIX/share/applications/glintara-$e.desktop
  e2e_check "$e: desktop entry is valid" desktop-file-validate "$entry"
  e2e_check "$e: desktop entry starts the launcher" grep -qxF "Exec=$PREFIX/bin/glintara-$e" "$entry"
  e2e_check "$e: metainfo is valid" appstreamcli validate --no-net \
    "$PREFIX/share/metainfo/io.github.glintara.$e.metainfo.xml"
  page=$PREFIX/share/man/man6/glintara-$e.6
  e2e_check "$e: manual page sets cleanly" bash scripts/check-manpage.sh "$page"
  e2e_check "$e: manual page names the installed data" grep -qF "$PREFIX/share/glintara/$e/" "$page"
  e2e_check "$e: --help through the launcher" \
    eval '"$PREFIX/bin/glintara-$e" --help | grep -q "^Usage: .*glintara-$e \[OPTION\]\.\.\.\$"'
done
e2e_check "the shipped data is read-only" \
  test -z "$(find "$PREFIX/share/glintara" -type f -perm /222)"

# Every file of the install tree with its contents, for "nothing changed".
snapshot() { (cd "$PREFIX" && find . -type f -exec sha256sum {} + | sort); }
snapshot >"$T/before"

# --- a player's first start: the editor saves the custom level ----------------
USER_DIR=$HOME/.local/share/glintara/cobalt
e2e_launch "$PREFIX/bin/glintara-cobalt" "$HOME" || exit 1
sleep 1.5
e2e_check "the player's folder is made" test -d "$USER_DIR"
e2e_check "shipped pictures are links into the install tree" \
  test "$(readlink -f "$USER_DIR/texturas")" = "$(readlink -f "$PREFIX/share/glintara/cobalt/texturas")"
e2e_check "the custom level is the player's own copy" \
  test -f "$USER_DIR/niveles/nuevo.xml" -a ! -L "$USER_DIR/niveles/nuevo.xml"
e2e_click 1100 642 # "Editor de niveles"
sleep 1
e2e_click 852 392  # blue
e2e_click 472 160  # row 0, columns 0 and 1
e2e_click 514 160
e2e_key g
sleep 0.5
e2e_shot editor-saved
e2e_check "the editor says the level was saved" \
  e2e_has_colour editor-saved 940 530 280 40 0 255 0 80 40
e2e_check "the level landed in the player's folder" \
  grep -q '<COLOR>1</COLOR>' "$USER_DIR/niveles/nuevo.xml"
e2e_key q
e2e_wait_exit 10
e2e_check "the game ends with status 0" test "$E2E_STATUS" -eq 0
snapshot >"$T/after"
e2e_check "the install tree is byte for byte unchanged" cmp -s "$T/before" "$T/after"

# --- a second start (as after an upgrade) keeps the saved level ---------------
saved=$(sha256sum <"$USER_DIR/niveles/nuevo.xml")
cmake --install "$BUILD" --prefix "$PREFIX" >>"$T/install.log" 2>&1
e2e_check "installing again succeeds" test $? -eq 0
e2e_launch "$PREFIX/bin/glintara-cobalt" "$HOME" || exit 1
sleep 1.5
e2e_check "the saved level survives" test "$(sha256sum <"$USER_DIR/niveles/nuevo.xml")" = "$saved"
e2e_key Left space # CUSTOM
sleep 1.5
e2e_shot custom
e2e_check "CUSTOM plays the saved level (blue top left)" \
  e2e_has_colour custom 450 140 60 40 0 0 200 80 200
e2e_key q
e2e_wait_exit 10

# --- a folder that cannot be made ----------------------------------------------
touch "$T/a-file"
XDG_DATA_HOME=$T/a-file "$PREFIX/bin/glintara-cobalt" >"$T/ro.out" 2>"$T/ro.err"
status=$?
e2e_check "an impossible player folder: non-zero exit" test "$status" -ne 0
e2e_check "... with one line on standard error" test "$(wc -l <"$T/ro.err")" -eq 1
e2e_check "... naming the folder" grep -qF "$T/a-file/glintara/cobalt" "$T/ro.err"
e2e_check "... and nothing on standard output" test ! -s "$T/ro.out"

# --- packagers: DESTDIR ----------------------------------------------------------
DESTDIR=$T/dest cmake --install "$BUILD" --prefix /usr >>"$T/install.log" 2>&1
e2e_check "DESTDIR install succeeds" test $? -eq 0
e2e_check "DESTDIR: files under DESTDIR/usr" test -x "$T/dest/usr/bin/glintara-cobalt"
e2e_check "DESTDIR: the entry names the final path" \
  grep -qxF "Exec=/usr/bin/glintara-cobalt" "$T/dest/usr/share/applications/glintara-cobalt.desktop"

# --- uninstall: the manifest lists everything ------------------------------------
cmake --install "$BUILD" --prefix "$PREFIX" >>"$T/install.log" 2>&1
xargs -d '\n' rm -f <"$BUILD/install_manifest.txt"
e2e_check "the manifest's files are all there is" test -z "$(find "$PREFIX" -type f)"

e2e_finish
