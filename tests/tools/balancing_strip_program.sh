#!/usr/bin/env bash
# The strip program must not pass off a table with holes as a full one. Its content is a copy in
# which the body panels of the last stages take more weight off a car than it has, so those builds
# cannot be made and are left out; the program must say how many, and fail.
set -eu
program=$1
installed=$(dirname "$(dirname "$(readlink -f "$program")")")/share/holeshot
# The program finds its content beside itself, so it is linked into a prefix of its own.
scratch=$(mktemp -d -p "$(dirname "$(readlink -f "$program")")")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/share/holeshot"
ln "$(readlink -f "$program")" "$scratch/bin/" 2>/dev/null || cp "$program" "$scratch/bin/"
ln -s "$(readlink -f "$installed/generated")" "$scratch/share/holeshot/generated"
cp -rs "$(readlink -f "$installed/content")" "$scratch/share/holeshot/content"
effects=$scratch/share/holeshot/content/data/cars/part_effects.csv
rm "$effects"
sed 's/^Chassis,Body,Mass,Stock,7,$/Chassis,Body,Mass,Flat,1700,/' \
    "$installed/content/data/cars/part_effects.csv" >"$effects"
grep -q '^Chassis,Body,Mass,Flat,1700,$' "$effects"

cd "$scratch"
status=0
"$scratch/bin/$(basename "$program")" --car A_RS5 --car H_CivicTS --output tables >out.log 2>err.log ||
    status=$?
cat out.log err.log
left=$(grep -c 'left out$' err.log || true)
[ "$left" -gt 0 ] || { echo "no build was left out: the fixture no longer breaks one"; exit 1; }
[ "$status" != 0 ] || { echo "exited 0 with $left builds left out"; exit 1; }
grep -q "^$left of the builds were left out" err.log || { echo "does not say that $left were left out"; exit 1; }
grep -q '^QuarterMile Stock,[0-9.]*/[0-9.]*,[0-9.]*/[0-9.]*,$' tables/QuarterMileData.csv ||
    { echo "the builds that could be made were not exported"; exit 1; }
