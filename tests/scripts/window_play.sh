#!/usr/bin/env bash
# The first minutes of play in a real window, held against the same play run headless: the
# main menu, the new player's name typed and Return, the main menu greeting the player, the
# map's first visit, and the first card table with its help and then without it. Each
# screen the window reaches is compared with the headless run's picture of the same moment
# (`--fixed-step --input --screenshot`), region by region, in areas that do not move by
# themselves: the sky and its clouds, the caret and the clock are left out. A region passes
# with a few differing pixels; the regions of each screen are first shown to tell it from
# the screen before, so a wrong screen cannot pass. The game in the window runs on its own
# clock, and every wait polls the window's pictures.
set -uo pipefail
. "$QUILLORY_SOURCE_DIR/tests/helpers/game-in-window.sh"

# The last window picture and the reference it was held against are kept beside the test
# programs when a step fails, for looking at.
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$QUILLORY_BINARY_DIR/window_play-failure.png" \
    && echo "the last window picture: $QUILLORY_BINARY_DIR/window_play-failure.png" >&2
  [ -n "${reference:-}" ] && [ -f "$reference" ] \
    && cp "$reference" "$QUILLORY_BINARY_DIR/window_play-reference.png" \
    && echo "its headless reference: $QUILLORY_BINARY_DIR/window_play-reference.png" >&2
  [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
  exit 1
}

for tool in Xvfb xdotool import convert compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window_play: skipped: $tool is not installed, so no window can be driven"
    exit 0
  fi
done

# The play as the headless run gets it, by frame number; the window gets the same presses,
# keys and pointer positions from xdotool once each screen has come.
cat >"$work/play.txt" <<'EOF'
260 move 400 255        # onto Play
262 down 1 400 255
266 up 1 400 255
320 key 97 'A' 1        # the name, with Shift for the capital
324 key 110 'n'
328 key 110 'n'
345 key 13              # Return
410 down 1 400 255      # Play again, for the map
414 up 1 400 255
610 move 704 566        # the map's Play
612 down 1 704 566
616 up 1 704 566
800 move 399 341        # Let's Play in the first table's help
802 down 1 399 341
806 up 1 399 341
EOF

# The screens compared: the headless frame that shows each, and its regions as
# "WIDTHxHEIGHT+X+Y FUZZ" on the 800x600 canvas. The title lies on the sky, whose pictures
# cross-fade, so only a large change of colour counts there.
screens=(menu dialog name greeting map help table)
declare -A frame=([menu]=255 [dialog]=310 [name]=340 [greeting]=400 [map]=600 [help]=790 [table]=870)
declare -A regions=(
  [menu]="260x36+270+14 20% 240x256+280+244 5% 420x30+190+520 5%"
  [dialog]="300x80+250+105 5% 330x36+236+410 5%"
  [name]="40x26+241+221 5% 300x80+250+105 5% 330x36+236+410 5%"
  [greeting]="260x36+270+14 20% 240x256+280+244 5% 420x30+190+520 5%"
  [map]="500x340+150+125 5% 150x50+5+48 5% 780x36+10+546 5%"
  [help]="440x220+180+155 5% 260x90+20+8 5% 800x96+0+500 5%"
  [table]="420x210+190+140 5% 260x90+20+8 5% 800x96+0+500 5%"
)

# Each reference comes from a run of its own with an empty save folder; the runs are short
# and go side by side.
pids=()
for screen in "${screens[@]}"; do
  mkdir -p "$work/headless-$screen"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/headless-$screen" \
    "$game" --fixed-step --frames "${frame[$screen]}" --input "$work/play.txt" \
    --screenshot "$work/$screen.png" >"$work/headless-$screen.log" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || fail "a headless run ended with an error"
done
for screen in "${screens[@]}"; do
  [ -s "$work/$screen.png" ] || fail "$screen: the headless run wrote no picture"
done

# differing IMAGE REFERENCE GEOMETRY FUZZ: how many pixels of the region differ by more
# than the fuzz.
differing() {
  local count
  count=$(compare -metric AE -fuzz "$4" "$1[$3]" "$2[$3]" null: 2>&1)
  echo "${count%% *}"
}

# mismatches IMAGE SCREEN: the regions of the screen whose pixels differ from the reference
# in more than a few places, each as "geometry: count"; nothing when all of them match.
mismatches() {
  local image=$1 screen=$2 i geometry fuzz size area count
  local -a list=(${regions[$2]})
  for ((i = 0; i < ${#list[@]}; i += 2)); do
    geometry=${list[i]} fuzz=${list[i + 1]}
    size=${geometry%%+*}
    area=$(( ${size%x*} * ${size#*x} ))
    count=$(differing "$image" "$work/$screen.png" "$geometry" "$fuzz")
    [[ $count =~ ^[0-9]+$ ]] || count=$area
    [ "$count" -le $(( area / 400 + 8 )) ] || echo "$geometry: $count"
  done
}

# The regions of every screen must tell it from the screen before it.
for ((s = 1; s < ${#screens[@]}; s++)); do
  before=${screens[s - 1]} screen=${screens[s]}
  [ -n "$(mismatches "$work/$before.png" "$screen")" ] \
    || fail "$screen: its regions do not tell it from $before"
done

. "$QUILLORY_SOURCE_DIR/tests/helpers/own-display.sh"
if ! start_own_display 60 69 1024x768x24 "$work/xvfb.log"; then
  echo "window_play: skipped: no X server could be started on the displays 60 to 69"
  exit 0
fi

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" LSAN_OPTIONS="$window_lsan_options" \
  "$game" -hwoff \
  >"$work/game.log" 2>&1 &
game_pid=$!

# A loaded machine may keep the window waiting for a while.
window=""
start=$SECONDS
while [ $(( SECONDS - start )) -lt 60 ]; do
  kill -0 "$game_pid" 2>/dev/null || fail "start-up: the game ended"
  window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "start-up: no window titled Quillory appeared in 60 s"
# The headless run's pointer stands at the canvas's corner until the script moves it; the
# main menu lights what lies under the pointer when it comes.
xdotool mousemove --window "$window" 0 0

# reached SCREEN [SECONDS]: waits until the window shows the screen in two pictures in a
# row; a fade still running would not match twice, and its screen takes no input yet.
reached() {
  local screen=$1 limit=${2:-20} start=$SECONDS matched=0 found=""
  reference="$work/$screen.png"
  while [ $(( SECONDS - start )) -lt "$limit" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "$screen: the game ended"
    if import -window "$window" "$work/shot.png" 2>/dev/null; then
      found=$(mismatches "$work/shot.png" "$screen")
      if [ -z "$found" ]; then
        matched=$(( matched + 1 ))
        [ "$matched" -ge 2 ] && return 0
      else
        matched=0
      fi
    fi
    sleep 0.1
  done
  fail "$screen: after ${limit} s the window differs from the headless picture in" $found
}

# A press and release at the pointer, held as a hand holds a mouse button.
press() {
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

reached menu 30
xdotool mousemove --window "$window" 400 255
press
reached dialog
xdotool type --delay 120 Ann
reached name
xdotool key Return
reached greeting
press
reached map
xdotool mousemove --window "$window" 704 566
press
reached help 30
xdotool mousemove --window "$window" 399 341
press
reached table

kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window was closed"
echo "window_play: the window showed every screen as the headless run did"
