#!/usr/bin/env bash
# scripts/package-test.sh: builds the Debian package (scripts/package.sh),
# checks it with lintian, installs it with dpkg, validates the installed
# desktop entries and AppStream metadata, renders a manual page, starts an
# installed game by its command under Xvfb and sees its first frame, then
# purges the package and checks that none of its files is left.
# Needs root (dpkg -i). With PACKAGE_TEST_REUSE=1 an existing .deb in
# build/package is tested without building it again.
set -u
cd "$(dirname "$0")/.."
. scripts/e2e/harness.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "package-test.sh: installing a package needs root" >&2
  exit 1
fi
e2e_begin package 640 480
T=$(mktemp -d /tmp/glintara-package.XXXXXX)
trap 'e2e_cleanup; rm -rf "$T"' EXIT

start=$(date +%s)
if [ "${PACKAGE_TEST_REUSE:-0}" = 1 ] && ls build/package/glintara_*.deb >/dev/null 2>&1; then
  e2e_log "reusing $(ls build/package/glintara_*.deb)"
else
  scripts/package.sh
  e2e_check "the package builds" test $? -eq 0
fi
e2e_log "package built in $(( $(date +%s) - start )) s"
deb=$(ls build/package/glintara_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { e2e_finish; exit 1; }

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$T/lintian.txt" 2>&1
e2e_check "lintian reports no error and no warning" test $? -eq 0
sed 's/^/  lintian: /' "$T/lintian.txt"

# A left-over install from an interrupted run would hide what dpkg does now.
dpkg --purge glintara >/dev/null 2>&1
dpkg -i "$deb" >"$T/dpkg-i.txt" 2>&1
e2e_check "dpkg -i installs the package" test $? -eq 0
dpkg -L glintara >"$T/files.txt"
editions=(amber basalt cobalt dolomite emerald flint garnet)
for e in "${editions[@]}"; do
  e2e_check "$e: /usr/games/glintara-$e" test -x "/usr/games/glintara-$e"
  e2e_check "$e: desktop entry valid" desktop-file-validate "/usr/share/applications/glintara-$e.desktop"
  e2e_check "$e: metainfo valid" appstreamcli validate --no-net "/usr/share/metainfo/io.github.glintara.$e.metainfo.xml"
  e2e_check "$e: manual page renders" bash -c "man -P cat -l /usr/share/man/man6/glintara-$e.6.gz 2>/dev/null | grep -q 'glintara-$e'"
done

# An installed game started by its command, as from the menu, in a fresh home.
export HOME=$T/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
export SDL_AUDIODRIVER=dummy
if e2e_launch /usr/games/glintara-dolomite "$HOME"; then
  e2e_check "the installed dolomite draws its first frame" e2e_wait_for first e2e_lit first 0 0 640 480 0.05
  e2e_stop
else
  e2e_check "the installed dolomite opens its window" false
fi

dpkg --purge glintara >"$T/purge.txt" 2>&1
e2e_check "dpkg --purge removes the package" test $? -eq 0
left=$(while IFS= read -r f; do
  [ -d "$f" ] && [ ! -L "$f" ] && continue
  if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi
done <"$T/files.txt")
e2e_check "no file of the package is left" test -z "$left"
[ -n "$left" ] && e2e_log "left behind: $left"
e2e_check "no folder of the games is left" \
  test ! -e /usr/share/games/glintara -a ! -e /usr/lib/games/glintara
e2e_log "package test took $(( $(date +%s) - start )) s"
e2e_finish
