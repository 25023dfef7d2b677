#!/usr/bin/env bash
# Whole-program figures, side by side with a bare SDL program (bench/bare-sdl.c: it opens
# its window and draws one 800x600 picture), in one run under an X server of its own:
#   - launch to window mapped, to the first picture, to the first picture that is not all
#     black (medians of 5 launches, one after the other);
#   - on still screens reached after the start-up pictures and the opening (the card table,
#     the main menu, the map, the pause screen, the eye spy scene with its clock counting
#     down): the processor share over a quiet stretch
#     and the resident memory at its end, with the peak (medians of 5 runs, side by side
#     where no clicks are needed, one at a time where they are; the bare program has one
#     still screen).
# The plain video path (-hwoff, software presentation) is measured throughout; the default
# (accelerated) path for start-up and the card table.
#
# Usage: bench/whole-program.sh [--quick] [--compare GAME] [BUILD_DIR]
#   BUILD_DIR        the build folder (default: build): its quillory, bench/quillory-bare-sdl
#                    and Resources.dll (or QUILLORY_PACK)
#   --compare GAME   a second game program measured in the same run, in its own column
#                    (another build of the game, say the one before a change)
#   --quick          one launch each and short stretches: a smoke run, not figures
# QUILLORY_BENCH_DISPLAYS="FIRST LAST" picks the X display numbers tried (default 200 259);
# QUILLORY_BENCH_SCREENS=FOLDER keeps a screenshot of every still screen there.
# The times come from the programs' own start-up lines (QUILLORY_TRACE_STARTUP=1), which
# judge the flipped pixels themselves, and from xdotool for the mapped window; processor
# time from /proc/PID/schedstat (nanoseconds), memory from /proc/PID/status.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

quick=0
compare=""
build_arg=""
while [ $# -gt 0 ]; do
  case $1 in
    --quick) quick=1 ;;
    --compare) shift; compare=${1:-} ;;
    *) build_arg=$1 ;;
  esac
  shift
done
build=$(cd "${build_arg:-$top/build}" && pwd) || { echo "no build folder" >&2; exit 1; }
game="$build/quillory"
bare="$build/bench/quillory-bare-sdl"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 1; }
[ -x "$bare" ] || { echo "no bare SDL program at $bare (build with QUILLORY_BENCH=ON)" >&2; exit 1; }
if [ -n "$compare" ]; then
  compare=$(cd "$(dirname "$compare")" && pwd)/$(basename "$compare")
  [ -x "$compare" ] || { echo "no game to compare at $compare" >&2; exit 1; }
fi
pack="${QUILLORY_PACK:-$build/Resources.dll}"
[ -e "$pack" ] || { echo "no data pack at $pack" >&2; exit 1; }
for tool in Xvfb xdotool convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is needed" >&2; exit 1; }
done

keep_screens=${QUILLORY_BENCH_SCREENS:-}
if [ "$quick" = 1 ]; then runs=1; quiet=3; else runs=5; quiet=10; fi

work=$(mktemp -d)
xvfb_pid=""
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

. "$top/tests/helpers/own-display.sh"
read -r first_display last_display <<<"${QUILLORY_BENCH_DISPLAYS:-200 259}"
start_own_display "$first_display" "$last_display" 4096x1280x24 \
  || { echo "no X server could be started" >&2; exit 1; }

# The bare program's picture: the game's own splash picture, as a PNG.
picture="$work/picture.png"
if [ -d "$build/pack" ] && [ -f "$build/pack/splash.jpg" ]; then
  convert "$build/pack/splash.jpg" "$picture"
else
  convert -size 800x600 gradient:orange-navy "$picture"
fi

# A save folder with one player, "Ann", made by a scripted run on the fixed clock: the
# still screens are then reached by clicks as a player gives them (the game then runs as
# for a player, not as an automated run).
cat >"$work/new-player.txt" <<'EOF'
300 move 400 255
305 down 1 400 255
310 up 1 400 255
360 key 65 'A'
365 key 110 'n'
370 key 110 'n'
380 key 13
EOF
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/template.xdg" "$game" --data "$pack" \
  -hwoff --fixed-step --frames 420 --input "$work/new-player.txt" >/dev/null 2>&1
[ -n "$(find "$work/template.xdg" -name Ann.kxe 2>/dev/null)" ] || { echo "no player could be made" >&2; exit 1; }

# The clicks to each still screen: "SECONDS X Y" after the launch. The main menu stands
# still after its start-up pictures; Play leads to the map; the map's Play, the first
# table's help and the Pause button to the pause screen. The eye spy scene of stage 3 opens
# straight from the command line, with a profile that has no first-visit help to show; its
# quiet stretch ends well before the idle notice, 30 seconds into the visit.
clicks_menu=""
clicks_map="12 400 255"
clicks_pause="12 400 255 18 704 566 23 399 341 28 578 543"

# launch PROGRAM PATH TAG WORDS...: starts one program with its own save folder on the
# given video path ("plain" or "default"); its trace goes to $work/TAG.trace. Sets pid.
launch() {
  local program=$1 path=$2 tag=$3
  shift 3
  local -a environment=(env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION
    SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/$tag.xdg" QUILLORY_TRACE_STARTUP=1)
  [ -n "${with_player:-}" ] && cp -r "$work/template.xdg" "$work/$tag.xdg"
  local -a words=()
  if [ "$program" = "$bare" ]; then
    # The bare program gets what the game's plain path asks of SDL.
    [ "$path" = plain ] && environment+=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
    words=("$picture")
  else
    words=(--data "$pack")
    [ "$path" = plain ] && words+=(-hwoff)
  fi
  "${environment[@]}" "$program" "${words[@]}" "$@" >/dev/null 2>"$work/$tag.trace" &
  pid=$!
  pids+=("$pid")
}

stop() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print v[int((NR + 1) / 2)] }'; }

# Milliseconds from `start` to the time on the trace line that says WHAT, or nothing.
trace_ms() {
  local line
  line=$(grep -m1 "$2 at" "$work/$3.trace" 2>/dev/null) || return
  awk -v a="$1" -v b="${line##* }" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'
}

# startup PROGRAM PATH NAME: medians of launch to mapped, first picture, first non-black.
startup() {
  local program=$1 path=$2 name=$3 i mapped=() first=() colour=()
  local title='^Quillory$'
  [ "$program" = "$bare" ] && title='^bare SDL$'
  for i in $(seq "$runs"); do
    local tag="start-$name-$path-$i" start now found=""
    start=$(date +%s.%N)
    launch "$program" "$path" "$tag"
    for _ in $(seq 1000); do
      if xdotool search --onlyvisible --pid "$pid" --name "$title" >/dev/null 2>&1; then
        now=$(date +%s.%N)
        found=1
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
    done
    [ -n "$found" ] && mapped+=("$(awk -v a="$start" -v b="$now" 'BEGIN { printf "%.0f", (b - a) * 1000 }')")
    # The first picture that is not black may come seconds later, after a fade.
    for _ in $(seq 300); do
      grep -q 'first non-black picture at' "$work/$tag.trace" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.02
    done
    stop "$pid"
    first+=("$(trace_ms "$start" 'first picture' "$tag")")
    colour+=("$(trace_ms "$start" 'first non-black picture' "$tag")")
  done
  result["$path mapped $name"]=$(printf '%s\n' "${mapped[@]}" | grep . | median)
  result["$path first $name"]=$(printf '%s\n' "${first[@]}" | grep . | median)
  result["$path colour $name"]=$(printf '%s\n' "${colour[@]}" | grep . | median)
}

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat" 2>/dev/null; }
status_mib() { awk -v k="$2:" '$1 == k { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }

# still PROGRAM PATH NAME SCREEN SETTLE CLICKS WORDS...: the runs reach their screen and
# come to rest; SETTLE seconds after its launch the processor share of each over the quiet
# stretch and its memory at the end are taken, and the medians go to the results. Runs
# without clicks start side by side, each window in a place of its own on the wide
# screen. Runs with CLICKS ("SECONDS X Y" after the launch) go one at a time: the X server
# has no window manager, so the focus follows the pointer, and clicking in one window
# would take the focus from another while its screen still changes.
still() {
  local program=$1 path=$2 name=$3 screen=$4 settle=$5 clicks=$6
  shift 6
  local at_once=$runs
  [ -n "$clicks" ] && at_once=1
  local cpu=() rss=() peak=() done_runs=0
  local title='^Quillory$'
  [ "$program" = "$bare" ] && title='^bare SDL$'
  while [ "$done_runs" -lt "$runs" ]; do
    local i run_pids=() windows=() before=() started
    started=$SECONDS
    for i in $(seq "$at_once"); do
      with_player=1 launch "$program" "$path" "still-$name-$path-$screen-$((done_runs + i))" "$@"
      run_pids+=("$pid")
    done
    for i in "${!run_pids[@]}"; do
      local w=""
      for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --pid "${run_pids[$i]}" --name "$title" 2>/dev/null | head -n 1)
        [ -n "$w" ] && break
        sleep 0.05
      done
      windows[$i]=$w
      if [ -n "$w" ]; then
        xdotool windowmove "$w" $((i * 810)) 0
      else
        # Without its window the run cannot reach its screen: it is left out of the figures.
        echo "whole-program: $name $path $screen: no window appeared; the run is left out" >&2
      fi
    done
    local -a steps=($clicks)
    local k
    for ((k = 0; k + 2 < ${#steps[@]}; k += 3)); do
      while [ $((SECONDS - started)) -lt "${steps[k]}" ]; do sleep 0.1; done
      for i in "${!windows[@]}"; do
        [ -n "${windows[$i]}" ] || continue
        xdotool mousemove --window "${windows[$i]}" "${steps[k + 1]}" "${steps[k + 2]}" mousedown 1
        sleep 0.1
        xdotool mouseup 1
      done
    done
    # The pointer leaves the windows, so that no hover plays on the still screens.
    xdotool mousemove 4090 1270
    while [ $((SECONDS - started)) -lt "$settle" ]; do sleep 0.1; done
    for i in "${!run_pids[@]}"; do before[$i]=$(cpu_ns "${run_pids[$i]}"); done
    sleep "$quiet"
    for i in "${!run_pids[@]}"; do
      local p=${run_pids[$i]} after
      [ -n "${windows[$i]}" ] || continue
      after=$(cpu_ns "$p")
      if [ -n "$after" ] && [ -n "${before[$i]}" ]; then
        cpu+=("$(awk -v d=$((after - before[i])) -v s="$quiet" 'BEGIN { printf "%.3f", d / (s * 1e9) * 100 }')")
        rss+=("$(status_mib "$p" VmRSS)")
        peak+=("$(status_mib "$p" VmHWM)")
      fi
    done
    if [ -n "$keep_screens" ]; then
      for i in "${!windows[@]}"; do
        [ -n "${windows[$i]}" ] || continue
        import -window "${windows[$i]}" "$keep_screens/$name-$path-$screen-$((done_runs + i)).png" 2>/dev/null
      done
    fi
    for i in "${!run_pids[@]}"; do stop "${run_pids[$i]}"; done
    done_runs=$((done_runs + at_once))
  done
  result["$path cpu-$screen $name"]=$(printf '%s\n' "${cpu[@]}" | grep . | median)
  result["$path rss-$screen $name"]=$(printf '%s\n' "${rss[@]}" | grep . | median)
  result["$path peak-$screen $name"]=$(printf '%s\n' "${peak[@]}" | grep . | median)
}

declare -A result
names=(bare game)
declare -A program_of=([bare]="$bare" [game]="$game")
if [ -n "$compare" ]; then
  names+=(compare)
  program_of[compare]=$compare
fi


for path in plain default; do
  for name in "${names[@]}"; do startup "${program_of[$name]}" "$path" "$name"; done
done
for path in plain default; do
  still "$bare" "$path" bare card 2 ""
  for name in "${names[@]}"; do
    [ "$name" = bare ] && continue
    still "${program_of[$name]}" "$path" "$name" card 7 "" --level 1
  done
done
for name in "${names[@]}"; do
  [ "$name" = bare ] && continue
  program=${program_of[$name]}
  still "$program" plain "$name" menu 13 "$clicks_menu"
  still "$program" plain "$name" map 19 "$clicks_map"
  still "$program" plain "$name" pause 31 "$clicks_pause"
  still "$program" plain "$name" eyespy 6 "" --stage 3
done

echo "whole program: $game"
[ -n "$compare" ] && echo "compared with: $compare"
echo "bare SDL program: $bare"
echo "data pack: $pack"
echo "medians of $runs; the bare program's still screen stands in every still-screen row"
header=$(printf '%-46s' "")
for name in "${names[@]}"; do header+=$(printf '%12s' "$name"); done
echo "$header"
row() {
  local label=$1 key=$2 unit=$3 line name value
  line=$(printf '%-46s' "$label")
  for name in "${names[@]}"; do
    local k="$key $name"
    # The bare program has one still screen, the card row's.
    [ "$name" = bare ] && [[ $key == *-menu || $key == *-map || $key == *-pause || $key == *-eyespy ]] && k="${key%-*}-card $name"
    value=${result[$k]:-n/a}
    [ "$value" = n/a ] || value="$value $unit"
    line+=$(printf '%12s' "$value")
  done
  echo "$line"
}
for path in plain default; do
  row "$path: launch to window mapped" "$path mapped" ms
  row "$path: launch to first picture" "$path first" ms
  row "$path: launch to first non-black picture" "$path colour" ms
  row "$path: idle CPU, still card table (% core)" "$path cpu-card" "%"
  row "$path: resident memory, card table" "$path rss-card" MiB
  row "$path: peak resident memory, card table" "$path peak-card" MiB
done
for screen in menu map pause eyespy; do
  row "plain: idle CPU, still $screen (% core)" "plain cpu-$screen" "%"
  row "plain: resident memory, $screen" "plain rss-$screen" MiB
  row "plain: peak resident memory, $screen" "plain peak-$screen" MiB
done
