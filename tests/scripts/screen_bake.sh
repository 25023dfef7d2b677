#!/usr/bin/env bash
# quillory-bake-screens: include lines are replaced by the pack's fragments, everything
# else is copied as it stands; a missing fragment or an include that names anything but a
# plain file of the pack folder fails the bake and leaves the earlier output untouched.
set -euo pipefail

baker="${QUILLORY_BINARY_DIR:?}/tools/screenbake/quillory-bake-screens"
[ -x "$baker" ] || { echo "no $baker: build the project first"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/source" "$work/pack" "$work/outside"
printf '<texture id="a" uri="a.png"/>\n<font id="f" tex="a"/>' >"$work/pack/fragment.xui"
printf '<xui>\n  <!-- #include fragment.xui -->\n<!-- #include: not an include -->\n</xui>\n' >"$work/source/doc.kxe.in"
"$baker" "$work/source" "$work/pack" || fail "a good source did not bake"
expected=$(printf '<xui>\n<texture id="a" uri="a.png"/>\n<font id="f" tex="a"/>\n<!-- #include: not an include -->\n</xui>')
[ "$(cat "$work/pack/doc.kxe")" = "$expected" ] || fail "assembled text differs: $(cat "$work/pack/doc.kxe")"
[ -s "$work/pack/exitfullscreen.png" ] || fail "no exit-full-screen badge"
file "$work/pack/exitfullscreen.png" | grep -q "PNG image data, 30 x 30" || fail "the badge is no 30 x 30 PNG"

# Faults: the bake fails with a line naming the source line, and doc.kxe keeps its text.
echo "secret" >"$work/outside/secret.xui"
for include in "missing.xui" "../outside/secret.xui" ".hidden" "name with blanks"; do
    printf '<xui>\n<!-- #include %s -->\n</xui>\n' "$include" >"$work/source/doc.kxe.in"
    if "$baker" "$work/source" "$work/pack" 2>"$work/err"; then
        fail "include '$include' baked"
    else
        grep -q "doc.kxe.in:2:" "$work/err" || fail "include '$include': no line number in: $(cat "$work/err")"
    fi
    [ "$(cat "$work/pack/doc.kxe")" = "$expected" ] || fail "include '$include' changed the earlier output"
done
ls -a "$work/pack" | grep -q '^\.doc\|tmp' && fail "temporary files left in the pack folder: $(ls -a "$work/pack")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "screen bake: includes, copies and refusals as expected"
