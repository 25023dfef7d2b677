/*
 * Exercises a widget that fades a picture in while the pointer is over a hot spot and fades a
 * caption along with it. Most tests load the same small menu from text, feed pointer positions to
 * testPoint, which sets the target alpha and starts the caption's fade, and then call update to
 * move the picture's alpha towards that target. The caption runs its own fade and needs its own
 * updates. The last test sends events through the whole document to show that the fader only
 * watches them.
 */
#include "WidgetFixtures.h"
#include "xui/Button.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/ImageFader.h"
#include "xui/Label.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

std::unique_ptr<Document> load(const std::string& text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A picture at (20, 30) with a radial hot spot of radius 50 centred at (100, 100) of it, a
// caption, and a button under the fader.
const char* MenuText = R"xui(<xui>
  <button x="0" y="0" w="400" h="400"/>
  <image id="picture" x="20" y="30" w="200" h="200"/>
  <label id="caption" x="0" y="300" w="100" h="20"/>
  <kx:imagefader image="picture" label="caption" hotspot="radial" hotspotx="100" hotspoty="100"
      radius="50" outeralpha="0" hotspotalpha="1" speed="0.1"/>
</xui>)xui";

// The document must stay the first member: the others are initialised after it, in order of
// declaration, by searching it. They are plain pointers into the document and are valid only as
// long as it lives.
struct Menu {
    std::unique_ptr<Document> document { load(MenuText) };
    ImageFader* fader { Finder::findFirst<ImageFader>(document.get()) };
    Image* picture { Finder::findFirst<Image>(document.get()) };
    Label* caption { Finder::findFirst<Label>(document.get()) };
    Button* button { Finder::findFirst<Button>(document.get()) };
};

TEST(ImageFader, LoadsItsAttributesAndReferences)
{
    Menu menu;
    ASSERT_NE(menu.fader, nullptr);
    EXPECT_EQ(menu.fader->image(), menu.picture);
    EXPECT_EQ(menu.fader->label(), menu.caption);
    EXPECT_TRUE(menu.fader->isKindOf(ImageFader::Kind) && menu.fader->isKindOf(Widget::Kind));

    // A caption that is not a label is not taken, and a missing picture disables the fader.
    auto other = load(R"xui(<xui><frame id="f"/><kx:imagefader image="none" label="f"/></xui>)xui");
    auto* lone = Finder::findFirst<ImageFader>(other.get());
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->label(), nullptr);
    EXPECT_EQ(lone->image(), nullptr);
    // With no picture to work on, both calls have to return without touching one, and the target
    // stays at 0.
    lone->testPoint(0, 0);
    lone->update(0.1f);
    EXPECT_EQ(lone->targetAlpha(), 0.0f);
}

TEST(ImageFader, RadialHotSpotEdges)
{
    Menu menu;
    ASSERT_NE(menu.fader, nullptr);
    // The centre is at (120, 130) in the parent's coordinates.
    struct Case {
        int x, y;
        bool hot;
    };
    // The distance must be strictly less than the radius of 50. At 49 a point is hot and at 50 it
    // is not. On the diagonal 35 * 35 * 2 = 2450 is below 2500, while 36 * 36 * 2 = 2592 is above
    // it.
    const Case cases[] = { { 120 + 49, 130, true }, { 120 + 50, 130, false }, { 120, 130 - 49, true },
        { 120 + 35, 130 + 35, true }, { 120 + 36, 130 + 36, false }, { 120, 130, true } };
    for (const Case& c : cases) {
        menu.fader->testPoint(c.x, c.y);
        EXPECT_EQ(menu.fader->targetAlpha(), c.hot ? 1.0f : 0.0f) << c.x << ", " << c.y;
    }
}

TEST(ImageFader, RectHotSpotIncludesTheTopLeftAndExcludesTheFarEdges)
{
    Image picture;
    picture.setRect({ 10, 20, 50, 50 }, Notify::No);
    ImageFader fader;
    fader.setImage(&picture);
    fader.setHotSpotShape(HotSpotShape::Rect);
    fader.setHotRect(5, 5, 10, 20);
    fader.setHotAlpha(1.0f);
    // The hot rectangle is relative to the picture, so it starts at (10 + 5, 20 + 5) = (15, 25).
    // Being 10 by 20, it covers x 15 to 24 and y 25 to 44.
    const struct {
        int x, y;
        bool hot;
    } cases[] = { { 15, 25, true }, { 24, 44, true }, { 25, 30, false }, { 20, 45, false }, { 14, 30, false } };
    for (const auto& c : cases) {
        fader.testPoint(c.x, c.y);
        EXPECT_EQ(fader.targetAlpha(), c.hot ? 1.0f : 0.0f) << c.x << ", " << c.y;
    }
}

TEST(ImageFader, AlphaStepsOncePerUpdateWhateverTheFrameTime)
{
    Menu menu;
    ASSERT_NE(menu.fader, nullptr);
    menu.fader->testPoint(120, 130);
    // Nine very uneven frame times, one of them zero, move the alpha by 0.1 each, so it is still
    // short of 1 after the ninth. The tenth update, below, completes the fade.
    const float frameTimes[] = { 0.0f, 0.1f, 0.033f, 0.5f, 0.01f, 0.033f, 0.2f, 0.033f, 0.033f };
    for (float dt : frameTimes) {
        menu.fader->update(dt);
        EXPECT_LT(menu.picture->alpha(), 1.0f);
    }
    menu.fader->update(0.033f);
    EXPECT_FLOAT_EQ(menu.picture->alpha(), 1.0f) << "ten updates at speed 0.1";
    menu.fader->update(0.033f);
    EXPECT_FLOAT_EQ(menu.fader->currentAlpha(), 1.0f) << "never past the target";

    // Without a speed the target is taken at once.
    menu.fader->setSpeed(0.0f);
    menu.fader->testPoint(0, 0);
    menu.fader->update(0.033f);
    EXPECT_FLOAT_EQ(menu.picture->alpha(), 0.0f);

    // Puts the fader back at full alpha first, so that the reset has something to undo. Reset
    // drops current and target alpha to the outer value and hands it to the picture at once,
    // without waiting for an update.
    menu.fader->testPoint(120, 130);
    menu.fader->update(0.033f);
    menu.fader->reset();
    EXPECT_EQ(menu.fader->currentAlpha(), 0.0f);
    EXPECT_EQ(menu.fader->targetAlpha(), 0.0f);
    EXPECT_EQ(menu.picture->alpha(), 0.0f);
}

TEST(ImageFader, CaptionFadesOutFromFullEvenWhenTheFadeInHadNotFinished)
{
    Menu menu;
    ASSERT_NE(menu.caption, nullptr);
    // Starts with the caption switched off, so the flags found later can only have been set by the
    // fader.
    menu.caption->clearFlags(FlagUpdate | FlagRender);
    menu.fader->testPoint(120, 130);
    EXPECT_TRUE(menu.fader->labelShown());
    EXPECT_TRUE(menu.caption->hasFlags(FlagUpdate | FlagRender));
    EXPECT_EQ(menu.caption->alpha(), 0.0f);
    menu.caption->update(0.1f);
    EXPECT_LT(menu.caption->alpha(), 1.0f);

    // Leaving the hot spot sets the caption to full alpha before fading it out, although its
    // fade-in had only had one update. The jump is expected behaviour here.
    menu.fader->testPoint(0, 0);
    EXPECT_FALSE(menu.fader->labelShown());
    EXPECT_EQ(menu.caption->alpha(), 1.0f);
    EXPECT_TRUE(menu.caption->hasFlags(FlagUpdate | FlagRender)) << "it fades out, it is not hidden";
    for (int n = 0; n < 5; ++n)
        menu.caption->update(0.1f);
    EXPECT_EQ(menu.caption->alpha(), 0.0f);
    // A second move away changes nothing.
    menu.fader->testPoint(1, 1);
    EXPECT_EQ(menu.caption->alpha(), 0.0f);
}

TEST(ImageFader, NeverConsumesInputSoTheButtonUnderItWorks)
{
    Menu menu;
    ASSERT_NE(menu.button, nullptr);
    // The fader comes after the button in the document, so it is offered each event first and must
    // decline it for the button to get it. The click needs the press and the release, in this
    // order.
    for (const InputEvent& event : { motion(120, 130), press(120, 130), release(120, 130) }) {
        EventTraversal traversal(event);
        traversal.run(menu.document.get());
        EXPECT_TRUE(traversal.consumed()) << "the button took kind " << event.kind;
    }
    EXPECT_TRUE(menu.button->clickPending());
    EXPECT_EQ(menu.fader->targetAlpha(), 1.0f) << "the fader saw the motion first";
    EXPECT_FALSE(menu.fader->handleEvent(motion(120, 130)));
}

}
