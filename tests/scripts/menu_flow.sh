#!/usr/bin/env bash
# The menus as a player meets them, in a real window under an X server of our own and with
# an empty save folder: the main menu greets nobody, Play asks for a name, the typed name
# and Return make the player (its files appear in the save folder) and the main menu greets
# them; Play leads to the map, the map's Play to the first card table with its help; the
# card-game menu, the pause, the options dialog and the help pages each open and close
# again. Each screen is recognised by one pixel of a screenshot at a spot where it differs
# from the screen before.
# The game runs on its own clock, as for a player; every wait polls.
set -uo pipefail
. "$QUILLORY_SOURCE_DIR/tests/helpers/game-in-window.sh"

# The last screenshot is kept beside the test programs when a step fails, for looking at.
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$QUILLORY_BINARY_DIR/menu_flow-failure.png" \
    && echo "the last screenshot: $QUILLORY_BINARY_DIR/menu_flow-failure.png" >&2
  [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
  exit 1
}

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "menu_flow: skipped: $tool is not installed, so no window can be driven"
    exit 0
  fi
done
. "$QUILLORY_SOURCE_DIR/tests/helpers/own-display.sh"
if ! start_own_display 90 94 1024x768x24 "$work/xvfb.log"; then
  echo "menu_flow: skipped: no X server could be started on the displays 90 to 94"
  exit 0
fi

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" LSAN_OPTIONS="$window_lsan_options" \
  "$game" -hwoff \
  >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 150); do
  window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "start-up: no window titled Quillory appeared"

# The colour "R G B" of the window's pixel at (x, y), from a fresh screenshot.
pixel() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info: 2>/dev/null
}

# Whether colour "R G B" ($1) lies within 24 of "R G B" ($2) in every channel.
near() {
  local -a have=($1) want=($2)
  [ ${#have[@]} = 3 ] || return 1
  local i d
  for i in 0 1 2; do
    d=$(( have[i] - want[i] ))
    [ "${d#-}" -le 24 ] || return 1
  done
}

# expect STEP X Y "R G B" [SECONDS]: waits until the pixel at (x, y) shows the colour and
# stays exactly the same in two screenshots in a row: a fade still running changes it
# from one to the next, and its screen takes no clicks yet. Fails with the step's name and
# the colour last seen otherwise.
expect() {
  local step=$1 x=$2 y=$3 want=$4 limit=${5:-15} seen="" last="" start=$SECONDS
  while [ $(( SECONDS - start )) -lt "$limit" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "$step: the game ended"
    seen=$(pixel "$x" "$y")
    near "$seen" "$want" && [ "$seen" = "$last" ] && return 0
    last=$seen
    sleep 0.1
  done
  fail "$step: at ($x,$y) the screen shows ($seen), not ($want), after ${limit} s"
}

# absent STEP X Y "R G B": the pixel at (x, y) does not show the colour now.
absent() {
  local seen
  seen=$(pixel "$2" "$3")
  [ -n "$seen" ] || fail "$1: no screenshot could be taken"
  near "$seen" "$4" && fail "$1: at ($2,$3) the screen shows ($seen), which it should not"
  return 0
}

# A press and release at the pointer, held as a hand holds a mouse button.
press() {
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

# click STEP X Y: moves the pointer to (x, y) and presses there, once: a button takes a
# press however the pointer came onto it, and expect has already waited out the fades,
# which drop input. Whether the screen that follows is the right one is for expect to judge.
click() {
  xdotool mousemove --window "$window" "$2" "$3" || fail "$1: the pointer could not be moved"
  press
}

# The colours of the screens at their probes.
sky="196 137 107"          # the main menu's evening sky left of the buttons
wood="79 49 27"            # a dialog's wooden panel
gold="246 208 123"         # the last letter of "Welcome Ann" in the main menu's title
parchment="223 198 148"    # the map's first-visit scroll
card="248 243 231"         # the face of a card on the first table
dimmed="39 46 52"          # the card table darkened behind the card-game menu
menu_wood="65 44 29"       # the card-game menu's panel at its title
pause_wood="63 46 29"      # the pause overlay's panel
help_wood="74 46 25"       # the first card table's help panel
options_wood="71 43 24"    # the options dialog's panel, lighter than the menu behind it
help_page="237 219 177"    # the card-game help page's paper by its title

expect "main menu" 200 300 "$sky" 20
absent "main menu greets nobody" 516 44 "$gold"
click "Play on the main menu" 400 255
expect "new player dialog" 200 300 "$wood"
xdotool type --delay 120 Ann
xdotool key Return
expect "main menu greets the new player" 516 44 "$gold"
expect "main menu after the new player" 200 300 "$sky" 5
saves=$(find "$work/xdg" -name players.kxe -printf '%h\n' 2>/dev/null | head -n 1)
[ -n "$saves" ] || fail "new player: no players.kxe in the save folder"
[ -s "$saves/players.kxe" ] || fail "new player: players.kxe is empty"
[ -s "$saves/Ann.kxe" ] || fail "new player: no Ann.kxe beside players.kxe"

click "Play for the map" 400 255
expect "map with its first-visit scroll" 200 300 "$parchment"
click "Play on the map" 704 566
expect "first card table with its help" 200 300 "$help_wood"
click "Let's Play" 399 341
expect "card table" 230 185 "$card"

click "Menu" 478 543
expect "card-game menu opens" 400 100 "$menu_wood"
click "Resume Game" 400 154
expect "card-game menu closes" 230 185 "$card"

click "Pause" 578 543
expect "pause" 400 260 "$pause_wood"
click "a click on the pause overlay" 400 420
expect "unpause" 230 185 "$card"

click "Menu again" 478 543
expect "card-game menu before the options" 400 100 "$menu_wood"
click "Options" 400 262
expect "options dialog opens" 200 300 "$options_wood"
click "Cancel in the options" 484 414
expect "options dialog closes to the card-game menu" 200 300 "$dimmed"
# The menu fades back in after the options have gone, away from the probe above.
expect "card-game menu back after the options" 400 100 "$menu_wood"
click "Resume Game after the options" 400 154
expect "back on the card table" 230 185 "$card"

click "Menu for the help" 478 543
expect "card-game menu before the help" 400 100 "$menu_wood"
click "How to Play" 400 209
expect "the first help page" 400 100 "$help_page"
click "Close on the help page" 485 454
expect "card-game menu back after the help" 400 100 "$menu_wood"
click "Resume Game after the help" 400 154
expect "back on the card table after the help" 230 185 "$card"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window was closed"
echo "menu_flow: all checks passed"
