#!/usr/bin/env bash
# The game in its real window under a virtual X display, played with real X input events: Chapter 1,
# the wardrobe's next buttons, the first level's button, OK on the objective, then W held to walk.
# Passes when the saved store, the log and two pictures of the screen say the level started and the
# player moved. Where to press comes from the headless runner's "widgets" dump of the same screens.
#
#   tests/desktop/real-window.sh path/to/recess
#
# REAL_WINDOW_KEEP=DIR keeps the data folder, the logs and the screen pictures (X window dumps) there.
#
# Needs Xvfb, xdotool, xwd and python3. Every wait is bounded, so a stuck game fails, never hangs.
set -euo pipefail
binary="$(realpath "$1")"
for tool in Xvfb xdotool xwd python3 sqlite3; do
  command -v "$tool" >/dev/null || { echo "real-window: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done

work="$(mktemp -d)"
data="$work/data"
xvfb="" game=""
stop() {  # PID: asks it to end, then makes it
  local pid="$1"
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  # The game first: without its display it cannot finish quitting.
  [ -n "$game" ] && stop "$game"
  [ -n "$xvfb" ] && stop "$xvfb"
  if [ -n "${REAL_WINDOW_KEEP:-}" ]; then mkdir -p "$REAL_WINDOW_KEEP" && cp -r "$work"/. "$REAL_WINDOW_KEEP"/ 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "real-window: $*"
  [ -n "${DISPLAY:-}" ] && [ -n "$xvfb" ] && xwd -root -silent >"$work/failed.xwd" 2>/dev/null
  echo "--- recess.log (last lines)"; tail -n 30 "$data/recess.log" 2>/dev/null || true
  echo "--- standard error (last lines)"; tail -n 30 "$work/game.err" 2>/dev/null || true
  exit 1
}
# Polls COMMAND every half second for up to SECONDS; gives up at once when the game has ended.
wait_for() {
  local seconds="$1"; shift
  local tries=$((seconds * 2))
  for ((i = 0; i < tries; ++i)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    if [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null; then fail "the game ended early"; fi
    sleep 0.5
  done
  return 1
}
logged() { grep -qF -- "$1" "$data/recess.log"; }
saved() {  # KEY VALUE: the store holds KEY at VALUE
  [ "$(sqlite3 "$data/prefs.db" "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null)" = "$2" ]
}

# Where each button of the walk through sits, in window pixels (1280 × 720, y from the top), read
# from the headless runner on the same content.
"$binary" --headless --ads none --data "$work/layout" >"$work/layout.json" 2>/dev/null <<'EOF'
wait 4
dump
click Chapter 1
wait 1
dump
click NextButton
wait 0.5
click NextButton
wait 0.5
click NextButton
wait 1
dump
click Render#1
wait 16
dump
EOF
centre() {  # DUMP-INDEX NAME [N]: "x y" of the N-th widget of that name
  python3 - "$work/layout.json" "$1" "$2" "${3:-1}" <<'EOF'
import json, sys
dumps = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
found = [w for w in dumps[int(sys.argv[2])]["widgets"] if w["name"] == sys.argv[3]]
x, y, width, height = found[int(sys.argv[4]) - 1]["rect"]
print(round((x + width / 2) * 1280 / 1920), round((y + height / 2) * 720 / 1080))
EOF
}
chapter=$(centre 0 "Chapter 1") next=$(centre 1 NextButton) level=$(centre 2 Render 1) ok=$(centre 3 OK) ||
  fail "the headless runner did not give the buttons' places"

# Xvfb takes the first free display number itself and writes it once it accepts clients, so runs
# side by side never collide.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
has_display() { [ -n "$(head -n 1 "$work/display")" ]; }
wait_for 30 has_display || fail "Xvfb did not start: $(tail -n 5 "$work/xvfb.log")"
display=":$(head -n 1 "$work/display")"
export DISPLAY="$display"
wait_for 30 xdotool getdisplaygeometry || fail "Xvfb did not start on $display"

mkdir -p "$data"
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  "$binary" --data "$data" --ads none >"$work/game.out" 2>"$work/game.err" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Recess$' | head -n 1) && [ -n "$window" ]; }
window=""
wait_for 120 find_window || fail "no game window"
find_window
xdotool windowmove "$window" 0 0 windowfocus --sync "$window" || true

click() {  # "X Y" in window pixels
  # shellcheck disable=SC2086
  xdotool mousemove --sync --window "$window" $1 sleep 0.2 mousedown 1 sleep 0.15 mouseup 1
}
shot() { xwd -root -silent >"$1" || fail "cannot capture the screen"; }
# Whether more than a SHARE of the sampled pixels of a box (window pixels) differ between two pictures.
changed() {  # BEFORE AFTER X Y WIDTH HEIGHT SHARE
  python3 - "$@" <<'EOF'
import sys
def pixels(path):
    data = open(path, "rb").read()
    header, line = int.from_bytes(data[0:4], "big"), int.from_bytes(data[48:52], "big")
    ncolors = int.from_bytes(data[76:80], "big")
    return line, data[header + ncolors * 12:]
line, a = pixels(sys.argv[1])
_, b = pixels(sys.argv[2])
x0, y0, w, h = (int(v) for v in sys.argv[3:7])
points = [(x, y) for y in range(y0, y0 + h, 4) for x in range(x0, x0 + w, 4)]
moved = sum(1 for x, y in points if a[y * line + x * 4:y * line + x * 4 + 3] != b[y * line + x * 4:y * line + x * 4 + 3])
print(f"real-window: {moved} of {len(points)} sampled pixels changed")
sys.exit(0 if moved > len(points) * float(sys.argv[7]) else 1)
EOF
}

box() { read -r x y <<<"$1"; echo $((x - 40)) $((y - 20)) 80 40; }  # "X Y": the box of a button there
# Whether a box looks the same in two pictures half a second apart: the screen there is drawn and still.
steady() {  # X Y WIDTH HEIGHT
  shot "$work/steady-1.xwd"
  sleep 0.5
  shot "$work/steady-2.xwd"
  ! changed "$work/steady-1.xwd" "$work/steady-2.xwd" "$@" 0.02
}
# Presses "X Y" until the store holds KEY at VALUE; a press the screen did not take yet changes nothing.
press_until_saved() {  # "X Y" KEY VALUE
  for _ in 1 2 3; do
    # shellcheck disable=SC2046
    wait_for 10 steady $(box "$1") || true
    click "$1"
    if wait_for 10 saved "$2" "$3"; then return 0; fi
  done
  return 1
}

# The splash, then the main menu asks for its banner.
wait_for 180 logged "Admob ShowBanner" || fail "the main menu did not come up"
shot "$work/menu.xwd"
press_until_saved "$chapter" currentMode 0 || fail "Chapter 1 was not chosen"
# The wardrobe is up once the spot of its Next button no longer shows the main menu.
read -r nx ny <<<"$next"
wardrobe_up() {
  shot "$work/wardrobe.xwd"
  changed "$work/menu.xwd" "$work/wardrobe.xwd" $((nx - 40)) $((ny - 20)) 80 40 0.3
}
wait_for 30 wardrobe_up || fail "the wardrobe did not come up"
# shellcheck disable=SC2046
wait_for 10 steady $(box "$next") || true
shot "$work/wardrobe.xwd"
# Next through the dresses, hairs and glasses to the level buttons: the spot of the first level's
# button turns from the wardrobe's picture into the button.
read -r lx ly <<<"$level"
levels_up() {
  shot "$work/levels.xwd"
  changed "$work/wardrobe.xwd" "$work/levels.xwd" $((lx - 40)) $((ly - 40)) 80 80 0.5
}
# A press the game missed leaves the wardrobe up, where one more Next is safe.
for _ in 1 2 3; do click "$next"; sleep 2; done
for _ in 1 2 3 4 5 6; do
  wait_for 6 levels_up && break
  click "$next"
  sleep 2
done
levels_up || fail "the level buttons did not come up"
press_until_saved "$level" currentLevel 0 || fail "the first level was not chosen"
# "Loading", the opening cut-scene, then the objective; OK starts the level. OK is pressed once its
# spot is still (the cut-scene moves); a press during a still moment of the cut-scene is lost harmlessly.
wait_for 240 saved StartingCutScene 1 || fail "the level's opening cut-scene did not play"
for _ in $(seq 1 24); do
  # shellcheck disable=SC2046
  wait_for 10 steady $(box "$ok") || true
  click "$ok"
  if wait_for 10 logged "Start_Mode_Chapter 1_Level_1"; then break; fi
done
logged "Start_Mode_Chapter 1_Level_1" || fail "OK did not start the level"
sleep 2
shot "$work/before.xwd"
xdotool keydown w
sleep 4
xdotool keyup w
sleep 1
shot "$work/after.xwd"
xdotool key Escape
sleep 1
stop "$game"
game=""

# The level ran: the log and the analytics sink heard it start, the store holds the chosen chapter
# and level and the opening cut-scene as seen, and the view moved while W was held.
grep -qF "Start_Mode_Chapter 1_Level_1" "$data/analytics/app.jsonl" || fail "the level never started"
saved currentMode 0 && saved currentLevel 0 && saved StartingCutScene 1 || fail "the store lost the level's start"
# The world above the HUD's bottom rows.
changed "$work/before.xwd" "$work/after.xwd" 0 150 1280 370 0.1 || fail "the picture did not change while W was held"
echo "real-window: the level started and the player walked"
