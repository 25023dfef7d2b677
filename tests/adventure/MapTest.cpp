// The adventure map: where the markers stand for each kind of stage, which dots show,
// the marker's travel between stages and the pulse.

#include "adventure/Map.h"
#include "adventure/MapPoints.h"
#include "adventure/MapProfile.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quillory;

namespace {

// Stands in for the player's profile: only the stage and the font the map hands over.
struct StandInProfile : MapProfile {
    int32_t stage() const override { return currentStage; }
    void setTextFont(Font* font) override { givenFont = font; }

    int32_t currentStage { 0 };
    Font* givenFont { nullptr };
};

// A map laid out as the game's: background, 75 hidden dots, the player marker at 76, a
// free child at 77 and the eye spy marker at 78. Without child 78 when `withEyeSpyMarker`
// is false.
std::string mapDocument(bool withEyeSpyMarker)
{
    std::string text = "<xui><font id=\"pf\"/><kx:map x=\"0\" y=\"0\" w=\"800\" h=\"600\" playerfont=\"pf\">"
                       "<image x=\"0\" y=\"0\" w=\"800\" h=\"600\"/>";
    for (int i = 1; i <= 75; ++i)
        text += "<image x=\"" + std::to_string(i) + "\" y=\"0\" w=\"8\" h=\"8\" flags=\"traverse\"/>";
    text += "<image x=\"0\" y=\"0\" w=\"20\" h=\"20\"/><container x=\"0\" y=\"0\" w=\"0\" h=\"0\"/>";
    if (withEyeSpyMarker)
        text += "<image x=\"0\" y=\"0\" w=\"24\" h=\"24\"/>";
    text += "</kx:map></xui>";
    return text;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override { load(true); }

    void load(bool withEyeSpyMarker)
    {
        const std::string text = mapDocument(withEyeSpyMarker);
        m_document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ASSERT_TRUE(m_document);
        m_map = Finder::findFirst<Map>(m_document.get());
        ASSERT_NE(m_map, nullptr);
    }

    // Starts the map on `stage` as a loaded profile does.
    void startAt(int32_t stage)
    {
        m_profile.currentStage = stage;
        m_map->setProfile(&m_profile);
        m_map->setStage(stage, true);
    }

    static bool shown(const Widget* widget) { return widget->hasFlags(FlagsVisible); }
    static MapPoint at(const Widget* widget) { return { widget->x(), widget->y() }; }

    int shownDots() const
    {
        int count = 0;
        for (int i = 1; i <= 75; ++i)
            count += shown(m_map->childAt(i)) ? 1 : 0;
        return count;
    }

    // Runs frames until the marker stops travelling; the number of frames it took.
    int travel(int limit = 1000)
    {
        int frames = 0;
        while (m_map->moving() && frames < limit) {
            m_map->update(0.033f);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<Document> m_document;
    Map* m_map { nullptr };
    StandInProfile m_profile;
};

}

TEST(MapPointsTest, StagePointsByKind)
{
    struct Case {
        int32_t stage;
        MapPoint stagePoint;
        MapPoint eyeSpyPoint;
    };
    const Case cases[] = {
        { -1, { 175, 446 }, { 0, 0 } },
        { 0, { 175, 446 }, { 0, 0 } },
        { 2, { 117, 429 }, { 0, 0 } },
        // An eye spy stage has no marker point of its own, only the eye spy marker's.
        { 3, { 0, 0 }, { 85, 416 } },
        { 8, { -14, 246 }, { 0, 0 } },
        { 40, { 471, -15 }, { 0, 0 } },
        { 52, { 0, 0 }, { 694, 146 } },
        { 73, { 493, 240 }, { 0, 0 } },
        { 74, { 0, 0 }, { 537, 231 } },
        { 75, { 0, 0 }, { 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(stagePoint(c.stage), c.stagePoint);
        EXPECT_EQ(eyeSpyMarkerPoint(c.stage), c.eyeSpyPoint);
    }
    // Every eye spy stage repeats the path point of the stage before it.
    for (int32_t stage : { 3, 9, 15, 21, 27, 33, 39, 45, 52, 59, 66, 74 }) {
        EXPECT_EQ(pathPoint(stage), pathPoint(stage - 1)) << stage;
        EXPECT_NE(eyeSpyMarkerPoint(stage), MapPoint {}) << stage;
    }
}

TEST_F(MapTest, SetProfileGivesThePlayerFont)
{
    ASSERT_NE(m_map->playerFont(), nullptr);
    m_map->setProfile(&m_profile);
    EXPECT_EQ(m_profile.givenFont, m_map->playerFont());
}

TEST_F(MapTest, PlaceMarkersPerStageKind)
{
    struct Case {
        int32_t stage;
        bool markerShown;
        MapPoint markerAt;
        bool eyeSpyShown;
        MapPoint eyeSpyAt;
    };
    const Case cases[] = {
        { -1, true, { 175, 446 }, false, { 0, 0 } },
        { 0, true, { 175, 446 }, false, { 0, 0 } },
        // The player marker waits hidden at the stage the scene was entered from.
        { 3, false, { 117, 429 }, true, { 85, 416 } },
        { 40, true, { 471, -15 }, false, { 0, 0 } },
        { 74, false, { 493, 240 }, true, { 537, 231 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        m_map->setStage(c.stage, true);
        EXPECT_EQ(shown(m_map->marker()), c.markerShown);
        EXPECT_EQ(at(m_map->marker()), c.markerAt);
        EXPECT_EQ(shown(m_map->eyeSpyMarker()), c.eyeSpyShown);
        if (c.eyeSpyShown) {
            EXPECT_EQ(at(m_map->eyeSpyMarker()), c.eyeSpyAt);
        }
    }
    // Stage 75 hides the player marker and leaves the eye spy marker as it was.
    m_map->setStage(74, true);
    m_map->setStage(75, true);
    EXPECT_FALSE(shown(m_map->marker()));
    EXPECT_TRUE(shown(m_map->eyeSpyMarker()));
    // Without placing, the markers stay where they were.
    m_map->setStage(40, false);
    EXPECT_FALSE(shown(m_map->marker()));
}

TEST_F(MapTest, RevealDots)
{
    struct Case {
        const char* name;
        bool withProfile;
        int32_t profileStage;
        int32_t displayed;
        int dots;
        bool newestFades;
    };
    const Case cases[] = {
        { "new profile", true, 0, 0, 0, false },
        { "loaded at stage 40", true, 40, 40, 40, false },
        { "eye spy scene just finished", true, 4, 3, 4, true },
        { "waiting at an eye spy stage", true, 3, 3, 3, false },
        { "card stage behind the profile", true, 5, 4, 5, false },
        { "last scene finished", true, 75, 74, 75, false },
        { "no profile counts the displayed stage", false, 0, 10, 10, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(true);
        m_profile.currentStage = c.profileStage;
        if (c.withProfile)
            m_map->setProfile(&m_profile);
        m_map->setStage(c.displayed, false);
        EXPECT_EQ(shownDots(), c.dots);
        // The dots shown are the first ones, 1 to n.
        for (int i = 1; i <= c.dots; ++i)
            EXPECT_TRUE(shown(m_map->childAt(i))) << i;
        if (c.dots == 0)
            continue;
        auto* newest = static_cast<Image*>(m_map->childAt(c.dots));
        EXPECT_EQ(newest->fading(), c.newestFades);
        EXPECT_EQ(newest->alpha(), c.newestFades ? 0.0f : 1.0f);
    }
}

TEST_F(MapTest, NewestDotFadesInOverThreeSeconds)
{
    m_profile.currentStage = 4;
    m_map->setProfile(&m_profile);
    m_map->setStage(3, true);
    auto* dot = static_cast<Image*>(m_map->childAt(4));
    dot->update(1.5f);
    EXPECT_GT(dot->alpha(), 0.3f);
    EXPECT_LT(dot->alpha(), 0.7f);
    dot->update(1.6f);
    EXPECT_EQ(dot->alpha(), 1.0f);
}

TEST_F(MapTest, MarkerTravelsOnePixelAFrameAndArrivesExactly)
{
    struct Case {
        int32_t from;
        int32_t to;
        MapPoint start;
        MapPoint end;
    };
    const Case cases[] = {
        { 1, 2, { 146, 439 }, { 117, 429 } },
        // After the eye spy scene of stage 3 the marker sets off from stage 2's point.
        { 3, 4, { 117, 429 }, { 33, 372 } },
        { 39, 40, { 396, 27 }, { 471, -15 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        load(true);
        startAt(c.from);
        m_profile.currentStage = c.to;
        m_map->update(0.033f);
        ASSERT_TRUE(m_map->moving());
        EXPECT_EQ(m_map->targetStage(), c.to);
        EXPECT_EQ(at(m_map->marker()), c.start);
        EXPECT_TRUE(shown(m_map->marker()));
        EXPECT_FALSE(shown(m_map->eyeSpyMarker()));
        EXPECT_EQ(m_map->marker()->alpha(), 1.0f);

        const double distance = std::hypot(c.end.x - c.start.x, c.end.y - c.start.y);
        const int frames = travel();
        EXPECT_EQ(frames, static_cast<int>(std::ceil(distance)));
        EXPECT_FALSE(m_map->moving());
        EXPECT_EQ(at(m_map->marker()), c.end);
        EXPECT_EQ(m_map->displayedStage(), c.to);
        // Travelling does not pulse; resting does.
        EXPECT_EQ(m_map->marker()->alpha(), 1.0f);
        m_map->update(0.033f);
        EXPECT_LT(m_map->marker()->alpha(), 1.0f);
        EXPECT_EQ(at(m_map->marker()), c.end);
    }
}

TEST_F(MapTest, StageChangeWhileTravellingSetsOffFromTheStageBefore)
{
    startAt(1);
    m_profile.currentStage = 2;
    m_map->update(0.033f);
    for (int i = 0; i < 10; ++i)
        m_map->update(0.033f);
    ASSERT_TRUE(m_map->moving());
    // The profile moves on twice before the marker arrives.
    m_profile.currentStage = 5;
    m_map->update(0.033f);
    EXPECT_TRUE(m_map->moving());
    EXPECT_EQ(m_map->targetStage(), 5);
    EXPECT_EQ(at(m_map->marker()), stagePoint(4));
    travel();
    EXPECT_EQ(at(m_map->marker()), stagePoint(5));
    EXPECT_EQ(m_map->displayedStage(), 5);
}

TEST_F(MapTest, ReachingAnEyeSpyStageDoesNotTravel)
{
    startAt(2);
    m_profile.currentStage = 3;
    m_map->update(0.033f);
    EXPECT_FALSE(m_map->moving());
    EXPECT_EQ(m_map->displayedStage(), 3);
    EXPECT_FALSE(shown(m_map->marker()));
    EXPECT_TRUE(shown(m_map->eyeSpyMarker()));
    EXPECT_EQ(at(m_map->eyeSpyMarker()), (MapPoint { 85, 416 }));
    // The eye spy marker is the one that pulses.
    EXPECT_LT(m_map->eyeSpyMarker()->alpha(), 1.0f);
}

// The player left the map while the marker travelled to stage 2, and stage 2 then moved on
// to the eye spy stage 3: the travel ends there and the eye spy marker rests at its place.
TEST_F(MapTest, ReachingAnEyeSpyStageWhileTravellingEndsTheTravel)
{
    startAt(1);
    m_profile.currentStage = 2;
    m_map->update(0.033f);
    ASSERT_TRUE(m_map->moving());
    m_profile.currentStage = 3;
    for (int i = 0; i < 3; ++i)
        m_map->update(0.033f);
    EXPECT_FALSE(m_map->moving());
    EXPECT_EQ(m_map->displayedStage(), 3);
    EXPECT_FALSE(shown(m_map->marker()));
    EXPECT_TRUE(shown(m_map->eyeSpyMarker()));
    EXPECT_EQ(at(m_map->eyeSpyMarker()), (MapPoint { 85, 416 }));
    // After the scene the marker travels on from stage 2 as usual.
    m_profile.currentStage = 4;
    m_map->update(0.033f);
    ASSERT_TRUE(m_map->moving());
    EXPECT_EQ(at(m_map->marker()), stagePoint(2));
    travel();
    EXPECT_FALSE(m_map->moving());
    EXPECT_EQ(m_map->displayedStage(), 4);
}

TEST_F(MapTest, PulseStaysWithinItsBoundsAndTakesAboutTwentyFrames)
{
    startAt(0);
    EXPECT_EQ(at(m_map->marker()), (MapPoint { 175, 446 }));
    float lowest = 1.0f;
    float highest = 0.0f;
    int lowAt = -1;
    int highAgainAt = -1;
    for (int frame = 0; frame < 60; ++frame) {
        m_map->update(0.033f);
        const float alpha = m_map->marker()->alpha();
        EXPECT_GE(alpha, Map::PulseFloor);
        EXPECT_LE(alpha, 1.0f);
        EXPECT_EQ(alpha, m_map->blinkAlpha());
        lowest = std::fmin(lowest, alpha);
        highest = std::fmax(highest, alpha);
        if (alpha == Map::PulseFloor && lowAt < 0)
            lowAt = frame;
        if (lowAt >= 0 && alpha == 1.0f && highAgainAt < 0)
            highAgainAt = frame;
    }
    EXPECT_EQ(lowest, Map::PulseFloor);
    EXPECT_EQ(highest, 1.0f);
    ASSERT_GE(lowAt, 0);
    ASSERT_GT(highAgainAt, lowAt);
    EXPECT_NEAR(highAgainAt + 1, 21, 2);
}

TEST_F(MapTest, FinishedRouteHidesBothMarkers)
{
    startAt(74);
    m_profile.currentStage = 75;
    m_map->update(0.033f);
    EXPECT_EQ(m_map->displayedStage(), 75);
    EXPECT_FALSE(shown(m_map->marker()));
    EXPECT_FALSE(shown(m_map->eyeSpyMarker()));
    EXPECT_FALSE(m_map->moving());
}

TEST_F(MapTest, MapWithoutItsMarkersOrProfileStaysInert)
{
    // No profile: nothing moves.
    m_map->setStage(1, true);
    const MapPoint before = at(m_map->marker());
    m_map->update(0.033f);
    EXPECT_EQ(at(m_map->marker()), before);
    EXPECT_EQ(m_map->marker()->alpha(), 1.0f);

    load(false);
    EXPECT_EQ(m_map->eyeSpyMarker(), nullptr);
    startAt(1);
    m_profile.currentStage = 2;
    m_map->update(0.033f);
    EXPECT_FALSE(m_map->moving());
    EXPECT_EQ(m_map->marker()->alpha(), 1.0f);
}
