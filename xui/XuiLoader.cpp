/*
 * Builds an element tree while expat walks the XML. A start tag selects a factory by prefix,
 * creates the element, finds it an owner, applies its attributes and leaves one record in
 * m_opened; the end tag pops that record and undoes its entry on the parent stack. Elements
 * without another owner wait in m_loose, and m_result merely points at one of them. After a
 * successful parse, finish hands out the root document together with the loose elements that
 * belong below it. Factories have to be registered before parsing, since tags with an unknown
 * prefix create nothing.
 */
#include "xui/XuiLoader.h"

#include "xui/Container.h"

#include <expat.h>

#include <climits>

namespace quillory {

namespace {

    // Deeper nesting than any screen needs; a document beyond it is treated as broken, so
    // that building, searching and destroying its tree cannot exhaust the stack.
    constexpr size_t MaxOpenTags = 512;

    void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        static_cast<XuiLoader*>(userData)->startElement(name, attributes);
    }

    void XMLCALL onEnd(void* userData, const XML_Char* name)
    {
        static_cast<XuiLoader*>(userData)->endElement(name);
    }

    void splitTag(std::string_view name, std::string_view& prefix, std::string_view& localName)
    {
        // "kx:slider" gives "kx" and "slider"; a name without a colon gets the empty prefix.
        size_t colon = name.find(':');
        if (colon == std::string_view::npos) {
            prefix = {};
            localName = name;
        } else {
            prefix = name.substr(0, colon);
            localName = name.substr(colon + 1);
        }
    }

    // Gives the handlers the parser itself, needed to stop it, and the nesting count. It lives on
    // the stack of parse, which outlasts the callbacks.
    struct ParserContext {
        XML_Parser parser;
        XuiLoader* loader;
        size_t depth { 0 };
        bool tooDeep { false };
    };

}

std::unique_ptr<Document> loadDocumentFromMemory(const uint8_t* data, size_t size)
{
    XuiLoader loader;
    loader.registerFactory(std::make_unique<CoreFactory>());
    loader.registerFactory(std::make_unique<GameFactory>());
    return loader.parse(data, size);
}

XuiLoader::XuiLoader() = default;

XuiLoader::~XuiLoader()
{
    // Loose elements may point into each other's trees through parent links only, so the
    // order in which they go does not matter.
    m_loose.clear();
}

void XuiLoader::registerFactory(std::unique_ptr<ElementFactory> factory)
{
    if (!factory)
        return;
    // The key is copied out before the factory is moved into the map.
    std::string prefix = factory->prefix();
    m_factories[prefix] = std::move(factory);
}

ElementFactory* XuiLoader::factoryFor(std::string_view prefix) const
{
    auto found = m_factories.find(prefix);
    return found == m_factories.end() ? nullptr : found->second.get();
}

std::unique_ptr<Document> XuiLoader::parse(const uint8_t* data, size_t size)
{
    // XML_Parse takes its length as an int, so a larger size could not be passed on intact.
    if (!data || size > static_cast<size_t>(INT_MAX))
        return nullptr;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return nullptr;
    ParserContext context { parser, this };
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(
        parser,
        [](void* user, const XML_Char* name, const XML_Char** attributes) {
            auto* ctx = static_cast<ParserContext*>(user);
            // The 513th open tag stops the parser for good, before an element is created for it.
            if (++ctx->depth > MaxOpenTags) {
                ctx->tooDeep = true;
                XML_StopParser(ctx->parser, XML_FALSE);
                return;
            }
            onStart(ctx->loader, name, attributes);
        },
        [](void* user, const XML_Char* name) {
            auto* ctx = static_cast<ParserContext*>(user);
            --ctx->depth;
            onEnd(ctx->loader, name);
        });
    XML_Status status = XML_Parse(parser, reinterpret_cast<const char*>(data), static_cast<int>(size), XML_TRUE);
    XML_ParserFree(parser);
    // m_result does not own its element, so it is reset along with the list that does.
    if (status != XML_STATUS_OK || context.tooDeep) {
        m_loose.clear();
        m_result = nullptr;
        return nullptr;
    }
    return finish();
}

void XuiLoader::startElement(const char* name, const char** rawAttributes)
{
    Element* parent = m_parents.empty() ? nullptr : m_parents.back();
    std::string_view prefix;
    std::string_view localName;
    splitTag(name, prefix, localName);
    ElementFactory* factory = factoryFor(prefix);
    std::unique_ptr<Element> created = factory ? factory->create(localName) : nullptr;
    size_t openedBefore = m_opened.size();
    if (created) {
        AttributeList attributes(rawAttributes);
        attach(prefix, parent, std::move(created), attributes);
    }
    // A tag that created nothing still gets an end tag and so needs a record. Its children attach
    // to the nearest open parent: an unknown tag inside a container passes its children to that
    // container.
    if (m_opened.size() == openedBefore)
        m_opened.push_back(Opened::Nothing);
}

void XuiLoader::attach(std::string_view prefix, Element* parent, std::unique_ptr<Element> created,
    const AttributeList& attributes)
{
    // Kept as a plain pointer because ownership may leave `created` below, while the element is
    // still needed to the end.
    Element* element = created.get();
    Widget* widget = kindCast<Widget>(element);
    if (parent) {
        element->setParent(parent);
        bool adopted = false;
        if (!widget) {
            // The first factory whose class for the parent's kind has an adopt hook decides alone;
            // when it declines, the general rules below apply.
            for (const auto& entry : m_factories) {
                const ElementClass* parentClass = entry.second->classOfKind(parent->kind());
                if (parentClass && parentClass->adopt) {
                    adopted = parentClass->adopt(*parent, created);
                    break;
                }
            }
        }
        if (!adopted) {
            // A container takes only widgets; anything else stays in `created` with its parent
            // link set and goes to m_loose. A plain group takes both.
            if (auto* parentContainer = kindCast<Container>(parent)) {
                if (widget) {
                    created.release();
                    parentContainer->add(widget);
                }
            } else if (auto* parentGroup = kindCast<Group>(parent)) {
                parentGroup->add(created.release());
            }
        }
    }
    if (created)
        m_loose.push_back(std::move(created));

    m_registry.add(attributes.get("id"), element);
    if (attributes.has("flags"))
        element->assignFlags(parseFlags(attributes.get("flags")));

    Opened opened = Opened::Nothing;
    if (auto* container = kindCast<Container>(element)) {
        // An empty coordinate reads as 0, just like a written "0", so the container is told
        // separately which ones were left out, and before setRect runs.
        container->setAutoBounds(attributes.isMissingOrEmpty("x"),
            attributes.isMissingOrEmpty("y"), attributes.isMissingOrEmpty("w"), attributes.isMissingOrEmpty("h"));
        m_parents.push_back(element);
        opened = Opened::Parent;
    }
    if (widget) {
        // The parent link is already set, so the enclosing container hears of the new rectangle.
        widget->setRect(parseCoordinate(attributes.get("x")), parseCoordinate(attributes.get("y")),
            parseCoordinate(attributes.get("w")), parseCoordinate(attributes.get("h")), Notify::Yes);
        if (attributes.has("clip"))
            widget->setClipToArea(attributes.get("clip") == "true");
    }
    // Containers were pushed above; excluding them here keeps one tag from entering the parent
    // stack twice.
    if (element->isKindOf(Group::Kind) && !element->isKindOf(Container::Kind)) {
        m_parents.push_back(element);
        opened = element->isKindOf(Document::Kind) ? Opened::Document : Opened::Parent;
    }
    m_opened.push_back(opened);

    applyFactoryAttributes(prefix, parent, *element, attributes, 0);
}

void XuiLoader::applyFactoryAttributes(std::string_view prefix, Element* parent, Element& element,
    const AttributeList& attributes, int depth)
{
    ElementFactory* factory = factoryFor(prefix);
    // The depth guards against factories whose base prefixes form a cycle.
    if (!factory || depth > 8)
        return;
    // The base factory's attributes go first, so the more specific factory has the last word. A
    // factory with both prefixes empty ends the chain.
    if (!factory->prefix().empty() || !factory->basePrefix().empty())
        applyFactoryAttributes(factory->basePrefix(), parent, element, attributes, depth + 1);
    factory->applyAttributes(parent, element, attributes, m_registry);
}

void XuiLoader::endElement(const char*)
{
    // Expat pairs every end tag with its start tag, so the start tag's record says what the
    // tag created; no second element needs to be built to learn its kind.
    if (m_opened.empty())
        return;
    Opened opened = m_opened.back();
    m_opened.pop_back();
    if (opened == Opened::Document) {
        if (m_parents.empty())
            return;
        Element* bottom = m_parents.front();
        m_parents.erase(m_parents.begin());
        // Only a document that nobody else owns can be handed out as the result.
        if (!bottom->parent() && bottom->isKindOf(Document::Kind))
            m_result = bottom;
    } else if (opened == Opened::Parent) {
        if (!m_parents.empty())
            m_parents.pop_back();
    }
}

std::unique_ptr<Document> XuiLoader::finish()
{
    // Without a finished root document the loose elements are destroyed.
    if (!m_result) {
        m_loose.clear();
        return nullptr;
    }
    std::unique_ptr<Document> result;
    // Sorting comes before any destruction, because the walk to the top follows parent links into
    // trees owned by other entries.
    std::vector<std::unique_ptr<Element>> kept;
    std::vector<std::unique_ptr<Element>> dropped;
    for (auto& loose : m_loose) {
        if (loose.get() == m_result) {
            // The root had no parent, so attach left it in m_loose and `result` is set once the
            // loop ends. Its kind was checked at the end tag, which permits the cast.
            result.reset(static_cast<Document*>(loose.release()));
            continue;
        }
        Element* top = loose.get();
        while (top->parent())
            top = top->parent();
        // A non-widget inside a container of the result ends up here: its parent link leads to the
        // root, yet the container does not own it, so the document must keep it alive.
        if (top == m_result)
            kept.push_back(std::move(loose));
        else
            dropped.push_back(std::move(loose));
    }
    m_loose.clear();
    for (auto& element : kept)
        result->keepElement(std::move(element));
    m_result = nullptr;
    return result;
}

}
