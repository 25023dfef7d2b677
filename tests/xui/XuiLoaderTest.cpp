/*
 * Checks how markup becomes a tree of elements: which tags create something, where children end
 * up, which attribute sets run, how ids resolve and which documents are refused. Most tests go
 * through a local load function that swaps some real classes for small recording ones, registers a
 * core and a game factory and parses the text from memory. The tests that read from disk use the
 * real classes. Expected trees are compared by kind number, so the kinds given below matter.
 */
#include "RectPrinting.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/ElementClass.h"
#include "xui/Finder.h"
#include "platform/Surface.h"
#include "xui/ValueParsers.h"
#include "xui/FramePasses.h"
#include "xui/Widget.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// Small stand-ins for the widget and game classes, each recording which attribute sets ran.
struct FakeButton : Widget {
    static constexpr ElementKind Kind = 3;
    FakeButton() : FakeButton(Kind) { }
    // Lets a derived class pass its own kind up, while the default constructor serves
    // createElement.
    explicit FakeButton(ElementKind kind) : Widget(kind) { }
    // Answers its own kind and then asks the base, so an element of a derived class still counts
    // as a button.
    bool isKindOf(ElementKind kind) const override { return kind == Kind || Widget::isKindOf(kind); }
    // Names of the attribute sets in the order they ran.
    std::vector<std::string> sets;
    std::string caption;
    // Points at an element that is owned elsewhere; null when the reference didn't resolve.
    Element* sound { nullptr };
};

struct FakeLabel : Widget {
    static constexpr ElementKind Kind = 9;
    FakeLabel() : Widget(Kind) { }
    std::vector<std::string> sets;
};

struct FakeSfx : Element {
    static constexpr ElementKind Kind = 21;
    FakeSfx() : Element(Kind) { }
};

// A game button: a button first, then its own kind.
struct FakeAllButton : FakeButton {
    static constexpr ElementKind Kind = 103;
    FakeAllButton() : FakeButton(Kind) { }
    bool isKindOf(ElementKind kind) const override { return kind == Kind || FakeButton::isKindOf(kind); }
    int32_t command { 0 };
};

struct FakeBoard : Container {
    static constexpr ElementKind Kind = 104;
    FakeBoard() : Container(Kind) { }
    bool isKindOf(ElementKind kind) const override { return kind == Kind || Container::isKindOf(kind); }
};

// A dialog answers 2 and 6 but not the container kind: it takes no children.
struct FakeDialog : Container {
    static constexpr ElementKind Kind = 131;
    FakeDialog() : Container(Kind) { }
    // Goes straight to Widget and passes over Container's answer, which is why 6 has to be listed
    // by hand.
    bool isKindOf(ElementKind kind) const override { return kind == Kind || kind == 6 || Widget::isKindOf(kind); }
};

// A container that keeps its non-widget elements in a list of its own.
struct FakeObjects : Container {
    static constexpr ElementKind Kind = 121;
    FakeObjects() : Container(Kind) { }
    bool isKindOf(ElementKind kind) const override { return kind == Kind || Container::isKindOf(kind); }
    // Owns its elements; widgets go to the ordinary list of children instead.
    std::vector<std::unique_ptr<Element>> objects;
};

void applyButton(AttributeContext& a)
{
    // The cast also has to hold for FakeAllButton, because the core button set runs on that
    // element too; deriving it from FakeButton makes it valid.
    auto& button = static_cast<FakeButton&>(a.element);
    button.sets.push_back("button");
    button.caption = a.text("caption");
    // The id must name an element of kind 21, the kind of FakeSfx; otherwise the result is null.
    button.sound = a.referenceOfKind("sfx", 21);
}

void applyLabel(AttributeContext& a)
{
    static_cast<FakeLabel&>(a.element).sets.push_back("label");
}

void applyAllButton(AttributeContext& a)
{
    auto& button = static_cast<FakeAllButton&>(a.element);
    button.sets.push_back("allbutton");
    button.command = a.integer("command");
}

// Returning true tells the loader that the container took the element, whose pointer is empty
// after the move.
bool adoptObject(Element& container, std::unique_ptr<Element>& element)
{
    static_cast<FakeObjects&>(container).objects.push_back(std::move(element));
    return true;
}

// Each entry gives prefix, tag, kind, creator and attribute set, then a function that adopts
// non-widgets; the last two may be left out.
const ElementClass ButtonClass { "", "button", 3, createElement<FakeButton>, applyButton };
const ElementClass LabelClass { "", "label", 9, createElement<FakeLabel>, applyLabel };
const ElementClass SfxClass { "", "sfx", 21, createElement<FakeSfx> };
const ElementClass AllButtonClass { "kx", "allbutton", 103, createElement<FakeAllButton>, applyAllButton };
const ElementClass BoardClass { "kx", "cardboard", 104, createElement<FakeBoard> };
const ElementClass DialogClass { "kx", "leavedialog", 131, createElement<FakeDialog> };
// The null fills the place of the attribute set, so that the adopting function lands in the last
// one.
const ElementClass ObjectsClass { "kx", "eyespyobjects", 121, createElement<FakeObjects>, nullptr, adoptObject };

// The listed classes with the stand-ins in place of the real classes of the same tags.
std::vector<const ElementClass*> withStandIns(const std::vector<const ElementClass*>& listed,
    std::initializer_list<const ElementClass*> standIns)
{
    std::vector<const ElementClass*> classes;
    for (const ElementClass* entry : listed) {
        bool replaced = false;
        for (const ElementClass* standIn : standIns)
            replaced = replaced || std::string(standIn->tag) == entry->tag || standIn->kind == entry->kind;
        if (!replaced)
            classes.push_back(entry);
    }
    classes.insert(classes.end(), standIns);
    return classes;
}

std::unique_ptr<Document> load(const std::string& text)
{
    // Core and game classes are replaced separately, because each list feeds its own factory.
    std::vector<const ElementClass*> core = withStandIns(coreElementClasses(), { &ButtonClass, &LabelClass, &SfxClass });
    std::vector<const ElementClass*> game
        = withStandIns(gameElementClasses(), { &AllButtonClass, &BoardClass, &DialogClass, &ObjectsClass });
    XuiLoader loader;
    loader.registerFactory(std::make_unique<CoreFactory>(core));
    loader.registerFactory(std::make_unique<GameFactory>(game));
    return loader.parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

template <class T>
T* nth(Document* document, int n = 0)
{
    // Counts from 0 and gives null when there are too few. The cast is unchecked, so T::Kind must
    // belong to T.
    return static_cast<T*>(Finder::findNth(document, T::Kind, n));
}

}

TEST(XuiLoader, ButtonWithOnlyAnId)
{
    auto document = load(R"(<xui><button id="b"/></xui>)");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->count(), 1);
    Element* item = document->itemAt(0);
    auto* button = kindCast<FakeButton>(item);
    ASSERT_TRUE(button);
    // Missing position and size attributes read as zero, and a missing flags attribute leaves the
    // four default bits set.
    EXPECT_EQ(button->rect(), (Rect { 0, 0, 0, 0 }));
    EXPECT_EQ(item->parent(), document.get());
    EXPECT_EQ(item->flags(), 15u);
}

TEST(XuiLoader, ElementsInsideNonParentsBecomeSiblings)
{
    auto document = load(R"(<xui><container id="c">
        <button><label/></button>
        <cardboard><button/></cardboard>
        <zz:thing><label/></zz:thing>
        <kx:leavedialog><button/></kx:leavedialog>
        <clock><label/></clock>
    </container></xui>)");
    ASSERT_TRUE(document);
    auto* container = static_cast<Container*>(document->itemAt(0));
    // Seven children come from five tags. The button and its label give two, the unprefixed
    // "cardboard" and the unknown "zz:thing" create nothing and pass on one child each, the dialog
    // and its button give two, and "clock" passes on its label.
    ASSERT_EQ(container->count(), 7);
    std::vector<ElementKind> kinds;
    for (Widget* child : container->children())
        kinds.push_back(child->kind());
    // The plain "clock" tag is known but creates nothing.
    EXPECT_EQ(kinds, (std::vector<ElementKind> { 3, 9, 3, 9, 131, 3, 9 }));
}

TEST(XuiLoader, GameTagsAndTheirPrefix)
{
    auto document = load(R"(<xui><kx:cardboard x="5"><kx:allbutton caption="Go" command="12"/></kx:cardboard>
        <kx:button/><kx:container/></xui>)");
    ASSERT_TRUE(document);
    auto* board = nth<FakeBoard>(document.get());
    ASSERT_TRUE(board);
    // Common widget attributes such as x apply to game tags as well.
    EXPECT_EQ(board->x(), 5);
    auto* button = nth<FakeAllButton>(document.get());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent(), board);
    // The core set (the button's) runs first, then the game set.
    EXPECT_EQ(button->sets, (std::vector<std::string> { "button", "allbutton" }));
    EXPECT_EQ(button->caption, "Go");
    EXPECT_EQ(button->command, 12);
    // "kx:button" is no game tag; "kx:container" is a plain container.
    EXPECT_EQ(document->count(), 2);
    EXPECT_EQ(document->itemAt(1)->kind(), 5);
}

TEST(XuiLoader, PlainButtonGetsOnlyTheCoreSet)
{
    auto document = load(R"(<xui><button/><label/></xui>)");
    ASSERT_TRUE(document);
    // The game set belongs to the game tag and must not run for the plain one.
    EXPECT_EQ(nth<FakeButton>(document.get())->sets, (std::vector<std::string> { "button" }));
    EXPECT_EQ(nth<FakeLabel>(document.get())->sets, (std::vector<std::string> { "label" }));
}

TEST(XuiLoader, ContainerAutomaticBoundsFromMissingAttributes)
{
    auto document = load(R"(<xui>
        <container id="a" x="10"><button x="5" y="6" w="20" h="30"/><button x="40" y="0" w="10" h="10"/></container>
        <container id="b" x="" y="3" w="300" h="100"/>
    </xui>)");
    ASSERT_TRUE(document);
    auto* a = static_cast<Container*>(document->itemAt(0));
    // A given attribute switches the automatic bound for its side off; a missing one leaves it on.
    EXPECT_FALSE(a->autoX());
    EXPECT_TRUE(a->autoY() && a->autoW() && a->autoH());
    // Automatic sizes reach from the container's origin to the farthest child edge: the width is
    // max(5 + 20, 40 + 10) = 50 and the height max(6 + 30, 0 + 10) = 36.
    EXPECT_EQ(a->getBounds(Space::Local), (Rect { 10, 0, 50, 36 }));
    auto* b = static_cast<Container*>(document->itemAt(1));
    // An empty attribute counts as missing, so x stays automatic.
    EXPECT_TRUE(b->autoX());
    EXPECT_FALSE(b->autoY() || b->autoW() || b->autoH());
    EXPECT_EQ(b->getBounds(Space::Local), (Rect { 0, 3, 300, 100 }));
}

TEST(XuiLoader, FlagsClipAndNumbers)
{
    // An empty flags attribute clears the bits, unlike a missing one, which gives 15. Numbers are
    // read up to the first odd character, so "12abc" is 12 and "big" is 0. Clipping stays on when
    // the attribute is missing, but a given value other than the exact "true" turns it off.
    struct Case {
        const char* attributes;
        uint32_t flags;
        Rect rect;
        bool clip;
    } cases[] = {
        { R"(flags="render , events")", 12, {}, true },
        { R"(flags="render,events")", 0, {}, true },
        { R"(flags="")", 0, {}, true },
        { R"(x="12abc" y="-3" w="big" h=" 7")", 15, { 12, -3, 0, 7 }, true },
        { R"(clip="false")", 15, {}, false },
        { R"(clip="TRUE")", 15, {}, false },
        { R"(clip="true")", 15, {}, true },
    };
    for (const Case& c : cases) {
        auto document = load(std::string("<xui><label ") + c.attributes + "/></xui>");
        ASSERT_TRUE(document) << c.attributes;
        auto* label = nth<FakeLabel>(document.get());
        EXPECT_EQ(label->flags(), c.flags) << c.attributes;
        EXPECT_EQ(label->rect(), c.rect) << c.attributes;
        EXPECT_EQ(label->clipToArea(), c.clip) << c.attributes;
    }
}

TEST(XuiLoader, ReferencesResolveOnlyBackwardsAndToTheRightKind)
{
    auto document = load(R"(<xui>
        <button id="early" sfx="s"/>
        <sfx id="s"/>
        <sfx id="x"/>
        <label id="x"/>
        <button id="wrongkind" sfx="x"/>
        <sfx id="x"/>
        <button id="second" sfx="x"/>
        <button id="missing" sfx="nothing"/>
    </xui>)");
    ASSERT_TRUE(document);
    // "s" is declared after this button, and references are not looked at again once the rest is
    // read.
    EXPECT_EQ(nth<FakeButton>(document.get(), 0)->sound, nullptr);
    // The latest "x" at this point is a label. The earlier sound of the same id is not used in its
    // place.
    EXPECT_EQ(nth<FakeButton>(document.get(), 1)->sound, nullptr);
    // A newer declaration replaces an older one, so this is the "x" at item 5, not the one at item
    // 2.
    EXPECT_EQ(nth<FakeButton>(document.get(), 2)->sound, document->itemAt(5));
    EXPECT_EQ(nth<FakeButton>(document.get(), 3)->sound, nullptr);
}

TEST(XuiLoader, NonWidgetsInsideContainers)
{
    auto document = load(R"(<xui><container><sfx id="kept"/><button sfx="kept"/></container>
        <kx:eyespyobjects><sfx/><label/></kx:eyespyobjects></xui>)");
    ASSERT_TRUE(document);
    auto* container = static_cast<Container*>(document->itemAt(0));
    // The button is the one child; the sound is no widget and isn't counted.
    EXPECT_EQ(container->count(), 1);
    // No list holds it, but the document keeps it alive for the button that refers to it.
    EXPECT_EQ(document->keptElementCount(), 1u);
    Element* sound = nth<FakeButton>(document.get())->sound;
    ASSERT_TRUE(sound);
    // The sound still names the container as its parent, although the container doesn't list it.
    EXPECT_EQ(sound->parent(), container);

    auto* objects = nth<FakeObjects>(document.get());
    ASSERT_TRUE(objects);
    // The adopting function took this sound, which is why the document's count of kept elements
    // above is 1 and not 2. The label is a widget and became a child.
    EXPECT_EQ(objects->objects.size(), 1u);
    EXPECT_EQ(objects->count(), 1);
}

TEST(XuiLoader, GroupsTakeAnyElement)
{
    auto document = load(R"(<xui><group><sfx/><container><label/></container></group><label/></xui>)");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->count(), 2);
    auto* group = static_cast<Group*>(document->itemAt(0));
    // Unlike a container, the group lists the sound beside the container without an adopting
    // function.
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(static_cast<Container*>(group->itemAt(1))->count(), 1);
}

TEST(XuiLoader, BrokenDocumentsGiveNull)
{
    // A document that fails at any point gives null, never the part that was built before the
    // failure. The truncated case, for example, has already opened a container and read a button
    // when its text ends.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        { "empty", "" },
        { "not well-formed", "<xui><button></xui>" },
        { "truncated", R"(<xui><container x="1"><button id="a"/><label)" },
        { "no xui root", R"(<group><button/><label/></group>)" },
        { "root without a factory", R"(<zz:xui><button/></zz:xui>)" },
        { "garbage", "\x01\x02\xff\xfe" },
        { "text only", "hello" },
        { "unclosed xui", "<xui><button/>" },
        { "two roots", "<xui/><xui/>" },
        { "too deep", std::string("<xui>") + [] {
              std::string s;
              for (int i = 0; i < 5000; ++i)
                  s += "<container>";
              return s;
          }() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(load(c.text), nullptr) << c.what;

    // No data, an empty path and a missing file end the same way as broken text.
    EXPECT_EQ(loadDocumentFromMemory(nullptr, 0), nullptr);
    EXPECT_EQ(loadDocument(""), nullptr);
    EXPECT_EQ(loadDocument("/nonexistent/folder/doc.xui"), nullptr);
}

TEST(XuiLoader, NestedDocumentStaysOwnedByTheOuter)
{
    auto document = load(R"(<xui><label/><xui><label/></xui><label/></xui>)");
    ASSERT_TRUE(document);
    // The result is the outer document, recognised by having no parent.
    EXPECT_EQ(document->parent(), nullptr);
    // The outer document lists its first label and the nested document. The label after the nested
    // one is not among its items, so code that counts on a position there must allow for this.
    EXPECT_EQ(document->count(), 2);
    EXPECT_TRUE(document->itemAt(1)->isKindOf(14));
}

TEST(XuiLoader, ExtraAttributesTextAndCommentsAreIgnored)
{
    auto document = load(R"(<?xml version="1.0"?><!-- screen --><xui unknown="1">text<![CDATA[<label/>]]>
        <label x="1" nobody="reads"/>
    </xui>)");
    ASSERT_TRUE(document);
    // The label inside the CDATA section is plain text, so just the real one is created.
    EXPECT_EQ(document->count(), 1);
}

TEST(XuiLoader, MalformedFixturesLoadAsNull)
{
    std::filesystem::path folder = std::filesystem::path(QUILLORY_FIXTURES) / "malformed";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xui")
            continue;
        // Counted so that an empty folder can't make the test pass without checking a document.
        ++seen;
        // Binary mode hands the parser the exact bytes, which matters for text that is broken on
        // purpose.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep the line from being read as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(load(text), nullptr) << entry.path();
        // The same through the disk path of the data file reader.
        EXPECT_EQ(loadDocument(entry.path().string()), nullptr) << entry.path();
    }
    EXPECT_GE(seen, 4);
}

TEST(XuiLoader, LoadsFromDiskByFullPath)
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "quillory-loader-test.xui";
    {
        // The inner block closes the stream, so the text is on disk before the document is loaded.
        std::ofstream out(path);
        out << R"(<xui><container x="4"/></xui>)";
    }
    auto document = loadDocument(path.string());
    // Removed before the assertions, so that a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->count(), 1);
    EXPECT_EQ(static_cast<Widget*>(document->itemAt(0))->x(), 4);
}

// Positions and sizes at the ends of the 32-bit range are brought within a million pixels
// when read, and a frame over the whole tree (nested far-out containers, a button with
// far-out caption offsets, cards, a pile and an undo box) runs without overflowing.
TEST(XuiLoader, FarOutPositionsAndSizesComeIntoRange)
{
    // Uses the real classes, because their own layout and drawing sums are what might overflow.
    std::unique_ptr<Document> document
        = loadDocument(std::string(QUILLORY_FIXTURES) + "/reproducers/document/edge-coordinates.xui");
    ASSERT_TRUE(document);
    int widgets = 0;
    // The tree is walked with a list of open elements instead of recursion; the order of the
    // visits doesn't matter here.
    std::vector<Element*> pending { document.get() };
    while (!pending.empty()) {
        Element* element = pending.back();
        pending.pop_back();
        if (auto* widget = kindCast<Widget>(element)) {
            // Laid-out sizes are sums of a few read values (a pile spans its plates, a
            // container reaches its children's far edges), so they stay within a few limits.
            const Rect r = widget->rect();
            for (int32_t value : { r.x, r.y, r.w, r.h }) {
                EXPECT_GE(value, -4 * CoordinateLimit);
                EXPECT_LE(value, 4 * CoordinateLimit);
            }
            // World positions add those of the enclosing containers, so they get twice the
            // allowance of a single rect.
            const Rect world = widget->localToWorld(r);
            EXPECT_LE(world.x, 8 * CoordinateLimit);
            ++widgets;
        }
        // Containers list widgets and groups list elements of other kinds too, so each needs its
        // own loop.
        if (auto* container = kindCast<Container>(element)) {
            for (Widget* child : container->children())
                pending.push_back(child);
        } else if (auto* group = kindCast<Group>(element)) {
            for (Element* item : group->items())
                pending.push_back(item);
        }
    }
    // Makes sure the walk really reached the tree, since the checks above pass when there is
    // nothing to visit.
    EXPECT_GE(widgets, 7);
    Surface canvas(Surface::createCanvas(800, 600));
    // No expectation follows: the check is that update and drawing run through with these values.
    runFramePasses(*document, canvas, 0.033f);
}

