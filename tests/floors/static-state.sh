#!/usr/bin/env bash
# Lists the objects of a static library that sit in writable static storage, and fails when there is
# one: game state lives in the engine's slots (InstanceSlot, EngineSignal, EngineSlot), so a fresh
# engine starts from nothing. Left out: guards of function-local statics, exception tables'
# references, and the platform's numbering of component types for its cast cache.
set -euo pipefail
library="$1"
found="$(objdump -t -C "$library" | grep -E ' O +\.(bss|data|tbss|tdata)' | grep -v 'rel\.ro' |
  grep -v -e 'guard variable for ' -e 'DW\.ref\.' -e 'Component::CastId<.*>()::id' || true)"
if [ -n "$found" ]; then
  echo "static mutable state in $(basename "$library"):"
  echo "$found"
  exit 1
fi
echo "no static mutable state in $(basename "$library")"
