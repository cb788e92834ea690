#!/bin/sh
# Writes a picture of each Chapter 1 level at its objectives screen and just after OK:
#   tests/screenshots.sh [OUT_DIR] [RECESS]    (default /tmp/recess-levels, build/debug/recess)
# The autoplay bot plays the levels before; the pictures need no display (Mesa's software renderer).
set -eu
out=${1:-/tmp/recess-levels}
recess=${2:-build/debug/recess}
mkdir -p "$out"
for level in 1 2 3 4 5 6 7 8 9 10; do
    data=$(mktemp -d)
    script="$data/script.txt"
    if [ "$level" -eq 1 ]; then
        # Level 1 opens with the game's opening cut-scene before its objectives.
        printf 'wait 4\nclick Chapter 1\nwait 1.2\nclick Play\nwait 1.2\nclick Render#1\nwait 14\nclick OK\nwait 1\n' >"$script"
    else
        printf 'wait 4\nautoplay %d\nclick OK\nwait 1\n' "$((level - 1))" >"$script"
    fi
    SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 "$recess" --screenshot "$out/chapter1-level$level.png" \
        --script "$script" --data "$data" 2>/dev/null
    rm -rf "$data"
    echo "$out/chapter1-level$level.png"
done
