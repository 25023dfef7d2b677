// The unpause hot spot over the pause panel: which presses it takes and what it restores.

#include "MenuFixtures.h"
#include "adventure/UnpauseHotSpot.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// Sets up a paused game: plate and board are hidden, the screen is drawn but frozen, and the panel
// is visible.
const char* DocumentText = R"xui(<xui>
  <container id="plate" x="0" y="0" w="10" h="10" flags="traverse"/>
  <container id="board" x="0" y="0" w="10" h="10" flags="traverse"/>
  <container id="screen" x="0" y="0" w="10" h="10" flags="traverse render"/>
  <container id="panel" x="0" y="0" w="800" h="600"/>
  <kx:unpausehotspot x="100" y="50" w="200" h="100" plate="plate" cardboard="board"
      underlay="screen" overlay="panel"/>
</xui>)xui";

// Coordinates are narrowed to 16 bits without a sign, so a negative x or y would wrap to a large
// value.
InputEvent event(int32_t kind, uint8_t code, int x, int y)
{
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.x = static_cast<uint16_t>(x);
    e.y = static_cast<uint16_t>(y);
    return e;
}

}

TEST(UnpauseHotSpot, OnlyALeftPressInsideUnpauses)
{
    // The spot covers x 100 to 299 and y 50 to 149: left and top edges count, while 100 + 200 =
    // 300 and 50 + 100 = 150 are already outside. The last rows stay inside but change the button
    // code or the event kind, so position alone is not enough.
    struct Case {
        InputEvent input;
        bool consumed;
    } cases[] = {
        { event(InputPointerDown, 1, 100, 50), true },
        { event(InputPointerDown, 1, 299, 149), true },
        { event(InputPointerDown, 1, 300, 100), false },
        { event(InputPointerDown, 1, 150, 150), false },
        { event(InputPointerDown, 1, 99, 100), false },
        { event(InputPointerDown, 3, 150, 100), false },
        { event(InputPointerUp, 1, 150, 100), false },
        { event(InputPointerMotion, 1, 150, 100), false },
        { event(InputKeyDown, 1, 150, 100), false },
    };
    for (const Case& c : cases) {
        // Loaded afresh for each row, because a press that is taken changes the flags of all four
        // containers.
        auto document = loadText(DocumentText);
        ASSERT_TRUE(document);
        auto* spot = Finder::findFirst<UnpauseHotSpot>(document.get());
        ASSERT_NE(spot, nullptr);
        RecordingLink link;
        spot->setApplication(&link);
        SCOPED_TRACE(testing::Message() << c.input.kind << " " << int(c.input.code) << " " << c.input.x << "," << c.input.y);
        EXPECT_EQ(spot->handleEvent(c.input), c.consumed);
        EXPECT_EQ(link.calls, c.consumed ? std::vector<std::string> { "resumeGame" } : std::vector<std::string> {});
        // Items 0 to 3 are plate, board, screen and panel. A press that is taken makes the first
        // three fully visible and hides the panel; otherwise each keeps the flags it was loaded
        // with.
        EXPECT_EQ(visibilityOf(document->itemAt(0)), c.consumed ? uint32_t(FlagsVisible) : 0u);
        EXPECT_EQ(visibilityOf(document->itemAt(1)), c.consumed ? uint32_t(FlagsVisible) : 0u);
        EXPECT_EQ(visibilityOf(document->itemAt(2)), c.consumed ? uint32_t(FlagsVisible) : uint32_t(FlagRender));
        EXPECT_EQ(visibilityOf(document->itemAt(3)), c.consumed ? 0u : uint32_t(FlagsVisible));
    }
}

// Consuming the press depends only on the press itself, not on there being anything to restore or
// an application to tell.
TEST(UnpauseHotSpot, WithoutSlotsOrApplicationThePressIsStillTaken)
{
    auto document = loadText(R"(<xui><kx:unpausehotspot x="0" y="0" w="800" h="600"/></xui>)");
    ASSERT_TRUE(document);
    auto* spot = Finder::findFirst<UnpauseHotSpot>(document.get());
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->handleEvent(event(InputPointerDown, 1, 400, 300)));
}
