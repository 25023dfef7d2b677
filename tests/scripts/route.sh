#!/usr/bin/env bash
# Plays the whole route of the game through input events with quillory-routebot, on the real
# data pack and an empty save folder: the player made by typing a name, every stage played
# with the pointer, the window closed and the game started again at a card board, on the map
# and in an eye spy scene, a card board and a scene left through their menus and paused, a
# second player made, chosen away from and deleted, the homecoming and a new game; the saved
# files are checked after every stage. The output lists the stages with the frames each took
# and the score after it, then the totals.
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

status=0
"$bot" --data "$(realpath "$pack")" --save "$work" | tee "$work/route.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the route bot stopped (exit code $status)" >&2
  exit 1
fi
# One line per stage of the first player, in order, and the totals.
played=$(grep -E '^stage +[0-9]+  (card level [0-9]+|eye spy) +[0-9]+ frames' "$work/route.txt" | awk '{print $2}' | tr '\n' ' ')
if [ "$played" != "$(seq 0 74 | tr '\n' ' ')" ]; then
  echo "FAIL: the route does not list the stages 0 to 74 of the first player in order: $played" >&2
  exit 1
fi
grep -q '^total: [0-9]* frames' "$work/route.txt" || { echo "FAIL: the route gave no totals" >&2; exit 1; }
exit 0
