#!/usr/bin/env bash
# The folders are layers: each compiles against a view of the source tree that shows only
# its own folder and the ones below it. This compiles one-line files in each layer's view
# and expects the allowed headers to compile and the headers of upper layers to be missing,
# then scans the sources for includes the wrong way.
set -uo pipefail
bin=${QUILLORY_BINARY_DIR:?}
src=${QUILLORY_SOURCE_DIR:?}
layers=$bin/layers
compiler=$(cat "$layers/compiler")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The include folders of a layer: its own view, then every view below it.
order=(core platform xui cards adventure player app)
includes_of() {
    local flags=()
    local layer
    for layer in "${order[@]}"; do
        flags=("-I$layers/$layer" "${flags[@]}")
        [[ $layer == "$1" ]] && break
    done
    printf '%s\n' "${flags[@]}"
}

# layer, header, expectation (allowed: compiles; missing: not found from that layer).
cases=(
    "core xui/Resource.h allowed"
    "core platform/Rect.h missing"
    "platform platform/Rect.h allowed"
    "platform xui/Resource.h allowed"
    "platform xui/AttributeList.h missing"
    "platform xui/ElementClass.h missing"
    "platform cards/CardValues.h missing"
    "xui xui/AttributeList.h allowed"
    "xui platform/Rect.h allowed"
    "xui cards/CardValues.h missing"
    "xui adventure/LevelAreaState.h missing"
    "xui app/AppMode.h missing"
    "cards cards/CardValues.h allowed"
    "cards adventure/LevelAreaState.h missing"
    "cards app/AppMode.h missing"
    "adventure adventure/LevelAreaState.h allowed"
    "adventure app/AppMode.h missing"
    "player app/AppMode.h missing"
    "app app/AppMode.h allowed"
)
for entry in "${cases[@]}"; do
    read -r layer header expected <<<"$entry"
    file=$work/probe.cpp
    printf '#include "%s"\n' "$header" >"$file"
    mapfile -t flags < <(includes_of "$layer")
    if "$compiler" -std=c++17 -fsyntax-only "${flags[@]}" "$file" 2>"$work/errors"; then
        result=allowed
    elif grep -q "$header: No such file" "$work/errors"; then
        result=missing
    else
        result=broken
        cat "$work/errors"
    fi
    if [[ $result != "$expected" ]]; then
        echo "FAIL: $header from $layer/ is $result, expected $expected"
        failures=$((failures + 1))
    fi
done

# The same rule read off the sources: platform/ includes nothing of xui/ but the resource
# base, and xui/ includes nothing of the game's folders.
wrong=$(grep -rn '#include "xui/' "$src/platform" | grep -v '"xui/Element.h"\|"xui/Resource.h"')
wrong+=$(grep -rn '#include "\(cards\|adventure\|player\|app\)/' "$src/xui")
if [[ -n $wrong ]]; then
    echo "FAIL: includes the wrong way:"
    echo "$wrong"
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    echo "$failures layer checks failed"
    exit 1
fi
echo "layer checks passed"
