#!/usr/bin/env bash
# Files and paths an adversary might hand the game and its tools: a screenshot path that is a
# FIFO or a symbolic link is left as it is and the run ends with a non-zero exit code; an
# input script that is a FIFO is refused at once; levels with impossible card values, a
# crowded board or a stock of the largest integer are refused or bounded, by the game and by
# the level checker alike, promptly and with a line naming the file and the card.
set -uo pipefail
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
bin=${QUILLORY_BINARY_DIR:?}
src=${QUILLORY_SOURCE_DIR:?}
game="$bin/quillory"
check="$bin/tools/levelcheck/quillory-levelcheck"
data="$bin/tools/quillory-data/quillory-data"
reproducers="$src/tests/fixtures/reproducers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Screenshot paths that must not be replaced: each is refused with a reason, stays what it
# was, and the run ends with a non-zero exit code.
mkfifo "$work/shot.fifo"
echo "keep me" > "$work/target.txt"
ln -s "$work/target.txt" "$work/shot.link"
mkdir "$work/shot.dir"
for path in shot.fifo shot.link shot.dir; do
  if timeout 20 "$game" --frames 3 --screenshot "$work/$path" 2>"$work/shot.err"; then
    fail "--screenshot $path ended with exit code 0"
  fi
  grep -q "will not write the screenshot" "$work/shot.err" || fail "--screenshot $path gave no reason: $(cat "$work/shot.err")"
done
[ -p "$work/shot.fifo" ] || fail "the FIFO at the screenshot path was replaced"
[ -L "$work/shot.link" ] || fail "the symbolic link at the screenshot path was replaced"
[ "$(cat "$work/target.txt")" = "keep me" ] || fail "the file behind the symbolic link changed"
# A regular file there is replaced as before.
echo "old" > "$work/shot.png"
timeout 20 "$game" --frames 3 --screenshot "$work/shot.png" || fail "--screenshot over a regular file failed"
[ "$(head -c 4 "$work/shot.png" | tail -c 3)" = "PNG" ] || fail "the regular file was not replaced by the screenshot"

# An input script that is a FIFO: refused at once, the run goes on and ends well.
mkfifo "$work/input.fifo"
timeout 20 "$game" --frames 3 --input "$work/input.fifo" 2>"$work/input.err"
status=$?
[ "$status" -eq 0 ] || fail "--input on a FIFO ended with exit code $status"
grep -q "cannot read the input script" "$work/input.err" || fail "--input on a FIFO was not reported: $(cat "$work/input.err")"

# The level checker: each refused level gets a line naming the file and the card; the
# stock of the largest integer is checked within the stock bound in well under a second.
rows=(
  "card-value-16.kxl@card-value-16.kxl: card 2 has the value 16, outside 0 to 14"
  "card-value-minus-1.kxl@card-value-minus-1.kxl: card 2 has the value -1, outside 0 to 14"
  "crowded-board.kxl@crowded-board.kxl: the board holds 417 cards, more than the 416"
)
for row in "${rows[@]}"; do
  IFS='@' read -r file expected <<<"$row"
  timeout 20 "$check" "$reproducers/level/$file" >"$work/check.out" 2>&1
  status=$?
  [ "$status" -eq 1 ] || fail "the checker ended $file with exit code $status"
  grep -qF -- "$expected" "$work/check.out" || fail "the checker did not say '$expected': $(head -3 "$work/check.out")"
done
timeout 20 "$check" "$reproducers/level/huge-stock.kxl" >"$work/check.out" 2>&1
grep -q "208 in the stock" "$work/check.out" || fail "the stock of the largest integer was not bounded: $(head -3 "$work/check.out")"

# The game refuses the same levels when they come in a data pack, with the same line.
pack="${QUILLORY_PACK:-$bin/Resources.dll}"
if [ -e "$pack" ] && [ -x "$data" ]; then
  mkdir "$work/pack"
  (cd "$work/pack" && "$data" extract "$pack" envs.kxe >/dev/null) || fail "could not extract envs.kxe"
  cp "$reproducers/level/card-value-16.kxl" "$work/pack/level1.kxl"
  timeout 20 "$game" --data "$work/pack" --level 1 --frames 5 2>"$work/level.err" \
    || fail "a refused level ended the game with a non-zero exit code"
  grep -qF "level1.kxl refused: card 2 has the value 16" "$work/level.err" \
    || fail "the game did not name the card of the refused level: $(cat "$work/level.err")"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "hostile files: all checks passed"
