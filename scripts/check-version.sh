#!/usr/bin/env bash
# The version is set once, in the top-level CMakeLists.txt; the Debian
# changelog's newest entry must name the same one.
set -u
cd "$(dirname "$0")/.."
cmake_version=$(sed -n 's/^project(Glintara VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb_version=$(sed -n '1s/^glintara (\([^)]*\)).*/\1/p' debian/changelog)
if [ -z "$cmake_version" ] || [ "$cmake_version" != "$deb_version" ]; then
  echo "version mismatch: CMakeLists.txt says '$cmake_version', debian/changelog '$deb_version'" >&2
  exit 1
fi
echo "version $cmake_version"
