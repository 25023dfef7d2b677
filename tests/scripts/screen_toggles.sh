#!/usr/bin/env bash
# Full screen and back with F11 and Alt+Enter under a real window manager (openbox) on an X
# server of our own, with --scale 1 and 2, on the plain video path and on the default one.
# After each toggle the window must have the size the mode asks for, keep it (a key that
# goes on repeating by itself would switch again), and show the whole picture: filling the
# window, or the screen letterboxed to 4:3 with black bars, the same picture as before the
# toggle, neither cropped nor moved into a corner.
#
# The screenshots of a failed run are kept beside the test programs. QUILLORY_DISPLAYS="FIRST
# LAST" chooses the display numbers.
set -uo pipefail
. "$QUILLORY_SOURCE_DIR/tests/helpers/game-in-window.sh"
read -r first last <<<"${QUILLORY_DISPLAYS:-100 139}"
screen_w=1280
screen_h=1024
wm_pid=""
failures="$QUILLORY_BINARY_DIR/screen_toggles-failure"
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT

fail() {
  echo "FAIL: $*" >&2
  rm -rf "$failures"
  mkdir -p "$failures" && cp "$work"/*.png "$work"/*.log "$failures"/ 2>/dev/null \
    && echo "the screenshots and logs: $failures" >&2
  exit 1
}

for tool in Xvfb openbox xdotool xwininfo import convert compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "screen_toggles: skipped: $tool is not installed"
    exit 0
  fi
done
. "$QUILLORY_SOURCE_DIR/tests/helpers/own-display.sh"
if ! start_own_display "$first" "$last" "${screen_w}x${screen_h}x24" "$work/xvfb.log"; then
  echo "screen_toggles: skipped: no X server could be started on the displays $first to $last"
  exit 0
fi
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
kill -0 "$wm_pid" 2>/dev/null || fail "the window manager did not start"

# The game's window; a mode change may give it a new one, so it is looked up each time.
game_window() { xdotool search --name '^Quillory$' 2>/dev/null | head -n 1; }

# geometry: "W H X Y" of the game's window, or nothing.
geometry() {
  local id
  id=$(game_window)
  [ -n "$id" ] || return 0
  xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
    /Width:/{w=$2}/Height:/{h=$2}END{if (w) print w" "h" "x" "y}'
}

# The 4:3 picture area (W H X Y on the screen) of a window of the given geometry.
picture_area() {
  local w=$1 h=$2 x=$3 y=$4 pw ph
  if [ $((w * 3)) -gt $((h * 4)) ]; then ph=$h; pw=$((h * 4 / 3)); else pw=$w; ph=$((w * 3 / 4)); fi
  echo "$pw $ph $((x + (w - pw) / 2)) $((y + (h - ph) / 2))"
}

# The picture of a screenshot's area, brought to 200x150 for comparing.
cut_picture() { convert "$1" -crop "$2x$3+$4+$5" +repage -resize '200x150!' "$6"; }

# The root mean square difference of two pictures, 0 (the same) to 1.
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }

# check TAG WANT_W WANT_H FULL: waits for the window to take the wanted size, makes sure it
# keeps it, and compares its picture with the one shown before the first toggle.
check() {
  local tag=$1 want_w=$2 want_h=$3 full=$4 shot="$work/$1.png"
  local w="" h="" x y
  for _ in $(seq 100); do
    read -r w h x y <<<"$(geometry)"
    [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] && break
    sleep 0.1
  done
  [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] || fail "$tag: window ${w:-none}x${h:-none}, expected ${want_w}x${want_h}"
  # Longer than a key repeat's delay: a toggle that repeats by itself shows by now.
  sleep 1
  read -r w h x y <<<"$(geometry)"
  [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] || fail "$tag: the window went on to ${w:-none}x${h:-none}"
  local pw ph ox oy
  read -r pw ph ox oy <<<"$(picture_area "$w" "$h" "$x" "$y")"
  import -window root "$shot" 2>/dev/null || fail "$tag: no screenshot"
  cut_picture "$shot" "$pw" "$ph" "$ox" "$oy" "$work/$tag-picture.png"
  if [ -z "$reference" ]; then
    # The first picture, once the board has faded in and been dealt, is the one to keep.
    local settled=""
    for _ in $(seq 120); do
      sleep 0.5
      import -window root "$shot" 2>/dev/null || fail "$tag: no screenshot"
      cut_picture "$shot" "$pw" "$ph" "$ox" "$oy" "$work/$tag-next.png"
      # The card table is never black: a black picture is the game still starting.
      if awk -v d="$(difference "$work/$tag-picture.png" "$work/$tag-next.png")" \
          -v m="$(convert "$work/$tag-next.png" -format '%[fx:mean]' info:)" 'BEGIN{exit !(d < 0.01 && m > 0.1)}'; then
        settled=yes
        break
      fi
      mv "$work/$tag-next.png" "$work/$tag-picture.png"
    done
    [ -n "$settled" ] || fail "$tag: the picture never came to rest"
    reference="$work/$tag-picture.png"
  else
    # The card table's clock ticks meanwhile; a cropped, shrunk or moved picture differs
    # everywhere.
    local difference
    difference=$(difference "$reference" "$work/$tag-picture.png")
    awk -v d="$difference" 'BEGIN{exit !(d < 0.06)}' \
      || fail "$tag: the ${pw}x${ph} picture at +$ox+$oy is not the game's picture (difference $difference)"
  fi
  # In full screen the bars above and below the picture stay black.
  if [ "$full" = 1 ] && [ "$oy" -gt "$y" ]; then
    local bar
    bar=$(convert "$shot" -crop "${w}x$((oy - y))+${x}+${y}" +repage -format '%[fx:maxima]' info:)
    [ "$bar" = 0 ] || fail "$tag: the letterbox bar above the picture is not black"
    bar=$(convert "$shot" -crop "${w}x$((oy - y))+${x}+$((oy + ph))" +repage -format '%[fx:maxima]' info:)
    [ "$bar" = 0 ] || fail "$tag: the letterbox bar below the picture is not black"
  fi
  echo "$tag: window ${w}x${h}, picture ${pw}x${ph} at +$ox+$oy: ok"
}

# run SCALE PATH_WORD...: one game, toggled four times.
run() {
  local scale=$1 name=$2 win_w win_h
  shift 2
  # The window fits the screen: 2 is lowered to 1.6 on 1280x1024 (1280x960).
  case $scale in
    1) win_w=800; win_h=600 ;;
    2) win_w=1280; win_h=960 ;;
  esac
  rm -rf "$work/xdg"
  # This check reads no leak report (see window_lsan_options).
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" \
    LSAN_OPTIONS="$window_lsan_options" \
    "$game" --level 1 --scale "$scale" --windowed "$@" >"$work/game-$name.log" 2>&1 &
  game_pid=$!
  reference=""
  check "$name-window" "$win_w" "$win_h" 0
  local step=0 key
  for key in F11 F11 alt+Return alt+Return; do
    step=$((step + 1))
    xdotool key --window "$(game_window)" "$key"
    if [ $((step % 2)) = 1 ]; then
      check "$name-$step-$key-full" "$screen_w" "$screen_h" 1
    else
      check "$name-$step-$key-window" "$win_w" "$win_h" 0
    fi
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

run 1 scale1-plain -hwoff
run 2 scale2-plain -hwoff
run 2 scale2-default
echo "screen_toggles: all checks passed"
