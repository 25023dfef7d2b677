# Sourced by the scripts that need a window: starts an X server of the caller's own.
#
# start_own_display FIRST LAST GEOMETRY [LOG] tries the display numbers FIRST to LAST, skips
# those another server holds, and keeps the first Xvfb (screen GEOMETRY, output to LOG or
# nowhere) that answers and holds the display's lock itself: another run may have started a
# server on the same number a moment earlier, and then the one that answers is that run's,
# while ours waits for the lock and gives up. It sets xvfb_pid and exports DISPLAY, or
# returns 1 when no server could be started. The caller stops the server
# (kill "$xvfb_pid") when it is done.
start_own_display() {
  local first=$1 last=$2 geometry=$3 log=${4:-/dev/null} n
  xvfb_pid=""
  for n in $(seq "$first" "$last"); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      own_display_answers "$n" && break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && own_display_answers "$n"; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}

# Whether display N answers and its lock names our server ($xvfb_pid).
own_display_answers() {
  local holder
  holder=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock") || return 1
  [ "$holder" = "$xvfb_pid" ] && DISPLAY=":$1" xdotool getmouselocation >/dev/null 2>&1
}
