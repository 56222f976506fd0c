#!/usr/bin/env bash
# Installs the game outside the source tree and runs it in a real window, in real time.
set -eu
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch" >/dev/null
cd "$scratch"
game=("$scratch/bin/holeshot" --data-dir "$scratch/data")

fail() {
    echo "$1"
    cat ./*.log
    exit 1
}

# refuses TEXT OPTION...: the game must stop with one line that holds the text.
refuses() {
    local text=$1
    shift
    if timeout 60 "${game[@]}" "$@" 2>refusal.log; then fail "accepted: $*"; fi
    [ "$(wc -l <refusal.log)" = 1 ] && grep -q -- "$text" refusal.log || fail "unclear refusal: $*"
}

"${game[@]}" --version | grep -q '^Holeshot [0-9]'
refuses --bogus --bogus
refuses --size --size 10x10
refuses Nowhere --scene Nowhere
refuses "not a server address" --server nonsense

"${game[@]}" --size 960x540 2>game.log &
running=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Holeshot$' >/dev/null || fail "no window"
refuses "another Holeshot is running"
sleep 10
kill -0 $running || fail "the game stopped by itself"
! grep -qE '^[0-9-]+ [0-9:.]+ error ' game.log || fail "the game logged an error"
kill $running
wait $running || true

# A missing asset ends the game when it is first needed, with one line that names it.
mv "$scratch/share/holeshot/content/scenes/Garage.qml" "$scratch"
status=0
timeout 120 "${game[@]}" 2>missing.log || status=$?
[ $status != 0 ] && [ $status != 124 ] || fail "no stop for a missing scene"
grep -E '^([0-9-]+ [0-9:.]+ error |holeshot: )' missing.log >errors.log || true
[ "$(wc -l <errors.log)" = 1 ] && grep -q Garage errors.log || fail "unclear stop for a missing scene"
