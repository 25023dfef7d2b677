/*
 * Builds the dump depth first, appending to one string that the recursion shares. A null root
 * gives an empty string, and null children add no line.
 */
#include "xui/TreeDump.h"

#include "xui/Container.h"
#include "xui/Group.h"
#include "xui/KindNames.h"

#include <cstdio>

namespace quillory {

namespace {

    void dumpElement(const Element* element, int depth, std::string& out)
    {
        if (!element)
            return;
        char line[160];
        // The indent goes straight into the string, so deep nesting takes no room in the fixed
        // buffer.
        out.append(size_t(depth) * 2, ' ');
        // A name too long for the buffer is cut off by snprintf. The buffer is appended at once,
        // because the widget part below reuses it.
        std::snprintf(line, sizeof line, "%s (kind %d) flags %u", kindDisplayName(element->kind()), element->kind(),
            element->flags());
        out += line;
        if (const auto* widget = kindCast<Widget>(element)) {
            const Rect& r = widget->rect();
            std::snprintf(line, sizeof line, " at %d,%d size %d,%d", r.x, r.y, r.w, r.h);
            out += line;
        }
        // Ends the parent's line before the children write theirs.
        out += '\n';
        if (const auto* container = kindCast<Container>(element)) {
            for (const Widget* child : container->children())
                dumpElement(child, depth + 1, out);
        } else if (const auto* group = kindCast<Group>(element)) {
            for (const Element* item : group->items())
                dumpElement(item, depth + 1, out);
        }
    }

}

std::string dumpTree(const Element* root)
{
    std::string out;
    dumpElement(root, 0, out);
    return out;
}

}
