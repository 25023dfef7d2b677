# Sourced by the scripts that need a window: starts an X server of the caller's own.
#
# start_own_display FIRST LAST GEOMETRY [LOG] tries the display numbers FIRST to LAST, skips
# those another server holds, and keeps the first Xvfb (screen GEOMETRY, output to LOG or
# nowhere) that is still running once it answers: another run may have taken the same number
# a moment earlier. It sets xvfb_pid and exports DISPLAY, or returns 1 when no server could
# be started. The caller stops the server (kill "$xvfb_pid") when it is done.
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
      DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}
