#pragma once

#include "xui/Element.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quillory {

// A document as the loader will build it once every class of the game exists, read with
// expat directly. The check needs it because the real loader creates nothing for game tags
// whose classes are not written yet, and it attaches whatever they hold to the enclosing
// container instead; the child orders the game relies on can only be seen here. The model
// follows the loader's rules: which tags create an element, which parents take which
// elements into their lists, and which ids a reference can see (only earlier start tags).
class DocumentModel {
public:
    struct Node {
        std::string tag;
        ElementKind kind { 0 };
        // The framework class a game class derives from (its own kind for framework tags).
        ElementKind base { 0 };
        int line { 0 };
        std::vector<std::pair<std::string, std::string>> attributes;
        Node* parent { nullptr };
        // The children of a container or the items of a group, in the loader's order.
        std::vector<Node*> list;
        // A reference attribute with a value: the element it finds, or null.
        std::map<std::string, Node*> references;

        bool isKindOf(ElementKind asked) const;
        bool has(const std::string& name) const;
        std::string attribute(const std::string& name) const;
        int integer(const std::string& name) const;
        // The element at `index` of the list, or null.
        Node* at(size_t index) const { return index < list.size() ? list[index] : nullptr; }
    };

    // What a reference attribute must name: an element of `kind`, or any element for 0.
    struct ReferenceRule {
        bool isReference { false };
        ElementKind kind { 0 };
    };

    // Parses the document. False, with `error` set, for broken XML, a root other than
    // "xui", or nesting too deep for the game's loader.
    bool parse(const uint8_t* data, size_t size, std::string& error);

    Node* root() const { return m_root; }
    // Whether the first element of the text is "xui": a whole document, not a fragment
    // of declarations meant to be included into one.
    bool startsWithXui() const { return m_rootSeen && !m_badRoot; }
    const std::vector<std::unique_ptr<Node>>& nodes() const { return m_nodes; }

    // Depth-first, pre-order over the lists, as the game's Finder searches.
    Node* findNth(ElementKind kind, int n) const;
    Node* findFirst(ElementKind kind) const { return findNth(kind, 0); }
    std::vector<Node*> findAll(ElementKind kind) const;
    static std::vector<Node*> findAllBelow(Node* root, ElementKind kind);

    // The kind a tag creates, with its framework base; false for a tag that creates nothing.
    static bool kindOfTag(const std::string& tag, ElementKind& kind, ElementKind& base);
    static ReferenceRule referenceRule(const std::string& attribute);

    // The parser's callbacks.
    void startElement(const char* name, const char** attributes, int line);
    void endElement(const char* name);

private:
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::vector<Node*> m_parents;
    std::vector<bool> m_opened;
    std::map<std::string, Node*> m_registry;
    Node* m_root { nullptr };
    bool m_rootSeen { false };
    bool m_badRoot { false };
    bool m_tooDeep { false };
};

}
