// The homecoming: the title, the ship's fade, the voyage through the waypoints, the hold
// in the harbour and the closing labels.

#include "adventure/SailAnim.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/UpdateTraversal.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;

namespace {

const char* DocumentText = R"xui(<xui>
  <kx:sailanim x="0" y="0" w="800" h="600">
    <image x="0" y="0" w="800" h="600"/>
    <image x="10" y="10" w="120" h="90"/>
    <image x="0" y="0" w="50" h="50"/>
    <label x="0" y="20" w="800" h="40" caption="Home at last"/>
    <label x="0" y="60" w="800" h="40" caption="twelve clues"/>
    <image x="0" y="0" w="10" h="10"/>
    <label x="0" y="500" w="800" h="40" caption="The End"/>
    <label x="0" y="540" w="800" h="40" caption="thanks"/>
  </kx:sailanim>
</xui>)xui";

constexpr float Frame = 0.033f;

class SailAnimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = DocumentText;
        m_document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ASSERT_TRUE(m_document);
        m_sail = Finder::findFirst<SailAnim>(m_document.get());
        ASSERT_NE(m_sail, nullptr);
        m_ship = static_cast<Image*>(m_sail->childAt(1));
    }

    Label* label(int child) const { return static_cast<Label*>(m_sail->childAt(child)); }

    void frame()
    {
        UpdateTraversal pass(Frame);
        pass.run(m_document.get());
    }

    std::unique_ptr<Document> m_document;
    SailAnim* m_sail { nullptr };
    Image* m_ship { nullptr };
};

}

TEST_F(SailAnimTest, PrepareAndStart)
{
    m_sail->prepare();
    EXPECT_EQ(m_sail->ship(), m_ship);
    EXPECT_FALSE(m_ship->hasFlags(FlagRender));
    EXPECT_FALSE(m_sail->childAt(2)->hasFlags(FlagRender));
    for (int child : { 3, 4, 6, 7 })
        EXPECT_EQ(label(child)->alpha(), 0.0f) << child;

    m_sail->start();
    EXPECT_TRUE(m_sail->waitingForTitle());
    EXPECT_TRUE(m_ship->hasFlags(FlagsVisible));
    EXPECT_EQ(m_ship->x(), SailAnim::StartX);
    EXPECT_EQ(m_ship->y(), SailAnim::StartY);
    EXPECT_EQ(m_ship->alpha(), 0.0f);
    EXPECT_FALSE(m_sail->isFinished());
}

TEST_F(SailAnimTest, VoyageReachesHomeHoldsOneLegThenEnds)
{
    m_sail->prepare();
    m_sail->start();

    // The title fades in over 1.75 s before the ship starts to appear.
    int frames = 0;
    while (m_sail->waitingForTitle() && frames < 200) {
        EXPECT_EQ(m_ship->alpha(), 0.0f);
        frame();
        ++frames;
    }
    EXPECT_EQ(label(3)->alpha(), 1.0f);
    EXPECT_NEAR(frames * Frame, SailAnim::TitleFadeSeconds, 2 * Frame);

    // The ship fades in by 0.02 a frame: 50 frames.
    ASSERT_TRUE(m_sail->shipFading());
    frames = 0;
    while (m_sail->shipFading() && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_EQ(m_ship->alpha(), 1.0f);
    EXPECT_NEAR(frames, 50, 1);
    ASSERT_TRUE(m_sail->sailing());

    // Each leg ends exactly on its waypoint minus the aim offset.
    for (int leg = 0; leg < SailAnim::WaypointCount; ++leg) {
        SCOPED_TRACE(leg);
        for (int i = 0; i < SailAnim::FramesPerLeg + 1; ++i)
            frame();
        EXPECT_EQ(m_ship->x(), SailAnim::waypoints[leg].x - SailAnim::AimOffsetX);
        EXPECT_EQ(m_ship->y(), SailAnim::waypoints[leg].y - SailAnim::AimOffsetY);
    }
    EXPECT_EQ(m_ship->x(), SailAnim::HomeX);
    EXPECT_EQ(m_ship->y(), SailAnim::HomeY);

    // One more leg in the harbour, with the closing labels still dark.
    for (int i = 0; i < SailAnim::FramesPerLeg + 1; ++i) {
        EXPECT_TRUE(m_sail->sailing());
        EXPECT_EQ(label(6)->alpha(), 0.0f);
        frame();
    }
    EXPECT_EQ(m_ship->x(), SailAnim::HomeX);
    EXPECT_EQ(m_ship->y(), SailAnim::HomeY);
    // The frame after the hold ends the voyage.
    frame();
    EXPECT_FALSE(m_sail->sailing());

    // Finished only once the first closing label is fully shown.
    frames = 0;
    while (!m_sail->isFinished() && frames < 200) {
        EXPECT_LT(label(6)->alpha(), 1.0f);
        frame();
        ++frames;
    }
    EXPECT_TRUE(m_sail->isFinished());
    EXPECT_EQ(label(6)->alpha(), 1.0f);
    EXPECT_NEAR(frames * Frame, SailAnim::ClosingFadeSeconds, 2 * Frame);

    // The Application takes the end once; the ship stays home.
    m_sail->setFinished(false);
    EXPECT_FALSE(m_sail->isFinished());
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FALSE(m_sail->isFinished());
    EXPECT_EQ(m_ship->x(), SailAnim::HomeX);
}

TEST_F(SailAnimTest, ShowAtHomeSkipsTheVoyage)
{
    m_sail->prepare();
    m_sail->showAtHome();
    EXPECT_TRUE(m_ship->hasFlags(FlagsVisible));
    EXPECT_EQ(m_ship->x(), 534);
    EXPECT_EQ(m_ship->y(), 280);
    EXPECT_EQ(m_ship->alpha(), 1.0f);
}

TEST(SailAnimEmptyTest, WithoutChildrenNothingBreaks)
{
    SailAnim sail;
    sail.prepare();
    sail.start();
    for (int i = 0; i < 600; ++i)
        sail.update(Frame);
    sail.showAtHome();
    EXPECT_EQ(sail.ship(), nullptr);
    EXPECT_FALSE(sail.isFinished());
}
