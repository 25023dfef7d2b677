#!/usr/bin/env bash
# The data pack check: `quillory-data check` passes over the built Resources.dll and
# `quillory-data list` lists it; then each fault of a small table, made in a copy of the
# pack folder, must fail the check with its own line on standard error.
set -euo pipefail

bin=${QUILLORY_BINARY_DIR:?}
src=${QUILLORY_SOURCE_DIR:?}
tool="$bin/tools/quillory-data/quillory-data"
[ -x "$tool" ] || { echo "no $tool: build the project first"; exit 1; }

work=$(mktemp -d "$bin/data_check.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pack="$bin/Resources.dll"
folder="$bin/pack"
if [ ! -d "$folder" ]; then
    # A build that does not bake the data (the sanitizer build, or one given a ready pack)
    # bakes a pack folder here with its own bakers, for the faults below and, without a
    # Resources.dll of its own, for the check as well.
    for baker in artbake/quillory-bake-art soundbake/quillory-bake-sound screenbake/quillory-bake-screens; do
        [ -x "$bin/tools/$baker" ] || { echo "no $bin/tools/$baker: build the project first"; exit 1; }
    done
    folder="$work/pack"
    mkdir "$folder"
    "$bin/tools/artbake/quillory-bake-art" --data "$src/data/art" "$folder" >/dev/null
    "$bin/tools/soundbake/quillory-bake-sound" "$folder" >/dev/null
    "$bin/tools/screenbake/quillory-bake-screens" "$src/data/xui" "$folder"
fi
if [ ! -f "$pack" ]; then
    pack="$work/Resources.dll"
    "$tool" pack "$folder" "$pack"
fi

# The pack as built: no problem, nothing on standard error.
if "$tool" check "$pack" >"$work/out" 2>"$work/err"; then
    grep -q "no problems" "$work/out" || fail "check printed no summary: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "a passing check wrote on standard error: $(head -3 "$work/err")"
else
    fail "check of the built pack failed: $(head -20 "$work/err")"
fi
"$tool" list "$pack" >"$work/list" || fail "list of the built pack failed"
for name in envs.kxe exitfullscreen.png splash.jpg fnt_body.png cardfree.wav solitaire2.ogg; do
    grep -qi " $name\$" "$work/list" || fail "list does not show $name"
done

# One fault per row, fields split at '@': a name, a shell command run inside a copy of
# the pack folder, and a piece of the line the check must print for it.
faults=(
    "track renamed@sed -i 's/name=\"ispy\"/name=\"ispy2\"/' envs.kxe@one track \"ispy\", it has 0"
    "sound missing@rm cardfree.wav@sfx \"cardfree.wav\" is missing or does not decode"
    "picture cut short@head -c 300 btn_hint_normal.png >cut && mv cut btn_hint_normal.png@texture \"btn_hint_normal.png\" is missing or does not decode"
    "font strip without glyph gaps@cp lvl_bar.png fnt_small.png@font strip \"fnt_small.png\" does not yield exactly the 94 glyphs"
    "bonus label missing@sed -i '/cardscreen_bonustext/d' envs.kxe@element 2 after the card board must be the bonus label"
    "texture used before it is declared@sed -i 's/tex=\"lvl_bar_tex\"/tex=\"env0_back_tex\"/' envs.kxe@image tex=\"env0_back_tex\" names no texture declared before it"
    "broken XML@head -c 5000 envs.kxe >cut && mv cut envs.kxe@envs.kxe: is no xui document"
    "background image not at layout child 1@sed -i '/cardscreen_ground/d' envs.kxe@backimage must name the card screen's background image"
    "map marker missing@sed -i '/id=\"map_marker\"/d' envs.kxe@child 76 of the kx:map must be the player marker"
    "map dot missing@sed -i '0,/tex=\"map_dot_tex\"/{/tex=\"map_dot_tex\"/d}' envs.kxe@child 79 of the kx:map must be the first-visit picture"
    "map missing@sed -i 's/<kx:map /<container /; s|</kx:map>|</container>|' envs.kxe@no kx:map"
    "ship missing@sed -i '/id=\"home_ship\"/d' envs.kxe@child 4 of the kx:sailanim must be a label"
    "homecoming label missing@sed -i '/caption=\"Home at Last\"/d' envs.kxe@child 7 of the kx:sailanim must be a label"
    "clue picture missing@sed -i '/tex=\"clue12_tex\" flags/d' envs.kxe@must be clue picture 12"
    "clue dialog without content@sed -i 's/overlay=\"collectedclue\"/overlay=\"nothing\"/' envs.kxe@has no content container"
    "screen fader before the frames@sed -i '/^<kx:screenfader/d; 0,/^<frame /s|^<frame |<kx:screenfader x=\"0\" y=\"0\" w=\"800\" h=\"600\"/>\\n<frame |' envs.kxe@the screen fader is frame #0"
    "distributor picture renamed@sed -i 's/uri=\"distributor.jpg\"/uri=\"logo.jpg\"/' envs.kxe@start-up picture 1 must use the texture uri \"distributor.jpg\""
    "exit-full-screen image missing@sed -i '/id=\"exitfullscreen\"/d' envs.kxe@no exit-full-screen image"
    "eleven chapters@sed -i '/texback=\"env11_back_tex\"/d' envs.kxe@must hold 12 kx:environment children, it holds 11"
    "a dialog missing@sed -i '/overlay=\"dlg4\"/d' envs.kxe@must hold 38 kx:leavedialog (#0 to #37), it holds 37"
    "options dialog without content@sed -i 's/ overlay=\"dlg13\"//' envs.kxe@dialog #13 has no content (overlay)"
    "no-more-matches message without content@sed -i 's/ overlay=\"dlg16\"//' envs.kxe@dialog #16 has no content (overlay)"
    "volume sliders in the wrong order@sed -i 's/typevalue=\"1\"/typevalue=\"3\"/' envs.kxe@sliders must have typevalue 1 (music) and then 2 (sound)"
    "empty-name message missing@sed -i '/Please type a name first/d' envs.kxe@dialog #1 content item 20 must be a label"
    "main menu without the distributor logo@sed -i '/id=\"distributor_logo\"/d' envs.kxe@the main menu's last child must be the distributor logo"
    "general button without a command@sed -i 's/ command=\"226\"//' envs.kxe@kx:allbutton has no command"
    "card design dialog with two choices@sed -i '0,/<checkbox x=\"260\" y=\"0\"/{//d}' envs.kxe@dialog #21 offers 2 card designs, the document has 3"
    "hint button without its disabled picture@sed -i 's/texdisabled=\"btn_hint_disabled_tex\"//' envs.kxe@kx:hintbutton has no texdisabled"
    "second cursor@sed -i 's|^<cursor shape=\"arrow\"/>|&<cursor/>|' envs.kxe@exactly one cursor, it holds 2"
    "document with another root@echo '<screen/>' >extra.kxe@extra.kxe: is no xui document: the root element is not xui"
    "level file without a board@echo '<xui><container/></xui>' >level1.kxl@level1.kxl: a level file without kx:cardboard installs nothing"
    "environment document missing@rm envs.kxe@the environment document is missing"
    # The eye spy screen and scenes.
    "eye spy placeholder missing@sed -i '/<kx:eyespyobjects x=\"0\" y=\"0\" w=\"800\" h=\"470\">/,/<\\/kx:eyespyobjects>/d' envs.kxe@child 0 must be the kx:eyespyobjects placeholder"
    "scene with too few sets@sed -i '0,/<kx:eyespyset/{/<kx:eyespyset/d}' ispy1.kxl && sed -i '0,/<kx:eyespyset/{/<kx:eyespyset/d}' ispy1.kxl && sed -i '0,/<kx:eyespyset/{/<kx:eyespyset/d}' ispy1.kxl@the play list has 23 sets"
    "overlapping objects@sed -i -E 's/(id=\"ispy1_o(1|2)\") x=\"[0-9]+\" y=\"[0-9]+\"/\\1 x=\"100\" y=\"100\"/' ispy1.kxl@the objects ispy1_o1 and ispy1_o2 overlap"
    "object outside the picture@sed -i -E 's/(id=\"ispy2_o3\") x=\"[0-9]+\"/\\1 x=\"790\"/' ispy2.kxl@the object ispy2_o3 lies outside the scene picture"
    "object mostly covered@sed -i -E 's/(id=\"ispy3_o4\" .*drawnpixels=\")[0-9]+/\\199999/' ispy3.kxl@less than half of the object ispy3_o4 is visible"
    "set of no eye spy object@sed -i '0,/objects=\"[^\"]*\"/s//objects=\"nothing\"/' ispy1.kxl@lists no eye spy object"
    "found effect of one frame@sed -i 's/framew=\"96\"/framew=\"768\"/' ispy1.kxl@the found effect has fewer than two frames"
    "position beyond the coordinate limit@sed -i '0,/ x=\"[0-9]*\"/s// x=\"2147483647\"/' envs.kxe@x=\"2147483647\" lies outside -1000000 to 1000000"
    "card value beyond the last one@cp \"$src/tests/fixtures/reproducers/level/card-value-16.kxl\" level1.kxl@card 2 has the value 16, outside 0 to 14"
    "stock of the largest integer@cp \"$src/tests/fixtures/reproducers/level/huge-stock.kxl\" level1.kxl@asks for 2147483647 cards, outside 0 to 208"
    "board beyond the card bound@cp \"$src/tests/fixtures/reproducers/level/crowded-board.kxl\" level1.kxl@the card board holds 417 cards, more than the 416"
)
for row in "${faults[@]}"; do
    IFS='@' read -r what command expected <<<"$row"
    copy="$work/fault"
    rm -rf "$copy"
    cp -r "$folder" "$copy"
    (cd "$copy" && eval "$command")
    if "$tool" check "$copy" >"$work/out" 2>"$work/err"; then
        fail "$what: the check passed"
    elif ! grep -qF -- "$expected" "$work/err"; then
        fail "$what: no line with '$expected' in: $(head -5 "$work/err" | tr '\n' ' ')"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "data check: the built pack passes and ${#faults[@]} faults are caught"
