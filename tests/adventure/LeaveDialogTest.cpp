// The numbered dialogs: what they read at load and what showing and hiding them does to the
// screen they cover and to their content.

#include "MenuFixtures.h"
#include "adventure/LeaveDialog.h"
#include "xui/Container.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// The dialogs are told apart by their order: 0 has both parts, 1 has no underlay, 2 has no
// overlay, and 3 names an underlay that is declared after it. The panel carries just the traverse
// flag, so it starts hidden.
const char* DocumentText = R"xui(<xui>
  <container id="screen" x="0" y="0" w="800" h="600"/>
  <container id="panel" x="0" y="0" w="400" h="300" flags="traverse"/>
  <kx:leavedialog underlay="screen" overlay="panel"/>
  <kx:leavedialog overlay="panel"/>
  <kx:leavedialog underlay="screen"/>
  <kx:leavedialog underlay="later" overlay="panel"/>
  <container id="later" x="0" y="0" w="10" h="10"/>
</xui>)xui";

// Loads the document afresh for each test, so flags changed by one test do not reach the next. The
// dialogs report hover refreshes to m_link, where the tests read them.
class LeaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_document = loadText(DocumentText);
        ASSERT_TRUE(m_document);
        m_screen = static_cast<Widget*>(m_document->itemAt(0));
        m_panel = static_cast<Widget*>(m_document->itemAt(1));
        auto all = Finder::findAll(m_document.get(), LeaveDialog::Kind);
        // The tests index m_dialogs by document order, and the array has room for exactly four, so
        // the count must be right before it is filled.
        ASSERT_EQ(all.size(), 4u);
        for (size_t i = 0; i < all.size(); ++i) {
            m_dialogs[i] = static_cast<LeaveDialog*>(all[i]);
            m_dialogs[i]->setApplication(&m_link);
        }
    }

    std::unique_ptr<Document> m_document;
    RecordingLink m_link;
    Widget* m_screen { nullptr };
    Widget* m_panel { nullptr };
    LeaveDialog* m_dialogs[4] {};
};

}

TEST_F(LeaveDialogTest, FindsWhatItCoversAndShowsOnlyEarlierElements)
{
    struct Case {
        int dialog;
        Widget* underlying;
        Widget* content;
    } cases[] = {
        { 0, m_screen, m_panel },
        { 1, nullptr, m_panel },
        { 2, m_screen, nullptr },
        // An id declared after the dialog is not found.
        { 3, nullptr, m_panel },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_dialogs[c.dialog]->underlying(), c.underlying) << c.dialog;
        EXPECT_EQ(m_dialogs[c.dialog]->content(), c.content) << c.dialog;
    }
    // A dialog refers to its two elements but is no container itself, so they stay where the
    // document put them.
    EXPECT_TRUE(m_dialogs[0]->isKindOf(Dialog::ReservedKind));
    EXPECT_FALSE(m_dialogs[0]->isKindOf(Container::Kind));
}

TEST_F(LeaveDialogTest, ShowFreezesTheScreenAndShowsTheContent)
{
    m_dialogs[0]->onShow(0);
    // The covered screen is still drawn but neither updates nor takes events.
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagRender));
    EXPECT_EQ(visibilityOf(m_panel), uint32_t(FlagsVisible));
    EXPECT_EQ(m_link.refreshed, std::vector<Widget*> { m_panel });
}

TEST_F(LeaveDialogTest, HideWakesTheScreenRefreshesItsHoverAndHidesTheContent)
{
    m_dialogs[0]->onShow(0);
    // Showing has already recorded the panel. The list is emptied so that the check below sees
    // what hiding adds.
    m_link.refreshed.clear();
    m_dialogs[0]->onHide(0);
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagsVisible));
    EXPECT_EQ(visibilityOf(m_panel), 0u);
    EXPECT_EQ(m_link.refreshed, std::vector<Widget*> { m_screen });
}

TEST_F(LeaveDialogTest, MissingPartsAreSkipped)
{
    // Without a content nothing's hover is refreshed on hiding; without an underlying
    // element only the content changes.
    m_dialogs[2]->onShow(0);
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagRender));
    m_link.refreshed.clear();
    m_dialogs[2]->onHide(0);
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagsVisible));
    EXPECT_TRUE(m_link.refreshed.empty());

    // This dialog has no underlying element, so the screen must keep all its visibility flags
    // while the panel is shown.
    m_dialogs[1]->onShow(0);
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagsVisible));
    EXPECT_EQ(visibilityOf(m_panel), uint32_t(FlagsVisible));
    m_dialogs[1]->onHide(0);
    EXPECT_EQ(visibilityOf(m_panel), 0u);
}

TEST_F(LeaveDialogTest, TheUnusedOperationChangesNothing)
{
    // The state checked below is the one right after loading: screen active, panel hidden, no
    // refresh asked for.
    m_dialogs[0]->onUnused(0);
    EXPECT_EQ(visibilityOf(m_screen), uint32_t(FlagsVisible));
    EXPECT_EQ(visibilityOf(m_panel), 0u);
    EXPECT_TRUE(m_link.refreshed.empty());
}
