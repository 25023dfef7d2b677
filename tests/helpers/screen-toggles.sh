#!/usr/bin/env bash
# Toggles full screen with F11 and Alt+Enter, window -> full screen -> window, under a real
# window manager (openbox) on an X server of its own, with --scale 1 and 2, and after each
# toggle compares the window's size with the one the mode asks for and checks that the
# picture fills the window (or, in full screen, the screen, letterboxed to 4:3).
#
#   tests/helpers/screen-toggles.sh GAME DATA_PACK
#
# Exits 0 when every toggle gave the expected window and picture, 1 on the first wrong one
# (the screenshots stay in the folder it names), and 0 with a note when no X server or
# window manager can be started. QUILLORY_DISPLAYS="FIRST LAST" chooses the display numbers.
set -uo pipefail
game=${1:?game binary}
pack=${2:?data pack}
here=$(cd "$(dirname "$0")" && pwd)
read -r first last <<<"${QUILLORY_DISPLAYS:-85 89}"
screen_w=1280
screen_h=1024
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
game_pid=""
failed=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -z "$failed" ] && rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "screen-toggles: skipped, $tool is not installed"; exit 0; }
done
. "$here/own-display.sh"
if ! start_own_display "$first" "$last" "${screen_w}x${screen_h}x24" "$work/xvfb.log"; then
  echo "screen-toggles: skipped, no X server could be started on :$first to :$last"
  exit 0
fi
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
kill -0 "$wm_pid" 2>/dev/null || { echo "screen-toggles: skipped, the window manager did not start"; exit 0; }

# The mean brightness (0 to 1) of a region WxH+X+Y of a screenshot.
mean() { convert "$1" -crop "$2" +repage -format '%[fx:mean]' info:; }

# check SHOT TAG WANT_W WANT_H FULL: the window has the wanted size and its picture fills the
# 4:3 area centred in it, with black bars outside that area in full screen.
check() {
  local shot=$1 tag=$2 want_w=$3 want_h=$4 full=$5
  local geometry w h
  geometry=$(xwininfo -id "$window" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w" "h}')
  read -r w h <<<"$geometry"
  import -window root "$shot" 2>/dev/null || { echo "$tag: no screenshot"; return 1; }
  if [ "$w" != "$want_w" ] || [ "$h" != "$want_h" ]; then
    echo "$tag: window ${w}x${h}, expected ${want_w}x${want_h}"
    return 1
  fi
  local x0 y0 ox oy pw ph
  read -r x0 y0 <<<"$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print x" "y}')"
  # The 4:3 picture area inside the window.
  if [ $((w * 3)) -gt $((h * 4)) ]; then ph=$h; pw=$((h * 4 / 3)); else pw=$w; ph=$((w * 3 / 4)); fi
  ox=$((x0 + (w - pw) / 2))
  oy=$((y0 + (h - ph) / 2))
  local band=$((pw / 10)) corner
  # Each corner and the middle of the picture area show the game (the table is never black).
  for corner in "+$((ox + 4))+$((oy + 4))" "+$((ox + pw - band - 4))+$((oy + 4))" \
      "+$((ox + 4))+$((oy + ph - band - 4))" "+$((ox + pw - band - 4))+$((oy + ph - band - 4))" \
      "+$((ox + pw / 2))+$((oy + ph / 2))"; do
    if [ "$(convert "$shot" -crop "${band}x${band}${corner}" +repage -format '%[fx:mean>0.02]' info:)" != 1 ]; then
      echo "$tag: the picture does not reach ${corner} of the ${pw}x${ph} area at +$ox+$oy"
      return 1
    fi
  done
  if [ "$full" = 1 ] && [ "$oy" -gt 1 ]; then
    # The bars above and below the picture stay black.
    if [ "$(mean "$shot" "${w}x$((oy - y0 - 1))+${x0}+${y0}")" != 0 ]; then
      echo "$tag: the letterbox bar above the picture is not black"
      return 1
    fi
  fi
  echo "$tag: window ${w}x${h}, picture ${pw}x${ph} at +$ox+$oy: ok"
}

for scale in 1 2; do
  # The window fits the screen: 2 is lowered to 1.6 on 1280x1024 (1280x960).
  case $scale in
    1) win_w=800; win_h=600 ;;
    2) win_w=1280; win_h=960 ;;
  esac
  rm -rf "$work/xdg"
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" \
    "$game" --data "$pack" --level 1 --scale "$scale" --windowed -hwoff >"$work/game-$scale.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { failed=yes; echo "scale $scale: no window appeared"; cat "$work/game-$scale.log"; exit 1; }
  sleep 2
  check "$work/$scale-0.png" "scale $scale, window" "$win_w" "$win_h" 0 || failed=yes
  step=0
  for key in F11 F11 alt+Return alt+Return; do
    [ -n "$failed" ] && break
    step=$((step + 1))
    # A mode change may give the game a new window: look it up each time.
    window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
    xdotool key --window "$window" "$key"
    sleep 1.5
    window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
    if [ $((step % 2)) = 1 ]; then
      check "$work/$scale-$step.png" "scale $scale, $key to full screen" "$screen_w" "$screen_h" 1 || failed=yes
    else
      check "$work/$scale-$step.png" "scale $scale, $key back to a window" "$win_w" "$win_h" 0 || failed=yes
    fi
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  if [ -n "$failed" ]; then
    echo "screen-toggles: FAILED; the screenshots are in $work"
    exit 1
  fi
done
echo "screen-toggles: all toggles gave the expected window and picture"
