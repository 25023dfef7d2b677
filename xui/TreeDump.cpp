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
        out.append(size_t(depth) * 2, ' ');
        std::snprintf(line, sizeof line, "%s (kind %d) flags %u", kindDisplayName(element->kind()), element->kind(),
            element->flags());
        out += line;
        if (element->isKindOf(Widget::Kind)) {
            const Rect& r = static_cast<const Widget*>(element)->rect();
            std::snprintf(line, sizeof line, " at %d,%d size %d,%d", r.x, r.y, r.w, r.h);
            out += line;
        }
        out += '\n';
        if (element->isKindOf(Container::Kind)) {
            for (const Widget* child : static_cast<const Container*>(element)->children())
                dumpElement(child, depth + 1, out);
        } else if (element->isKindOf(Group::Kind)) {
            for (const Element* item : static_cast<const Group*>(element)->items())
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
