#!/usr/bin/env bash
# scripts/package.sh: builds the Debian package of the seven games with
# Debian's own tools (dpkg-buildpackage, debhelper's dh with its CMake
# support, the rules in debian/) and leaves it in build/package/:
#   build/package/glintara_VERSION_ARCH.deb (and its -dbgsym companion).
# The build runs on a copy of the working tree in build/package/src, so the
# package build's own files never mix with the project's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
out=build/package
rm -rf "$out"
mkdir -p "$out/src"
tar --exclude=./build --exclude=./.git -cf - . | tar -C "$out/src" -xf -
start=$(date +%s)
# Every core, unless the caller's DEB_BUILD_OPTIONS says otherwise.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
(cd "$out/src" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
rm -rf "$out/src"
deb=$(ls "$out"/glintara_*.deb)
echo "Built $deb in $(( $(date +%s) - start )) s"
