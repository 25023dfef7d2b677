#!/usr/bin/env bash
# Runs the game headless: a counted run writes its last picture, two scripted fixed-step runs
# give the same picture, --help and --version answer, and bad options or files never stop it.
set -uo pipefail
# Sanitized builds: leaks inside SDL itself are not the game's.
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
game="$QUILLORY_BINARY_DIR/quillory"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

size_of() { identify -format '%w %h %m' "$1" 2>/dev/null; }

# A counted run ends by itself with exit code 0 and leaves an 800x600 PNG.
if ! timeout 20 "$game" --frames 10 --screenshot "$work/out.png"; then
  fail "a run of 10 frames did not end with exit code 0"
fi
[ "$(size_of "$work/out.png")" = "800 600 PNG" ] || fail "the screenshot is not an 800x600 PNG"
ls "$work" | grep -q 'out\.png\..' && fail "a temporary screenshot file was left behind"

# The same script with fixed steps gives the same bytes; a bad line is reported with its
# number and skipped.
cat > "$work/input.txt" <<'SCRIPT'
# move, click and type
2 move 100 200
3 down 1 400 300
4 up 1 400 300
5 key 32 ' '
6 bounce 1 2
7 move 120 220
SCRIPT
for run in 1 2; do
  if ! timeout 20 "$game" --fixed-step --frames 12 --input "$work/input.txt" \
      --screenshot "$work/run$run.png" 2>"$work/run$run.err"; then
    fail "scripted run $run did not end with exit code 0"
  fi
done
cmp -s "$work/run1.png" "$work/run2.png" || fail "two scripted fixed-step runs gave different pictures"
grep -q 'line 6' "$work/run1.err" || fail "the bad script line 6 was not reported"
[ "$(grep -c 'line' "$work/run1.err")" = 1 ] || fail "the bad line was not reported exactly once"

# A scripted quit ends the run long before its frame limit and still writes the picture.
printf '3 quit\n' > "$work/quit.txt"
start=$(date +%s)
timeout 20 "$game" --frames 100000 --input "$work/quit.txt" --screenshot "$work/quit.png" \
  || fail "a scripted quit did not end with exit code 0"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "a scripted quit did not end the run"
[ -s "$work/quit.png" ] || fail "a run ended by quit wrote no screenshot"

# Switching to full screen and back (F11, then Alt+Enter) keeps the picture on the screen.
printf '3 key 292\n5 keydown 13 13 256\n' > "$work/toggle.txt"
timeout 20 "$game" --fixed-step --frames 8 --input "$work/toggle.txt" --screenshot "$work/toggled.png" \
  || fail "a run with full-screen switches did not end with exit code 0"
timeout 20 "$game" --fixed-step --frames 8 --screenshot "$work/still.png" || fail "a plain run failed"
cmp -s "$work/toggled.png" "$work/still.png" || fail "switching the screen mode lost the picture"

# When SDL cannot start, the game says so in one line and still ends with exit code 0.
SDL_VIDEODRIVER=no-such-driver timeout 20 "$game" --frames 3 2>"$work/nosdl.err" \
  || fail "a failed SDL start did not end with exit code 0"
grep -q '^Unable to init SDL: ' "$work/nosdl.err" || fail "a failed SDL start was not reported"

# The window icon comes from the data pack; a broken or missing icon is no obstacle.
mkdir -p "$work/pack-good" "$work/pack-broken"
convert -size 32x32 xc:orange "$work/pack-good/icon.png" || fail "could not make a test icon"
printf 'not a picture' > "$work/pack-broken/icon.png"
for pack in pack-good pack-broken; do
  timeout 20 "$game" --frames 3 --data "$work/$pack" || fail "the game failed with the data folder $pack"
done

# --help and --version answer and end at once.
timeout 10 "$game" --help > "$work/help.txt" || fail "--help did not exit 0"
grep -q -- '--screenshot' "$work/help.txt" || fail "--help does not list the options"
timeout 10 "$game" --version > "$work/version.txt" || fail "--version did not exit 0"
grep -q '^Quillory [0-9]' "$work/version.txt" || fail "--version does not print the version"

# Bad input never stops the game: unknown words, a missing data pack, a missing script and
# a screenshot folder that does not exist.
timeout 20 "$game" --frames 3 --bogus -HWOFF --scale nonsense --data "$work/no-such-pack.dll" \
  --input "$work/no-such-script.txt" --screenshot "$work/no/such/folder/shot.png" 2>"$work/bad.err" \
  || fail "bad options or files ended the run with a non-zero exit code"
grep -q 'no-such-script.txt' "$work/bad.err" || fail "a missing input script was not reported"
grep -q 'screenshot' "$work/bad.err" || fail "an unwritable screenshot was not reported"
[ -e "$work/no" ] && fail "a screenshot folder was created"

[ "$failures" = 0 ] || exit 1
echo "shell: all checks passed"
