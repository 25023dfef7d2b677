#!/usr/bin/env bash
# Drives quillory-data end to end: pack a folder, check the library with the MinGW objdump,
# list it, extract every file back, read a library made by the GNU resource tools, and
# check that bad arguments and bad files fail with one line on standard error.
set -euo pipefail
# Outputs are captured whole before grep reads them: with pipefail, a "grep -q" that stops
# early would make the writer die of SIGPIPE and fail the pipeline at random.
tool="$QUILLORY_BINARY_DIR/tools/quillory-data/quillory-data"
fixtures="$QUILLORY_SOURCE_DIR/tests/fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command that must fail with exactly one line on standard error.
expect_failure() {
    if "$@" >out.txt 2>err.txt; then
        fail "succeeded: $*"
    fi
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "not one error line from: $* ($(cat err.txt))"
}

mkdir in
printf '<xui/>\n' >in/envs.kxe
printf 'level one\n' >in/Level1.kxl
: >in/empty.dat
printf "$(printf '\\%03o' $(seq 0 255))" >in/all-bytes.bin
printf 'spaced' >"in/with space.txt"
mkdir in/subfolder
printf 'not packed' >in/subfolder/inner.txt

"$tool" pack in Resources.dll
[ -s Resources.dll ] || fail "pack wrote nothing"

objdump=$(x86_64-w64-mingw32-objdump -p Resources.dll)
grep -q 'file format pei-x86-64' <<<"$objdump" || fail "objdump does not see a PE32+ x86-64 file"
grep -q 'DLL' <<<"$objdump" || fail "objdump does not see a DLL"
grep -q 'The .rsrc Resource Directory section' <<<"$objdump" || fail "objdump shows no resource directory"
for name in RAWDATA ENVS.KXE LEVEL1.KXL EMPTY.DAT ALL-BYTES.BIN 'WITH SPACE.TXT'; do
    grep -qF "$name" <<<"$objdump" || fail "objdump does not show $name"
done
grep -qi 'inner' <<<"$objdump" && fail "a file of a subfolder was packed"

"$tool" pack in again.dll
cmp -s Resources.dll again.dll || fail "packing the same folder twice gave different bytes"

"$tool" list Resources.dll >list.txt
cat >expected.txt <<'LIST'
       256  ALL-BYTES.BIN
         0  EMPTY.DAT
         7  ENVS.KXE
        10  LEVEL1.KXL
         6  WITH SPACE.TXT
LIST
diff -u expected.txt list.txt || fail "list does not print every name with its size"
grep -q '^ *256  all-bytes.bin$' <<<"$("$tool" list in)" || fail "list of a folder"

# A name with a control character is listed escaped, never sent to the terminal as is.
mkdir odd
printf 'x' >"odd/$(printf 'bad\033[31mred')"
"$tool" pack odd odd.dll
grep -qF '  BAD\x1B[31MRED' <<<"$("$tool" list odd.dll)" || fail "a control character in a name was not escaped"

# Extract round-trips the bytes, found without regard to case, into a folder, a named
# file, or the current folder.
mkdir out
for name in envs.kxe Level1.kxl empty.dat all-bytes.bin "with space.txt"; do
    "$tool" extract Resources.dll "$name" out
    cmp "in/$name" "out/$name" || fail "extract changed $name"
done
"$tool" extract Resources.dll ALL-BYTES.BIN copy.bin
cmp in/all-bytes.bin copy.bin || fail "extract to a file name"
"$tool" extract Resources.dll level1.KXL
cmp in/Level1.kxl level1.KXL || fail "extract into the current folder"
"$tool" extract in LEVEL1.KXL from-folder.kxl
cmp in/Level1.kxl from-folder.kxl || fail "extract from a folder"

# A library made by the GNU resource compiler and linker reads the same way.
# (The quoted name comes first: the compiler joins a quoted name to the string before it.)
cat >real.rc <<'RC'
".." RAWDATA "in/Level1.kxl"
envs.kxe RAWDATA "in/envs.kxe"
all-bytes.bin RAWDATA "in/all-bytes.bin"
RC
x86_64-w64-mingw32-windres --preprocessor=cat real.rc -O coff -o real.o
x86_64-w64-mingw32-ld -shared -e 0 -o real.dll real.o
grep -q '^ *256  ALL-BYTES.BIN$' <<<"$("$tool" list real.dll)" || fail "list of a GNU-made library"
"$tool" extract real.dll all-bytes.bin real.bin
cmp in/all-bytes.bin real.bin || fail "extract from a GNU-made library"

# The same as a 32-bit library, and our own library turned into one by the GNU tools.
x86_64-w64-mingw32-objcopy -O pei-i386 real.dll real32.dll
grep -q 'file format pei-i386' <<<"$(x86_64-w64-mingw32-objdump -p real32.dll)" || fail "objcopy made no 32-bit library"
"$tool" extract real32.dll ALL-BYTES.BIN real32.bin
cmp in/all-bytes.bin real32.bin || fail "extract from a 32-bit library"
x86_64-w64-mingw32-objcopy -O pei-i386 Resources.dll ours32.dll
"$tool" list ours32.dll >list32.txt
diff -u expected.txt list32.txt || fail "list of our library converted to 32 bits"

# A stored name that is not a plain file name needs an explicit destination.
expect_failure "$tool" extract real.dll ..
"$tool" extract real.dll .. dotdot.txt
cmp in/Level1.kxl dotdot.txt || fail "extract of '..' to a named file"
expect_failure "$tool" extract in ../in/envs.kxe

# Bad arguments and bad files.
expect_failure "$tool"
expect_failure "$tool" frobnicate
expect_failure "$tool" pack in
expect_failure "$tool" pack in a.dll extra
expect_failure "$tool" pack missing-folder a.dll
expect_failure "$tool" pack in/envs.kxe a.dll
expect_failure "$tool" pack in no-such-folder/a.dll
expect_failure "$tool" list
expect_failure "$tool" list missing.dll
expect_failure "$tool" list in/envs.kxe
expect_failure "$tool" extract Resources.dll
expect_failure "$tool" extract Resources.dll missing.kxe
for broken in "$fixtures"/malformed/*.dll; do
    expect_failure "$tool" list "$broken"
    expect_failure "$tool" extract "$broken" a.txt
done
[ ! -e a.dll ] || fail "a failed pack left an output"

# A failed pack leaves an earlier library as it was.
mkdir clash
printf 'one' >clash/Name.txt
printf 'two' >clash/NAME.TXT
cp Resources.dll kept.dll
expect_failure "$tool" pack clash kept.dll
cmp Resources.dll kept.dll || fail "a failed pack changed the existing library"
[ -z "$(ls -A | grep '\.tmp\.')" ] || fail "a temporary file was left behind"

echo "quillory-data: all checks passed"
