#!/usr/bin/env bash
# Journeys that go wrong must fail, with a report that names the line and shows the screen.
set -eu
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fails JOURNEY TEXT...: plays the lines of JOURNEY, which must fail with every TEXT in the report.
fails() {
    local journey=$scratch/case.journey
    printf '%b\n' "$1" >"$journey"
    shift
    if "$playtest" "$journey" >"$scratch/report" 2>&1; then
        echo "passed: $(cat "$journey")"
        exit 1
    fi
    for text; do
        grep -qF -- "$text" "$scratch/report" || { echo "no \"$text\" in:" && cat "$scratch/report" && exit 1; }
    done
}

fails 'given player\nstart Garage\n# a comment\ntap Nowhere' \
    "case.journey:4: tap Nowhere" '"Nowhere" is not on screen' "scene: Garage" "texts: " \
    "controls:" "refillButton"
fails 'start Garage\nstart Nowhere' "case.journey:2: start Nowhere" "the log has an error"
fails 'given player\nstart Garage\nexpect text "No such words"' "case.journey:3:" "waited"
fails 'frobnicate' "case.journey:1: frobnicate" "unknown command"
