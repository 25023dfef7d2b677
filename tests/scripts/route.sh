#!/usr/bin/env bash
# Plays the whole route of the game through input events with quillory-routebot, on the real
# data pack and an empty save folder: the player made by typing a name, every stage played
# with the pointer, the window closed and the game started again at a card board, on the map
# and in an eye spy scene, a second player made, chosen away from and deleted, the homecoming
# and a new game; the saved files are checked after every stage. The sanitized build, many
# times slower, plays the first 23 stages with the second player's visit at stage 16.
set -uo pipefail
# Sanitized builds: leaks inside SDL itself are not the game's.
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
pack="${QUILLORY_PACK:-$QUILLORY_BINARY_DIR/Resources.dll}"
if [ ! -e "$pack" ]; then
  echo "SKIP: this build baked no data pack; set QUILLORY_PACK to one"
  exit 0
fi
bot="$QUILLORY_BINARY_DIR/tools/routebot/quillory-routebot"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

route=()
stages=75
if [ "${QUILLORY_SANITIZED:-OFF}" = ON ]; then
  route=(--last-stage 22 --second-player 16)
  stages=23
fi
status=0
"$bot" --data "$(realpath "$pack")" --save "$work" "${route[@]}" | tee "$work/route.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the route bot stopped (exit code $status)" >&2
  exit 1
fi
# One line per stage of the first player, in order, and the totals.
played=$(grep -cE '^stage +[0-9]+  (card level [0-9]+|eye spy) +[0-9]+ frames' "$work/route.txt")
if [ "$played" -ne "$stages" ]; then
  echo "FAIL: the route lists $played stages of the first player, not $stages" >&2
  exit 1
fi
grep -q '^total: [0-9]* frames' "$work/route.txt" || { echo "FAIL: the route gave no totals" >&2; exit 1; }
exit 0
