// The level completed and collected clue dialogs: what they find at load and what showing
// and hiding them does to the screen behind and to their content.

#include "adventure/CollectedClueDialog.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "xui/ApplicationLink.h"
#include "xui/Document.h"
#include "xui/ElementClass.h"
#include "xui/Finder.h"
#include "platform/Font.h"
#include "xui/Label.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

// The clues container has two labels with a button between them and an image at the end, so
// neither the first label nor the last child is the right pick. The second collectedcluedialog
// names an overlay id that no element carries.
const char* DocumentText = R"xui(<xui>
  <font id="cluefont"/>
  <container id="screen" x="0" y="0" w="800" h="600"/>
  <container id="clues" x="0" y="0" w="800" h="600" flags="traverse">
    <image x="0" y="0" w="400" h="300"/>
    <image x="0" y="0" w="10" h="10"/><image x="0" y="0" w="10" h="10"/>
    <label x="0" y="0" w="100" h="20" caption="first"/>
    <button x="0" y="0" w="100" h="40"/>
    <label x="0" y="40" w="100" h="20" caption="last"/>
    <image x="0" y="0" w="10" h="10"/>
  </container>
  <container id="results" x="0" y="0" w="800" h="600" flags="traverse">
    <label x="0" y="0" w="100" h="20"/>
  </container>
  <kx:levelcompleteddialog underlay="screen" overlay="results"/>
  <kx:collectedcluedialog underlay="screen" overlay="clues" font="cluefont"/>
  <kx:collectedcluedialog underlay="screen" overlay="missing"/>
</xui>)xui";

// Records only the hover refreshes; the other requests are ignored because these tests don't look
// at them.
struct HoverRecorder : ApplicationLink {
    void executeCommand(int) override { }
    void openNewPlayerDialog(bool) override { }
    void previewMusicVolume(int) override { }
    void previewSoundVolume(int) override { }
    int32_t currentStage() const override { return 0; }
    void refreshHover(Widget* container) override { refreshed.push_back(container); }

    std::vector<Widget*> refreshed;
};

class StageDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = DocumentText;
        m_document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ASSERT_TRUE(m_document);
        // The indexes follow the markup: screen, clues, results. A container added before one of
        // them shifts these numbers.
        m_screen = Finder::findNth<Container>(m_document.get(), 0);
        m_clues = Finder::findNth<Container>(m_document.get(), 1);
        m_results = Finder::findNth<Container>(m_document.get(), 2);
        m_completed = Finder::findFirst<LevelCompletedDialog>(m_document.get());
        m_clue = Finder::findFirst<CollectedClueDialog>(m_document.get());
        // Stops a test here if any part was not found, so the test bodies can use the pointers
        // without checking.
        ASSERT_TRUE(m_completed && m_clue && m_screen && m_clues && m_results);
    }

    std::unique_ptr<Document> m_document;
    // These pointers are borrowed from the document and are valid only while m_document lives.
    Container* m_screen { nullptr };
    Container* m_clues { nullptr };
    Container* m_results { nullptr };
    LevelCompletedDialog* m_completed { nullptr };
    CollectedClueDialog* m_clue { nullptr };
};

}

TEST(StageElementClassesTest, TagsCreateTheirKinds)
{
    struct Case {
        const char* tag;
        ElementKind kind;
    };
    const Case cases[] = {
        { "map", Map::Kind },
        { "sailanim", SailAnim::Kind },
        { "levelcompleteddialog", LevelCompletedDialog::Kind },
        { "collectedcluedialog", CollectedClueDialog::Kind },
    };
    // Searches the factory's list by tag, then checks the entry's kind and the kind of the element
    // it really creates, since an entry could name one class and build another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const ElementClass* found = nullptr;
        for (const ElementClass* entry : gameElementClasses()) {
            if (std::string(entry->tag) == c.tag)
                found = entry;
        }
        // Needed before the entry is used: an unregistered tag leaves the pointer null.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->kind, c.kind);
        auto element = found->create();
        EXPECT_TRUE(element->isKindOf(c.kind));
    }
    // The dialogs are widgets to the passes and the loader, never containers.
    EXPECT_FALSE(LevelCompletedDialog().isKindOf(Container::Kind));
    EXPECT_TRUE(CollectedClueDialog().isKindOf(Dialog::ReservedKind));
    EXPECT_TRUE(Map().isKindOf(Container::Kind));
}

TEST_F(StageDialogsTest, FindTheirPartsAtLoad)
{
    EXPECT_EQ(m_completed->underlying(), m_screen);
    EXPECT_EQ(m_completed->content(), m_results);
    EXPECT_EQ(m_clue->content(), m_clues);
    // The last label among the content's own children carries the clue text.
    ASSERT_NE(m_clue->label(), nullptr);
    // Picked by type and order: the image that follows this label is passed over.
    EXPECT_EQ(m_clue->label()->caption(), "last");
    // The label's markup names no font, so this one comes from the dialog's font attribute.
    EXPECT_EQ(m_clue->label()->font(), Finder::findFirst<Font>(m_document.get()));
    m_clue->setLabelText("You've collected your 1st clue!");
    EXPECT_EQ(m_clue->label()->caption(), "You've collected your 1st clue!");
    // The dialogs stay outside the tree's containers: their content is a root item.
    EXPECT_EQ(m_clues->parent(), m_document.get());
}

// Showing leaves the screen behind drawn but neither updated nor open to events, and makes the
// content visible. Hiding differs by dialog, which is why the table has a column for it.
TEST_F(StageDialogsTest, ShowFreezesTheScreenAndHideRestoresIt)
{
    HoverRecorder application;
    m_completed->setApplication(&application);
    m_clue->setApplication(&application);
    struct Case {
        GameDialog* dialog;
        Container* content;
        // True where hiding brings the screen back and hides the content. The level completed
        // dialog does neither: its content stays visible after onHide().
        bool hideRestores;
    };
    const Case cases[] = {
        { m_completed, m_results, false },
        { m_clue, m_clues, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->kind());
        // Both rows share one screen, and the first row does not restore it, so the starting flags
        // are set again for each.
        m_screen->setFlags(FlagsVisible, true);
        c.content->setFlags(FlagsVisible, false);
        // Dropped so that the check below sees only this row's refreshes.
        application.refreshed.clear();

        c.dialog->onShow(0);
        EXPECT_TRUE(m_screen->hasFlags(FlagRender));
        EXPECT_FALSE(m_screen->hasFlags(FlagUpdate));
        EXPECT_FALSE(m_screen->hasFlags(FlagEvents));
        EXPECT_TRUE(c.content->hasFlags(FlagsVisible));
        // Compares the whole list: exactly one refresh, for the content, so a second call would
        // fail too.
        EXPECT_EQ(application.refreshed, std::vector<Widget*> { c.content });

        c.dialog->onHide(0);
        EXPECT_EQ(m_screen->hasFlags(FlagsVisible), c.hideRestores);
        EXPECT_EQ(c.content->hasFlags(FlagsVisible), !c.hideRestores);
    }
}

TEST_F(StageDialogsTest, MissingPartsAreSkipped)
{
    // Index 1 is the dialog whose overlay id matches nothing, so it has neither content nor a
    // label.
    auto* broken = Finder::findNth<CollectedClueDialog>(m_document.get(), 1);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->content(), nullptr);
    EXPECT_EQ(broken->label(), nullptr);
    broken->setLabelText("ignored");
    // Takes away the last part it had; showing and hiding must now cope with no screen, no content
    // and no application.
    broken->setUnderlying(nullptr);
    broken->onShow(0);
    broken->onHide(0);
    // Content without any label.
    LevelCompletedDialog bare;
    // Built in code and never loaded, so no part was ever looked up.
    bare.onShow(0);
    bare.onHide(0);
    // The label is looked up again when the content changes: the screen has no children, so the
    // label found at load is replaced by null.
    m_clue->setContent(m_screen);
    EXPECT_EQ(m_clue->label(), nullptr);
}
