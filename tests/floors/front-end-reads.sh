#!/usr/bin/env bash
# Fails when a file of the headless front-end other than its game view reader, its game actions and
# its composition root includes a game header: the runner and the bot read the game through the view.
#   front-end-reads.sh HEADLESS_DIR GAME_FOLDER...
set -euo pipefail
dir="$1"
shift
folders="$(IFS='|'; echo "$*|game")"
found="$(grep -lE "^#include \"($folders)/" "$dir"/*.h "$dir"/*.cpp |
  grep -vE '/(GameViewReader|GameActions|CommandLine)\.cpp$' || true)"
if [ -n "$found" ]; then
  echo "game headers included beside the game view reader:"
  grep -HnE "^#include \"($folders)/" $found
  exit 1
fi
echo "only the game view reader, the game actions and the composition root include game headers"
