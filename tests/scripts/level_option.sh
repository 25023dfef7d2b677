#!/usr/bin/env bash
# Runs the game headless with --level: a level opens on the card board with its opening and
# no start-up pictures, the same every time, without touching the players' files; a number
# that is no level says so in one line and the game starts normally.
set -uo pipefail
# Sanitized builds: leaks inside SDL itself are not the game's, and the report of them
# would read as the game's own output.
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# QUILLORY_PACK names another build's pack, for builds that bake none.
pack="${QUILLORY_PACK:-$QUILLORY_BINARY_DIR/Resources.dll}"
if [ ! -e "$pack" ]; then
  echo "SKIP: this build baked no data pack; set QUILLORY_PACK to one"
  exit 0
fi
game=("$QUILLORY_BINARY_DIR/quillory" --data "$pack")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The colour at (x, y) of a picture, as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# True when every channel of "r,g,b" is at least $2.
bright() { local IFS=,; set -- $1 "$2"; [ "$1" -ge "$4" ] && [ "$2" -ge "$4" ] && [ "$3" -ge "$4" ]; }

# About six seconds: the opening of level 1 has dealt and turned its cards face up.
for run in 1 2; do
  timeout 60 "${game[@]}" --level 1 --fixed-step --frames 200 --screenshot "$work/level1-$run.png" 2>"$work/level1.err" \
    || fail "--level 1 did not end with exit code 0"
done
cmp -s "$work/level1-1.png" "$work/level1-2.png" || fail "two fixed-step runs of --level 1 gave different pictures"
[ -s "$work/level1.err" ] && fail "--level 1 printed: $(cat "$work/level1.err")"
# Level 1's first card of the upper row lies face up at (200, 148), 50 by 77 pixels.
face=$(pixel "$work/level1-1.png" 210 200)
bright "$face" 200 || fail "no face-up card where level 1 deals one (colour $face)"
# The save folder itself is made at start-up; no file may appear in it.
[ -z "$(find "$work/xdg" -type f 2>/dev/null)" ] || fail "--level wrote into the save folder: $(find "$work/xdg" -type f)"

# The largest level opens too, in the last chapter's look: another picture.
timeout 60 "${game[@]}" --level 63 --fixed-step --frames 60 --screenshot "$work/level63.png" \
  || fail "--level 63 did not end with exit code 0"
cmp -s "$work/level1-1.png" "$work/level63.png" && fail "--level 63 showed the same picture as level 1"

# A number off the route: one line, then the start-up pictures as without the option.
# Numbers beyond any range and words that are no number are quoted exactly as typed.
for level in 0 64 -2 99999999999 -99999999999 2147483648 two; do
  timeout 60 "${game[@]}" --level "$level" --fixed-step --frames 30 --screenshot "$work/off$level.png" 2>"$work/off.err" \
    || fail "--level $level did not end with exit code 0"
  [ "$(wc -l < "$work/off.err")" = 1 ] && grep -q -- "no card level $level (" "$work/off.err" \
    || fail "--level $level was not refused in one line: $(cat "$work/off.err")"
done
timeout 60 "${game[@]}" --fixed-step --frames 30 --screenshot "$work/plain.png" || fail "a plain run failed"
cmp -s "$work/off64.png" "$work/plain.png" || fail "--level 64 did not start the game normally"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "level option: all checks passed"
