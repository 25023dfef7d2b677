#!/usr/bin/env bash
# Runs the game headless against hand-made save folders: a first start makes only the save
# folder, hand-written players come back byte for byte after a quit, a kill at any moment
# of saving leaves every file whole, and hostile roster names never reach outside the folder.
set -uo pipefail
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
pack="${QUILLORY_PACK:-$QUILLORY_BINARY_DIR/Resources.dll}"
if [ ! -e "$pack" ]; then
  echo "SKIP: this build baked no data pack; set QUILLORY_PACK to one"
  exit 0
fi
game=("$QUILLORY_BINARY_DIR/quillory" --data "$pack" --fixed-step)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Every path below a folder, sorted, relative to it.
listing() { (cd "$1" && find . | sort); }

profile() { # name stage clues score
  printf '<xui>\n<texture id="map_fnt_data_tex" uri="map_fnt_data.png"/>\n<font id="map_fnt_data" tex="map_fnt_data_tex" spacing="0.72"/>\n'
  printf '<kx:playerprofile x="10" y="46" w="250" h="90" clues="%d" level="%d" score="%d" username="%s" font="map_fnt_data" time="95.250000" cardboardtime="12.500000" cardset="0" bestscore="0"  firsttimemap="false" firsttimecardboard="false" firsttimeeyespy="true" isgamereplayed="false"/>\n' "$3" "$2" "$4" "$1"
  printf '<kx:container>\n'
  for i in $(seq 1 64); do printf '<kx:cardrestore pair1="%d" pair2="%s"/>\n' $((i * 10)) "1.500000"; done
  printf '</kx:container>\n<kx:container>\n<label caption="lamp &amp; &quot;shade&quot;"/>\n</kx:container>\n</xui>\n'
}
# True when a profile file is whole: the layout's first and last lines and all 64 records.
whole_profile() {
  [ "$(head -n 1 "$1")" = "<xui>" ] && [ "$(tail -n 1 "$1")" = "</xui>" ] \
    && [ "$(grep -c '^<kx:cardrestore pair1="[0-9]*" pair2="[0-9]*\.[0-9]\{6\}"/>$' "$1")" = 64 ]
}

# 1. An empty data folder: the game makes the save folder and writes nothing else.
mkdir -p "$work/empty"
XDG_DATA_HOME="$work/empty" timeout 60 "${game[@]}" --frames 30 || fail "the first start did not end with exit code 0"
[ "$(listing "$work/empty" | tr '\n' ' ')" = ". ./Brambleway ./Brambleway/Quillory " ] \
  || fail "a first start wrote more than the save folder: $(listing "$work/empty")"

# 2. Two hand-written players, the second the default: its profile comes back byte for byte.
save="$work/two/Brambleway/Quillory"
mkdir -p "$save"
printf '<xui>\n<kx:playeronlist name="Ann" default="false"/>\n<kx:playeronlist name="Bo &amp; Co" default="true"/>\n</xui>\n' > "$save/players.kxe"
profile Ann 5 1 100 > "$save/Ann.kxe"
profile "Bo &amp; Co" 17 3 1234567 > "$save/Bo & Co.kxe"
cp -r "$save" "$work/two-before"
XDG_DATA_HOME="$work/two" timeout 60 "${game[@]}" --frames 30 || fail "the start with two players did not end with exit code 0"
for file in players.kxe Ann.kxe "Bo & Co.kxe"; do
  cmp -s "$save/$file" "$work/two-before/$file" || fail "$file changed over a run that changed nothing"
done
[ "$(listing "$save")" = "$(listing "$work/two-before")" ] || fail "the run added files: $(listing "$save")"

# 3. Killed while saving every frame: each file is the old one or a new one, whole.
export QUILLORY_DEBUG_SAVE_EVERY_FRAME=1
for run in 1 2 3 4 5 6; do
  cp "$save/Bo & Co.kxe" "$work/snapshot.kxe"
  XDG_DATA_HOME="$work/two" "${game[@]}" --frames 3000 &
  pid=$!
  # The kill comes while the game saves: once the profile has changed (however long a loaded
  # machine takes to start the game), after a random few frames more.
  for _ in $(seq 1 200); do
    cmp -s "$save/Bo & Co.kxe" "$work/snapshot.kxe" || break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  sleep "0.$((RANDOM % 9))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  whole_profile "$save/Bo & Co.kxe" || fail "run $run: the default profile is not whole: $(tail -c 200 "$save/Bo & Co.kxe")"
  cmp -s "$save/players.kxe" "$work/two-before/players.kxe" || fail "run $run: the roster is not the one written"
  cmp -s "$save/Ann.kxe" "$work/two-before/Ann.kxe" || fail "run $run: the other player's profile changed"
done
grep -q 'time="95.250000"' "$save/Bo & Co.kxe" && fail "the debug saves never wrote a new profile"
unset QUILLORY_DEBUG_SAVE_EVERY_FRAME

# 4. Hostile names in the roster: nothing is read or written outside the save folder.
save="$work/hostile/data/Brambleway/Quillory"
mkdir -p "$save" "$work/hostile/etc"
printf '<xui>\n<kx:playeronlist name="../x" default="true"/>\n<kx:playeronlist name="/etc/x" default="true"/>\n<kx:playeronlist name="a\\b" default="true"/>\n<kx:playeronlist name="../../../etc/x" default="true"/>\n</xui>\n' > "$save/players.kxe"
before=$(listing "$work/hostile")
(cd "$work/hostile/etc" && XDG_DATA_HOME="$work/hostile/data" QUILLORY_DEBUG_SAVE_EVERY_FRAME=1 timeout 60 "${game[@]}" --frames 30) \
  || fail "the start with hostile names did not end with exit code 0"
after=$(listing "$work/hostile")
[ "$before" = "$after" ] || fail "hostile names created files: $(diff <(echo "$before") <(echo "$after"))"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "player files: all checks passed"
