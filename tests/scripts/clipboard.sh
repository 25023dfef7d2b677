#!/usr/bin/env bash
# The player-name edit box and the desktop clipboard: on a private X server, a name put on
# the CLIPBOARD selection by another program is pasted with Ctrl+V (its line break dropped),
# and the selected name copied with Ctrl+C can be read back by another program.
set -euo pipefail
# Sanitized builds: leaks inside SDL itself are not the game's. The slow unwinder names the
# frames of libraries SDL loaded and unloaded again, so the suppressions can match them.
export LSAN_OPTIONS="suppressions=${QUILLORY_SOURCE_DIR:?}/tests/lsan-suppressions.txt:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

bin=${QUILLORY_BINARY_DIR:?}/tests/clipboard_probe
for tool in Xvfb xclip xdotool; do
    command -v "$tool" >/dev/null || { echo "clipboard.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$bin" ] || { echo "clipboard.sh: $bin was not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
    touch "$work/stop"
    [ -n "$probe_pid" ] && wait "$probe_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
for n in $(seq 70 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        break
    fi
    xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "clipboard.sh: no X server could be started" >&2; exit 1; }

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bin" "$work/stop" >"$work/out" 2>"$work/err" &
probe_pid=$!

wait_for() {
    for _ in $(seq 100); do
        grep -qxF "$1" "$work/out" && return 0
        sleep 0.1
    done
    echo "clipboard.sh: expected the line '$1'; the probe wrote:" >&2
    cat "$work/out" "$work/err" >&2
    return 1
}

wait_for "ready"
window=
for _ in $(seq 50); do
    window=$(xdotool search --name clipboard-probe 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "clipboard.sh: the probe window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"

# Paste: another program owns the clipboard; control characters do not reach the name.
printf 'Zoe\tSmith\n' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v
wait_for "text: ZoeSmith"

# Copy: select the last five characters and copy them; another program reads them back.
xdotool key --clearmodifiers End shift+Left shift+Left shift+Left shift+Left shift+Left ctrl+c
copied=
for _ in $(seq 50); do
    copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "Smith" ] && break
    sleep 0.1
done
if [ "$copied" != "Smith" ]; then
    echo "clipboard.sh: the clipboard holds '$copied' after copying, not 'Smith'" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi

# Typing after the paste still works and the name is intact.
xdotool key --clearmodifiers End x
wait_for "text: ZoeSmithx"

touch "$work/stop"
status=0
wait "$probe_pid" || status=$?
probe_pid=
[ "$status" -eq 0 ] || { echo "clipboard.sh: the probe failed" >&2; cat "$work/err" >&2; exit 1; }
echo "clipboard.sh: paste and copy through the X11 clipboard work"
