#!/usr/bin/env bash
# Under an X server of its own, the game opens a window titled "Quillory", and closing that
# window the way a window manager does ends the game with exit code 0 within a few seconds.
set -uo pipefail
. "$QUILLORY_SOURCE_DIR/tests/helpers/game-in-window.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

cc -O2 "$QUILLORY_SOURCE_DIR/tests/helpers/close-window.c" -o "$work/close-window" -lX11 \
  || fail "the close-window helper did not build"

# A display of our own, on a number nobody uses.
. "$QUILLORY_SOURCE_DIR/tests/helpers/own-display.sh"
start_own_display 140 199 1024x768x24 "$work/xvfb.log" || fail "no X server of our own could be started"

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" "$game" -hwoff \
  >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Quillory$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/game.log" >&2; fail "no window titled Quillory appeared"; }
[ "$(xdotool getwindowname "$window")" = "Quillory" ] || fail "the window is not titled Quillory"

"$work/close-window" "$window" || fail "the close request could not be sent"
ended=""
for _ in $(seq 50); do
  if ! kill -0 "$game_pid" 2>/dev/null || grep -q '^State:.*Z' "/proc/$game_pid/status" 2>/dev/null; then
    ended=yes
    break
  fi
  sleep 0.1
done
[ -n "$ended" ] || fail "the game did not end within 5 seconds of closing its window"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 0 ] || { cat "$work/game.log" >&2; fail "the game ended with exit code $status"; }
echo "window: all checks passed"
