// The chapters' looks: loading the environments from a document and dressing the card
// screen's table, plate and card backs.

#include "adventure/Environment.h"
#include "adventure/Environments.h"
#include "cards/CardSet.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;

namespace {

// Two chapters and a third child that is no environment; textures without files still
// exist as elements, so each slot can be told apart by its texture.
const char* DocumentText = R"xui(<xui>
  <texture id="back0"/><texture id="plate0"/><texture id="cards0"/>
  <texture id="back1"/><texture id="plate1"/><texture id="cards1"/>
  <kx:cardset id="design"/>
  <image id="table" x="0" y="0" w="800" h="600"/>
  <image id="plate" x="20" y="8" w="760" h="456"/>
  <kx:environments backimage="table" plateimage="plate" cardset="design">
    <kx:environment texback="back0" texplate="plate0" texcardback="cards0"/>
    <kx:environment texback="back1" texplate="plate1" texcardback="cards1"/>
    <kx:cardset/>
  </kx:environments>
</xui>)xui";

// Loads the document afresh for each test, so a selection made in one test is not seen by the
// next. Apart from m_document the members are plain pointers to elements of that document and hold
// only as long as it lives.
class EnvironmentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = DocumentText;
        m_document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ASSERT_TRUE(m_document);
        m_environments = Finder::findFirst<Environments>(m_document.get());
        // After a fatal failure in SetUp, GoogleTest skips the test body, so the tests can use
        // m_environments without checking it.
        ASSERT_NE(m_environments, nullptr);
        // Document order gives back, plate and cards of chapter 0, then the same of chapter 1.
        // Slot s of chapter n is therefore m_textures[3 * n + s]: the plate of chapter 1 is number
        // 4.
        for (int i = 0; i < 6; ++i)
            m_textures[i] = static_cast<Surface*>(Finder::findNth(m_document.get(), Surface::Kind, i));
        // Found by position, so the table has to stay ahead of the plate in the document text.
        m_table = Finder::findNth<Image>(m_document.get(), 0);
        m_plate = Finder::findNth<Image>(m_document.get(), 1);
        // The card set named "design" stands before the one inside the environments, so the first
        // match is the right one.
        m_design = Finder::findFirst<CardSet>(m_document.get());
    }

    std::unique_ptr<Document> m_document;
    Environments* m_environments { nullptr };
    Surface* m_textures[6] {};
    Image* m_table { nullptr };
    Image* m_plate { nullptr };
    CardSet* m_design { nullptr };
};

}

TEST_F(EnvironmentsTest, LoadsItsTargetsAndChapters)
{
    EXPECT_EQ(m_environments->backImage(), m_table);
    EXPECT_EQ(m_environments->plateImage(), m_plate);
    EXPECT_EQ(m_environments->cardSet(), m_design);
    // The child that is no environment is counted too, so an index below count() may still lead to
    // no chapter.
    ASSERT_EQ(m_environments->count(), 3);
    auto* second = static_cast<Environment*>(m_environments->itemAt(1));
    ASSERT_TRUE(second->isKindOf(Environment::Kind));
    EXPECT_EQ(second->texture(Environment::BackSlot), m_textures[3]);
    EXPECT_EQ(second->texture(Environment::PlateSlot), m_textures[4]);
    EXPECT_EQ(second->texture(Environment::CardBackSlot), m_textures[5]);
    // Slots outside 0 to 2 read as null and ignore writes.
    second->setTexture(3, m_textures[0]);
    second->setTexture(-1, m_textures[0]);
    EXPECT_EQ(second->texture(3), nullptr);
    EXPECT_EQ(second->texture(-1), nullptr);
}

TEST_F(EnvironmentsTest, SelectDressesTheCardScreen)
{
    m_environments->select(1);
    EXPECT_EQ(m_environments->selected(), 1);
    EXPECT_EQ(m_table->texture(), m_textures[3]);
    EXPECT_EQ(m_plate->texture(), m_textures[4]);
    EXPECT_EQ(m_design->slot(CardSlot::Back), m_textures[5]);
    // Going back to chapter 0 shows that a later selection replaces all three textures of the
    // earlier one.
    m_environments->select(0);
    EXPECT_EQ(m_table->texture(), m_textures[0]);
    EXPECT_EQ(m_plate->texture(), m_textures[1]);
    EXPECT_EQ(m_design->slot(CardSlot::Back), m_textures[2]);
}

TEST_F(EnvironmentsTest, SelectWithoutAnEnvironmentChangesNothing)
{
    // Dressing the screen first puts known textures in place; otherwise "unchanged" could not be
    // told from "never set".
    m_environments->select(1);
    // A child that is no environment, an index past the children and a negative one.
    for (int32_t index : { 2, 3, -1 }) {
        m_environments->select(index);
        // The index is kept even when nothing was dressed, so selected() alone does not tell which
        // chapter is on screen.
        EXPECT_EQ(m_environments->selected(), index);
        EXPECT_EQ(m_table->texture(), m_textures[3]) << index;
        EXPECT_EQ(m_plate->texture(), m_textures[4]) << index;
        EXPECT_EQ(m_design->slot(CardSlot::Back), m_textures[5]) << index;
    }
}

TEST_F(EnvironmentsTest, MissingTargetsAreSkippedOneByOne)
{
    m_environments->setPlateImage(nullptr);
    m_environments->setCardSet(nullptr);
    m_environments->select(1);
    EXPECT_EQ(m_table->texture(), m_textures[3]);
    // Nothing was selected before, so the plate and the card back are still empty, while the table
    // above was dressed without them.
    EXPECT_EQ(m_plate->texture(), nullptr);
    EXPECT_EQ(m_design->slot(CardSlot::Back), nullptr);
}
