#!/usr/bin/env bash
# Whole-program figures under an X server of its own: time from launch to the first picture,
# resident memory after 5 seconds, and the processor time used over 20 seconds on a still
# screen, for the accelerated video path (the default) and the plain one (-hwoff).
# Usage: bench/whole-program.sh [BUILD_DIR] (default: build). The data pack is
# BUILD_DIR/Resources.dll when it exists, or QUILLORY_PACK.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd) || { echo "no build folder" >&2; exit 1; }
game="$build/quillory"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }
pack="${QUILLORY_PACK:-$build/Resources.dll}"
data=()
if [ -e "$pack" ]; then data=(--data "$pack"); else pack="(none)"; fi
ticks_per_second=$(getconf CLK_TCK)

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# An X server of our own on a number nobody uses.
display=""
for n in $(seq 200 259); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null; then display=$n; break; fi
  xvfb_pid=""
done
[ -n "$display" ] || { echo "no X server could be started" >&2; exit 1; }
export DISPLAY=":$display"

# Launches the game with the given extra words; sets game_pid, the trace goes to $work/trace.
launch() {
  env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" \
    QUILLORY_TRACE_STARTUP=1 "$game" "${data[@]}" "$@" >/dev/null 2>"$work/trace" &
  game_pid=$!
}

stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

# Milliseconds from launch to the first picture; the best and the middle of five runs.
first_picture() {
  local times=()
  for _ in 1 2 3 4 5; do
    local start
    start=$(date +%s.%N)
    launch "$@"
    local line=""
    for _ in $(seq 200); do
      line=$(grep -m1 'first picture at' "$work/trace" 2>/dev/null)
      [ -n "$line" ] && break
      sleep 0.02
    done
    stop_game
    [ -n "$line" ] || { echo "n/a"; return; }
    times+=("$(awk -v a="$start" -v b="${line##* }" 'BEGIN { printf "%.0f", (b - a) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "best %d ms, median %d ms", v[1], v[3] }'
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Resident memory after 5 s, then the processor share over the next 20 s.
steady_state() {
  launch "$@"
  sleep 5
  local rss threads before after
  rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
  threads=$(awk '/^Threads/ { print $2 }' "/proc/$game_pid/status")
  before=$(cpu_ticks "$game_pid")
  sleep 20
  after=$(cpu_ticks "$game_pid")
  stop_game
  awk -v r="$rss" -v t="$threads" -v d=$((after - before)) -v hz="$ticks_per_second" \
    'BEGIN { printf "resident %s MiB (%s threads), idle CPU %.3f %% of a core", r, t, d * 100 / (hz * 20) }'
}

# The peak resident memory of a whole 8-second run, as /usr/bin/time reports it.
peak_memory() {
  env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" \
    /usr/bin/time -f '%M' -o "$work/time" timeout -s TERM 8 "$game" "${data[@]}" "$@" >/dev/null 2>&1
  tail -n 1 "$work/time" | awk '{ printf "peak %.1f MiB", $1 / 1024 }'
}

echo "whole program: $game"
echo "data pack: $pack"
echo "targets: first picture within 150 ms, under 64 MiB, idle under 0.15 % of a core"
for path in accelerated plain; do
  words=()
  [ "$path" = plain ] && words=(-hwoff)
  echo "$path path: first picture $(first_picture "${words[@]}")"
  echo "$path path: $(steady_state "${words[@]}"), $(peak_memory "${words[@]}")"
done
