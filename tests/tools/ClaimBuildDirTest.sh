#!/bin/sh
# Usage: ClaimBuildDirTest.sh SCRIPT
# A copied tree keeps its own build folder, and loses one that was configured for the tree it was copied from.
set -eu
script=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p build/own build/foreign build/unconfigured
echo "CMAKE_HOME_DIRECTORY:INTERNAL=$tree" >build/own/CMakeCache.txt
echo "CMAKE_HOME_DIRECTORY:INTERNAL=/elsewhere/pathwarden" >build/foreign/CMakeCache.txt
touch build/foreign/build.ninja build/unconfigured/build.ninja

"$script" build/own
[ -f build/own/CMakeCache.txt ] || fail "a folder of this tree was removed"
said=$("$script" build/foreign)
[ ! -e build/foreign ] || fail "a folder of another tree was kept"
case $said in *"/elsewhere/pathwarden"*) ;; *) fail "the other tree was not named: $said" ;; esac
"$script" build/unconfigured
"$script" build/missing
[ -e build/unconfigured ] || fail "a folder without a cache was removed"
echo "passed"
