#!/usr/bin/env bash
# The first screen fades in from black: counted fixed-step runs over a small environment
# document show black while the screen darkens (no wait is kept for a missing logo), the studio
# picture half faded in at the middle of its fade, and fully shown at its end.
set -uo pipefail
export LSAN_OPTIONS="suppressions=$QUILLORY_SOURCE_DIR/tests/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
game="$QUILLORY_BINARY_DIR/quillory"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The data folder: the fixture document and a 200x100 picture in rgb(200, 120, 40).
data="$work/data"
mkdir -p "$data"
cp "$QUILLORY_SOURCE_DIR/tests/fixtures/startup/envs.kxe" "$data/"
python3 - "$data/studio.png" <<'PY'
import struct, sys, zlib
width, height = 200, 100
raw = b"".join(b"\0" + bytes((200, 120, 40, 255)) * width for _ in range(height))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY

# The red, green and blue of the canvas centre after `frames` frames.
centre_after() {
  local frames=$1 shot="$work/shot$1.png"
  if ! timeout 30 "$game" --data "$data" --fixed-step --frames "$frames" --screenshot "$shot" 2>/dev/null; then
    fail "a run of $frames frames did not end with exit code 0"
    return
  fi
  identify -format '%[fx:int(255*p{400,300}.r)] %[fx:int(255*p{400,300}.g)] %[fx:int(255*p{400,300}.b)]' "$shot"
}

# Frames 1 to 7: the screen darkens (it is black already). With no distributor's logo
# there is no wait: frames 8 to 28 fade the picture in at 0.05 per frame, and frame 18
# draws value 0.5.
black=$(centre_after 7)
half=$(centre_after 18)
full=$(centre_after 37)
[ "$black" = "0 0 0" ] || fail "the screen was not black before the picture's fade: $black"
# Value 0.5 gives the picture a per-surface alpha of 127: 200 * ((255 * 127) >> 8) >> 8.
[ "$half" = "98 59 19" ] || fail "the picture was not half faded in at frame 18: $half"
[ "$full" = "200 120 40" ] || fail "the picture was not fully shown at frame 37: $full"

exit $((failures > 0))
