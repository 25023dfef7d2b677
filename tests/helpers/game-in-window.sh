# Sourced by the scripts that run the game in a window of an X server of their own: the
# leak suppressions for SDL's own allocations in sanitized builds, the game, a work folder,
# and the clean-up that stops the game and the server (game_pid, xvfb_pid) and removes the
# folder when the script ends. The display itself comes from own-display.sh.
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# For a windowed game whose leak report the script does not read: in a sanitized build the
# leak checker's slow unwinding can deadlock in the code that the display's software
# renderer compiles at run time, and the window then never appears.
window_lsan_options="$LSAN_OPTIONS:fast_unwind_on_malloc=1"
game="$QUILLORY_BINARY_DIR/quillory"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
    # The game closes its window while the server is still there to take it.
    for _ in $(seq 50); do
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
