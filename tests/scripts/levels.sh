#!/usr/bin/env bash
# Writes the 63 card levels from data/levels/ with quillory-levelgen and proves with
# quillory-levelcheck that every one of them, dealt with its own seed, can be cleared, and
# that the clearing line plays through on the board itself.
# Also checks that broken descriptions and unplayable levels are refused.
set -euo pipefail
gen="$QUILLORY_BINARY_DIR/tools/levelgen/quillory-levelgen"
check="$QUILLORY_BINARY_DIR/tools/levelcheck/quillory-levelcheck"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$gen" "$QUILLORY_SOURCE_DIR/data/levels" out >gen.txt || fail "the level descriptions do not build: $(cat gen.txt)"
for n in $(seq 1 63); do
    [ -s "out/level$n.kxl" ] || fail "level$n.kxl was not written"
done
[ "$(ls out | wc -l)" -eq 63 ] || fail "more files than the 63 levels: $(ls out)"

levels=()
for n in $(seq 1 63); do levels+=("out/level$n.kxl"); done
if ! "$check" "${levels[@]}" >check.txt; then
    cat check.txt
    fail "not every level can be cleared"
fi
cat check.txt
grep -q '^63 of 63 levels clear$' check.txt || fail "the checker did not report all 63 levels"
# Every level opens with a move in view and says which move its clearing line starts with.
opening=$(grep -cE '^level[0-9]+\.kxl: .*opens with [0-9]+ matches, first move [a-z]' check.txt || true)
[ "$opening" -eq 63 ] || fail "only $opening of the 63 levels report their opening and first move"
! grep -qE 'NO VISIBLE MOVE|over the table.s frame|lies under card' check.txt || fail "a level opens badly"
replayed=$(grep -cE '^level[0-9]+\.kxl: .*, replayed on the board in [1-9][0-9]* frames$' check.txt || true)
[ "$replayed" -eq 63 ] || fail "only $replayed of the 63 lines were replayed on the board"

# The sweep that clears the pile too, on levels where ending with the board's last card
# too early once slipped through: the board would end the level with cards left in the pile.
sweep=(out/level1.kxl out/level23.kxl out/level30.kxl out/level32.kxl out/level50.kxl out/level57.kxl)
if ! "$check" --sweep "${sweep[@]}" >sweep.txt; then
    cat sweep.txt
    fail "not every sweep replays on the board"
fi
grep -q '^6 of 6 levels clear$' sweep.txt || fail "the sweep check did not report its 6 levels: $(cat sweep.txt)"

# Every level carries a non-zero seed, and the route grows harder and larger.
for n in 1 63; do
    grep -q 'seed="[1-9][0-9]*"' "out/level$n.kxl" || fail "level$n has no seed"
done
first=$(grep -c '<kx:card ' out/level1.kxl)
last=$(grep -c '<kx:card ' out/level63.kxl)
[ "$last" -gt $((first * 4)) ] || fail "the last level ($last cards) is not much larger than the first ($first)"

# A description with a card off the board or a broken line writes nothing and fails.
mkdir bad
printf '[level 1]\nseed = 5\nrow 400 300 3 400\n' >bad/off.txt
if "$gen" bad badout >/dev/null 2>err.txt; then fail "a card off the board was accepted"; fi
grep -q 'leaves the board area' err.txt || fail "no reason given for the card off the board: $(cat err.txt)"
[ ! -e badout ] || fail "files were written for a broken description"
printf '[level 1]\nseed = 5\nspiral 1 2 3\n' >bad/off.txt
if "$gen" bad badout >/dev/null 2>err.txt; then fail "an unknown shape was accepted"; fi
grep -q 'off.txt:3' err.txt || fail "the broken line is not named: $(cat err.txt)"

# Two cards that can never be paired, a level without an undo box (nothing matches), a
# level with seed 0, a file that is not a level, a broken file, a missing file.
pair='<kx:card x="100" y="200" w="52" h="80" value="5" suit="hearts"/><kx:card x="300" y="200" w="52" h="80" value="6" suit="hearts"/>'
box='<kx:undobox x="712" y="54"/>'
printf '<xui><kx:cardboard seed="3">%s%s</kx:cardboard></xui>\n' "$pair" "$box" >stuck.kxl
printf '<xui><kx:cardboard seed="3"><kx:card x="100" y="200" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80"/></kx:cardboard></xui>\n' >nobox.kxl
printf '<xui><kx:cardboard><kx:card x="100" y="200" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80"/>%s</kx:cardboard></xui>\n' "$box" >noseed.kxl
printf '<xui><label/></xui>\n' >noboard.kxl
printf 'not xml at all' >broken.kxl
for file in stuck.kxl nobox.kxl noseed.kxl noboard.kxl broken.kxl missing.kxl; do
    if "$check" "$file" >out.txt 2>&1; then fail "$file passed the check: $(cat out.txt)"; fi
    grep -q '0 of 1 levels clear' out.txt || fail "$file: no summary: $(cat out.txt)"
done
grep -q 'CANNOT be cleared' <("$check" stuck.kxl || true) || fail "the stuck level is not called unclearable"
grep -q 'no undo box' <("$check" nobox.kxl || true) || fail "the level without undo box is not refused for it"
grep -q 'seed 0' <("$check" noseed.kxl || true) || fail "the level with seed 0 is not refused for it"

# The same two cards dealt fresh with a box can be cleared.
printf '<xui><kx:cardboard seed="3"><kx:card x="100" y="200" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80"/>%s</kx:cardboard></xui>\n' "$box" >two.kxl
"$check" two.kxl >out.txt || fail "two dealt cards do not clear: $(cat out.txt)"
# A card over the table's frame, a special card under another and a board that opens
# without a pair (its only move a key and lock to be found) are refused, although each of
# them can be cleared.
printf '<xui><kx:cardboard seed="3"><kx:card x="10" y="200" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80"/>%s</kx:cardboard></xui>\n' "$box" >frame.kxl
printf '<xui><kx:cardboard seed="3"><kx:card x="100" y="200" w="52" h="80" category="joker"/><kx:card x="120" y="210" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80"/>%s</kx:cardboard></xui>\n' "$box" >special.kxl
printf '<xui><kx:cardboard seed="3"><kx:card x="100" y="200" w="52" h="80" category="key"/><kx:card x="310" y="210" w="52" h="80"/><kx:card x="300" y="200" w="52" h="80" category="lock"/><kx:card x="500" y="200" w="52" h="80"/>%s</kx:cardboard></xui>\n' "$box" >keyonly.kxl
for case in "frame.kxl:over the table's frame" "special.kxl:lies under card 1" "keyonly.kxl:NO VISIBLE MOVE"; do
    file=${case%%:*}
    if "$check" "$file" >out.txt 2>&1; then fail "$file passed the check: $(cat out.txt)"; fi
    grep -q "${case#*:}" out.txt || fail "$file: not refused for ${case#*:}: $(cat out.txt)"
done

echo "all 63 levels clear"
