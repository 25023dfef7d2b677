#pragma once

#include "xui/Document.h"
#include "xui/ElementFactory.h"
#include "xui/IdRegistry.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// Reads one xui document into an element tree. All failures give null and write nothing:
// an empty name, missing data, broken XML or a document whose root is not "xui". Elements
// built before a failure are destroyed.
std::unique_ptr<Document> loadDocument(const std::string& name);
// The same for a document already in memory.
std::unique_ptr<Document> loadDocumentFromMemory(const uint8_t* data, size_t size);

// One load: the parent stack, the id registry and the factories, one per tag prefix.
class XuiLoader {
public:
    XuiLoader();
    ~XuiLoader();

    XuiLoader(const XuiLoader&) = delete;
    XuiLoader& operator=(const XuiLoader&) = delete;

    // A later factory with the same prefix replaces the earlier one.
    void registerFactory(std::unique_ptr<ElementFactory> factory);
    std::unique_ptr<Document> load(const std::string& name);
    std::unique_ptr<Document> parse(const uint8_t* data, size_t size);

    // The parser's callbacks.
    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);

private:
    // What a start tag did, undone by its end tag.
    enum class Opened : uint8_t { Nothing, Parent, Document };

    ElementFactory* factoryFor(std::string_view prefix) const;
    void attach(std::string_view prefix, Element* parent, std::unique_ptr<Element> created,
        const AttributeList& attributes);
    void applyFactoryAttributes(std::string_view prefix, Element* parent, Element& element,
        const AttributeList& attributes, int depth);
    std::unique_ptr<Document> finish();

    std::map<std::string, std::unique_ptr<ElementFactory>, std::less<>> m_factories;
    std::vector<Element*> m_parents;
    std::vector<Opened> m_opened;
    IdRegistry m_registry;
    // Elements no list owns yet: tree roots and non-widgets inside containers. The result
    // is taken from here; whatever else is left is kept by the result or destroyed.
    std::vector<std::unique_ptr<Element>> m_loose;
    Element* m_result { nullptr };
};

}
