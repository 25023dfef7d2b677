#!/usr/bin/env bash
# Bakes the game's music and sound effects into a temporary folder and checks every file
# with sox, an independent decoder: it decodes, its format and length are right, its peak
# stays below full scale, the effects start and end at silence, the music loops without a
# jump at the seam, and a second bake gives the same bytes.
set -euo pipefail

baker="$QUILLORY_BINARY_DIR/tools/soundbake/quillory-bake-sound"
[ -x "$baker" ] || { echo "no $baker: build the project first"; exit 1; }
command -v sox >/dev/null || { echo "sox is missing (scripts/install-deps installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A temporary file left by an interrupted bake must not survive into the pack.
mkdir -p "$work/first"
echo "half a sound" > "$work/first/match.wav.tmp.4242.0"
start=$(date +%s.%N)
"$baker" "$work/first"
end=$(date +%s.%N)
echo "bake took $(echo "$end - $start" | bc) s"

# Exactly the files the baker says it writes, and no temporary leftovers.
expected=$("$baker" --list | sort)
actual=$(cd "$work/first" && ls | sort)
[ "$expected" = "$actual" ] || fail "files written differ from --list: $(diff <(echo "$expected") <(echo "$actual") | tr '\n' ' ')"

# Samples of one channel as integers, one a line: first or last few milliseconds.
head_samples() { sox "$1" -t s16 - remix "$2" trim 0 0.005 | od -An -v -t d2 -w2; }
tail_samples() { sox "$1" -t s16 - remix "$2" trim -0.005 | od -An -v -t d2 -w2; }

# awk over a stream of samples: the largest step between neighbours.
largest_step='NR > 1 { d = $1 - p; if (d < 0) d = -d; if (d > m) m = d } { p = $1 } END { print m + 0 }'

for path in "$work/first"/*; do
    name=$(basename "$path")
    stat=$(sox "$path" -n stat 2>&1) || { fail "$name does not decode"; continue; }
    length=$(echo "$stat" | awk '/^Length/ { print $3 }')
    maximum=$(echo "$stat" | awk '/^Maximum amplitude/ { print $3 }')
    minimum=$(echo "$stat" | awk '/^Minimum amplitude/ { print $3 }')
    mean=$(echo "$stat" | awk '/^Mean    amplitude/ { print $3 }')
    rate=$(soxi -r "$path")
    channels=$(soxi -c "$path")
    peak=$(awk -v a="$maximum" -v b="$minimum" 'BEGIN { if (-b > a) a = -b; print a }')
    printf '%-18s %8.2f s  peak %.3f  mean %s\n' "$name" "$length" "$peak" "$mean"
    [ "$rate" = 44100 ] || fail "$name plays at $rate Hz"

    case "$name" in
        *.wav)
            [ "$(soxi -b "$path")" = 16 ] || fail "$name is not 16-bit"
            # The longest effects are the fanfares of the homecoming (about 11 s).
            awk -v l="$length" 'BEGIN { exit !(l >= 0.03 && l <= 12.0) }' || fail "$name lasts $length s"
            # Below -1 dBFS (0.891) as every effect is made.
            awk -v p="$peak" 'BEGIN { exit !(p < 0.891) }' || fail "$name peaks at $peak"
            awk -v m="$mean" 'BEGIN { if (m < 0) m = -m; exit !(m < 0.002) }' || fail "$name has a DC offset of $mean"
            for channel in $(seq 1 "$channels"); do
                first=$(head_samples "$path" "$channel" | head -1)
                last=$(tail_samples "$path" "$channel" | tail -1)
                [ "${first#-}" -le 8 ] && [ "${last#-}" -le 8 ] || fail "$name starts at $first or ends at $last, not at silence"
            done
            ;;
        *.ogg)
            [ "$channels" = 2 ] || fail "$name has $channels channels"
            case "$name" in
                solitaire*) minimum_length=90 ;;
                *) minimum_length=60 ;;
            esac
            awk -v l="$length" -v m="$minimum_length" 'BEGIN { exit !(l >= m && l <= 300) }' || fail "$name lasts $length s (at least $minimum_length)"
            awk -v p="$peak" 'BEGIN { exit !(p < 1.0) }' || fail "$name peaks at $peak"
            # The seam: from the last sample to the first may move no further than the
            # music itself moves between neighbouring samples around it (with a little room
            # for the codec), and never by more than 3% of full scale.
            for channel in 1 2; do
                ends=$(tail_samples "$path" "$channel")
                starts=$(head_samples "$path" "$channel")
                last=$(echo "$ends" | tail -1)
                first=$(echo "$starts" | head -1)
                step=$( (echo "$ends"; echo "$starts") | awk "$largest_step")
                jump=$(( first > last ? first - last : last - first ))
                echo "  channel $channel seam: last $last, first $first, jump $jump, largest nearby step $step"
                limit=$(( step * 2 + 200 ))
                [ "$jump" -le "$limit" ] && [ "$jump" -le 1000 ] || fail "$name jumps by $jump at the loop seam on channel $channel"
            done
            ;;
        *) fail "unexpected file $name" ;;
    esac
done

# The same sources give the same bytes, whether the pieces render on several threads or
# one after the other.
"$baker" --quiet --jobs 1 "$work/second"
for path in "$work/first"/*; do
    cmp -s "$path" "$work/second/$(basename "$path")" || fail "$(basename "$path") differs between two bakes"
done

# A bad output folder is refused with a message, not a crash.
: > "$work/plainfile"
if "$baker" --quiet "$work/plainfile/sub" 2>"$work/err"; then
    fail "baking into a path under a plain file claimed success"
fi
[ -s "$work/err" ] || fail "no message for an unusable output folder"

[ "$failures" = 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all sound checks passed"
