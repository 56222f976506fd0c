#!/usr/bin/env bash
# A car's picture must not depend on the cars photographed before it in the same run. A_RS6 is
# longer than M_Evo9, so the camera stands further off before it comes to the second car.
set -eu
forge=$1
pictures=$2/car-pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOLESHOT_CAR_VIEW=46,8
HOLESHOT_CARS=M_Evo9 tests/with-display "$forge" car-pictures
cp "$pictures/M_Evo9.webp" "$scratch/alone.webp"
HOLESHOT_CARS=A_RS6,M_Evo9 tests/with-display "$forge" car-pictures
cmp "$scratch/alone.webp" "$pictures/M_Evo9.webp"
