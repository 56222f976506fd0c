#!/usr/bin/env bash
# tests/cmake/include_rules.sh CMAKE COMPILER
#
# Builds a scratch project of two layers, the upper held to the lower's storage/, and shows that an
# include out of bounds fails the build and is named by file and line, although the compiler would
# find the header: climbing with "..", and reaching past storage/ in a path that is not normal. An
# include of storage/ that starts at the layer's root builds.
set -eu
cmake=$1
compiler=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

ln -s "$PWD/cmake" "$scratch/cmake"
mkdir -p "$scratch/src/low/storage" "$scratch/src/low/ui" "$scratch/src/high/deep"
echo 'inline int Stored() { return 1; }' >"$scratch/src/low/storage/file.h"
echo 'inline int Drawn() { return 2; }' >"$scratch/src/low/ui/panel.h"
echo 'int Used();' >"$scratch/src/high/deep/user.h"
cat >"$scratch/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(Scratch LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
include(cmake/layers.cmake)
holeshot_layer(low FOLDERS low)
holeshot_layer(high FOLDERS high USES holeshot_low)
holeshot_confine(high low ALLOW "storage/.*" WHY "high may use only storage/ of low")
END

source=$scratch/src/high/deep/user.cpp
echo '#include "low/storage/file.h"' >"$source"
"$cmake" -S "$scratch" -B "$scratch/build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
"$cmake" --build "$scratch/build" --target holeshot_high_objects >/dev/null

failures=0
for include in '"../../low/ui/panel.h"' '<low/storage/../ui/panel.h>' '"./low/ui/panel.h"'; do
    printf '// Draws.\n#include %s\n' "$include" >"$source"
    if output=$("$cmake" --build "$scratch/build" --target holeshot_high_objects 2>&1); then
        echo "FAILED: the build took #include $include"
        failures=$((failures + 1))
    elif ! grep -qF "$source:2: includes ${include:1:-1}," <<<"$output"; then
        echo "FAILED: the build refused #include $include without naming it:"
        echo "$output"
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] && echo "Every include out of bounds failed the build."
exit "$failures"
