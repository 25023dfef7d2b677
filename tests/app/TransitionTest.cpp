// The Application's fades on their own: timing in frames, what each frame puts on the
// screen, and how a faded element goes back into its tree.

#include "app/Transition.h"
#include "platform/Surface.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Frame.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

struct Colour {
    int r, g, b;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Frame* makeFrame(Rect rect, int r, int g, int b)
{
    auto* frame = new Frame;
    frame->setRect(rect, Notify::No);
    frame->setColour(r, g, b);
    return frame;
}

// Black over a channel at `alpha`, as the filled boxes blend: d + ((0 - d) * a >> 8).
int darkened(int d, int alpha)
{
    // The product is negative and the shift rounds it down, away from zero: darkened(100, 51) is
    // 100 + (-5100 >> 8) = 100 - 20 = 80, where a truncating division would give 81. At alpha 255
    // a channel of 0 to 255 comes out as exactly 0.
    return d + ((-d * alpha) >> 8);
}

// An opaque pixel of the element image over `d` at per-surface alpha `s`.
int blended(int d, int source, int s)
{
    // Without this branch full alpha would fall short of the source: 255 * 255 >> 8 is 254, and
    // 200 over 100 would give 199.
    if (s >= 255)
        return source;
    // Scaling the pixel's own 255 by the surface alpha loses a little: 127 becomes 126, so
    // blended(100, 200, 127) is 100 + (12600 >> 8) = 149.
    const int effective = (255 * s) >> 8;
    return d + (((source - d) * effective) >> 8);
}

void countCall(void* counter)
{
    ++*static_cast<int*>(counter);
}

// GoogleTest builds a new fixture for each test, so no fade, speed or pixel carries over between
// tests. Cases looped inside one test do share them, and therefore run a fade to its end before
// starting the next.
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_transition.prepareSurfaces();
        // The scene: a full-screen background and a panel at (100, 50) holding three frames.
        m_scene.add(makeFrame({ 0, 0, 800, 600 }, 100, 200, 40));
        m_panel = new Container;
        // With automatic bounds off the panel keeps the rect set below, so an item's place on the
        // screen is its own position plus (100, 50): the items at x 10, 40 and 70 appear at 110,
        // 140 and 170.
        m_panel->setAutoBounds(false, false, false, false);
        m_panel->setRect({ 100, 50, 300, 200 }, Notify::No);
        m_scene.add(m_panel);
        for (int i = 0; i < 3; ++i) {
            m_items.push_back(makeFrame({ 10 + 30 * i, 10, 20, 20 }, 200, 100, 50));
            m_panel->add(m_items.back());
        }
        // No part of the scene has this colour, so a pixel that still reads (1, 2, 3) has not been
        // drawn by a frame.
        paintScreen(1, 2, 3);
    }

    void paintScreen(int r, int g, int b)
    {
        // SDL_FillRect stays inside the surface's clip rectangle, so one left by earlier drawing
        // would keep old pixels outside it; null resets it to the whole surface.
        SDL_SetClipRect(m_screen.surface(), nullptr);
        SDL_FillRect(m_screen.surface(), nullptr, SDL_MapRGBA(m_screen.surface()->format, uint8_t(r), uint8_t(g), uint8_t(b), 255));
    }

    Colour at(int x, int y) const
    {
        return { m_screen.channelAt(x, y, 0), m_screen.channelAt(x, y, 1), m_screen.channelAt(x, y, 2) };
    }

    // One transition frame as the Application runs it.
    void frame(float seconds = 0.033f)
    {
        // The seconds count against the delay alone. After that a fade moves by its speed per
        // drawn frame, whatever time has passed.
        if (!m_transition.waitDelay(seconds))
            m_transition.drawFrame(m_screen, m_scene);
    }

    Transition m_transition;
    Document m_scene;
    Container* m_panel { nullptr };
    std::vector<Frame*> m_items;
    Surface m_screen { Surface::createCanvas(800, 600) };
};

// With no speed set, the value rises by 0.2 a frame: frame five draws 0.8 as alpha 204 and leaves
// the value at 1, frame six draws 255, and frame seven draws 255 again and calls back.
TEST_F(TransitionTest, ScreenFadeEndsAfterFiveFramesShowsTheEndOnceMoreAndCallsBackOnTheNext)
{
    int called = 0;
    ASSERT_TRUE(m_transition.startScreen(0.0f, 1.0f, countCall, &called));
    // Each frame shows the value it starts with: black at value times 255 over the scene.
    const int expectedAlpha[] = { 0, 51, 102, 153, 204, 255, 255 };
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(called, 0);
        frame();
        const int a = expectedAlpha[n];
        const Colour expected = a == 255 ? Colour { 0, 0, 0 } : Colour { darkened(100, a), darkened(200, a), darkened(40, a) };
        EXPECT_EQ(at(5, 5), expected);
        if (n == 4) {
            EXPECT_FLOAT_EQ(m_transition.value(), 1.0f) << "the end is reached after five frames";
        }
    }
    EXPECT_EQ(called, 1) << "the callback comes on the seventh frame";
    EXPECT_FALSE(m_transition.running());
    frame();
    EXPECT_EQ(called, 1);
}

TEST_F(TransitionTest, FadesTakeTheSameFramesInBothDirections)
{
    struct Case {
        float from, to, speed;
        int frames; // until the callback
    };
    // The count is the distance divided by the speed, rounded up, plus two: one frame to show the
    // end and one to call back. From 0.5 to 1 at 0.2 takes 2.5 steps, so 3 + 2 = 5.
    const Case cases[] = {
        { 0.0f, 1.0f, 0.2f, 7 }, { 1.0f, 0.0f, 0.2f, 7 }, { 1.0f, 0.0f, 0.05f, 22 },
        { 0.0f, 1.0f, 0.05f, 22 }, { 0.5f, 1.0f, 0.2f, 5 }, { 0.75f, 1.0f, 0.12f, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.speed);
        int called = 0;
        m_transition.setSpeed(c.speed);
        ASSERT_TRUE(m_transition.startScreen(c.from, c.to, countCall, &called));
        int frames = 0;
        // The cap ends the loop if the callback does not come; the count then fails the comparison
        // below.
        while (!called && frames < 100) {
            frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(TransitionTest, RequestsWhileAFadeRunsAreIgnoredAndNeverCallBack)
{
    int first = 0;
    int second = 0;
    ASSERT_TRUE(m_transition.startScreen(1.0f, 0.0f, countCall, &first));
    EXPECT_FALSE(m_transition.startScreen(0.0f, 1.0f, countCall, &second));
    EXPECT_FALSE(m_transition.startElement(m_items[0], 0.0f, 1.0f, 0, countCall, &second, Centring::No, 0.5f));
    EXPECT_EQ(m_items[0]->parent(), m_panel) << "an ignored element fade leaves the element alone";
    for (int n = 0; n < 10; ++n)
        frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FLOAT_EQ(m_transition.value(), 0.0f);
    EXPECT_FALSE(m_transition.startElement(nullptr, 0.0f, 1.0f, 0, nullptr, nullptr, Centring::No, 0.2f));
    EXPECT_FALSE(m_transition.running());
}

TEST_F(TransitionTest, ElementComesBackAtItsIndexWithItsFlagsAndPosition)
{
    // The second round starts from what the first one put back, so anything not restored would
    // show there as well.
    for (Centring centring : { Centring::No, Centring::Yes }) {
        SCOPED_TRACE(centring == Centring::Yes ? "centred" : "not centred");
        Frame* item = m_items[1];
        item->assignFlags(FlagTraverse | FlagRender | FlagEvents);
        int called = 0;
        ASSERT_TRUE(m_transition.startElement(item, 0.0f, 1.0f, 0, countCall, &called, centring, 0.5f));
        EXPECT_NE(item->parent(), m_panel);
        EXPECT_EQ(m_panel->count(), 2);
        EXPECT_EQ(item->flags(), uint32_t(FlagTraverse | FlagRender));
        const Rect during = item->rect();
        // The item leaves the panel for the fade. Centred, its x becomes 100 + 40 = 140 to make up
        // for the panel's offset; not centred, it keeps the local 40.
        EXPECT_EQ(during.x, centring == Centring::Yes ? 140 : 40) << "a centred element keeps its place on the screen";
        while (m_transition.running())
            frame();
        EXPECT_EQ(called, 1);
        ASSERT_EQ(item->parent(), m_panel);
        EXPECT_EQ(m_panel->indexOf(item), 1);
        EXPECT_EQ(item->flags(), uint32_t(FlagTraverse | FlagRender | FlagEvents));
        EXPECT_EQ(item->rect(), (Rect { 40, 10, 20, 20 }));
    }
}

TEST_F(TransitionTest, AnElementOfAGroupGoesBackIntoTheGroup)
{
    Frame* loose = makeFrame({ 0, 0, 5, 5 }, 1, 1, 1);
    m_scene.add(loose);
    // The scene holds the background at index 0, the panel at 1 and this frame at 2. Taking it out
    // leaves two children, and it must return to index 2.
    ASSERT_TRUE(m_transition.startElement(loose, 1.0f, 0.0f, 0, nullptr, nullptr, Centring::Yes, 1.0f));
    EXPECT_EQ(m_scene.count(), 2);
    while (m_transition.running())
        frame();
    EXPECT_EQ(m_scene.indexOf(loose), 2);
}

TEST_F(TransitionTest, WhileTheDelayIsPositiveTheScreenIsNotTouched)
{
    ASSERT_TRUE(m_transition.startScreen(0.0f, 1.0f, nullptr, nullptr));
    m_transition.setDelay(0.1f);
    // Three frames take 0.099 off the delay of 0.1. The fourth uses up the last 0.001 and still
    // does not draw, so the fifth is the first to reach the screen.
    for (int n = 0; n < 4; ++n) {
        frame(0.033f);
        EXPECT_EQ(at(5, 5), (Colour { 1, 2, 3 })) << "frame " << n + 1;
        EXPECT_FLOAT_EQ(m_transition.value(), 0.0f);
    }
    frame(0.033f);
    EXPECT_EQ(at(5, 5), (Colour { 100, 200, 40 })) << "the first drawn frame shows the scene at value 0";
}

// The element image over the captured scene: each overlay darkens the background by its
// rule and the element blends with the per-surface alpha of the fade's value.
TEST_F(TransitionTest, FadedElementOverDarkenedSnapshotPixels)
{
    struct Case {
        const char* name;
        uint32_t overlay;
        float speed;
        int framesBefore; // frames drawn before the one checked
        int backgroundAlpha; // darkening of the background in the checked frame
        int snapshotAlpha; // darkening baked into the snapshot
        int elementAlpha;
    };
    // Growing overlays darken by the value times 127 or 191, fixed ones by the full amount from
    // the start, and snapshot ones once, in the captured scene. The element alpha is the value
    // times 255. Fractions are cut: 0.75 gives 143 for growing dark and 191 for the element.
    const Case cases[] = {
        { "no overlay at 0.5", 0, 0.25f, 2, 0, 0, 127 },
        { "growing half at 0.5", OverlayGrowingHalf, 0.25f, 2, 63, 0, 127 },
        { "growing dark at 0.75", OverlayGrowingDark, 0.25f, 3, 143, 0, 191 },
        { "fixed half at 0.25", OverlayFixedHalf, 0.25f, 1, 127, 0, 63 },
        { "fixed dark at 1", OverlayFixedDark, 0.5f, 2, 191, 0, 255 },
        { "snapshot half at 0.5", OverlaySnapshotHalf, 0.5f, 1, 0, 127, 127 },
        { "snapshot dark and growing half at 0.5", OverlaySnapshotDark | OverlayGrowingHalf, 0.5f, 1, 63, 191, 127 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_transition.startElement(m_items[0], 0.0f, 1.0f, c.overlay, nullptr, nullptr, Centring::Yes, c.speed));
        // Runs one frame more than framesBefore: the first shows value 0, so after two earlier
        // frames at 0.25 the checked one shows 0.5.
        for (int n = 0; n <= c.framesBefore; ++n)
            frame();
        // The baked darkening comes first and the frame's own is applied to its result, rounding
        // both times. In the last case 100 becomes 25 with 191 and then 18 with 63; the element's
        // 200 over that at 127 gives 107.
        auto background = [&](int d) { return darkened(darkened(d, c.snapshotAlpha), c.backgroundAlpha); };
        const Colour back { background(100), background(200), background(40) };
        EXPECT_EQ(at(5, 5), back) << "outside the element only the darkened scene shows";
        const Colour element { blended(back.r, 200, c.elementAlpha), blended(back.g, 100, c.elementAlpha),
            blended(back.b, 50, c.elementAlpha) };
        // The item sits at (110, 60) on the screen.
        EXPECT_EQ(at(115, 65), element);
        // The fade has to finish here, or the next startElement() would be refused.
        while (m_transition.running())
            frame();
    }
}

// What a fade leaves on the screen once it is over, as the screen's own pixels show it: the
// scene darkened by the recorded alphas, and the element's area spared while it is visible.
TEST_F(TransitionTest, AFadeOverRecordsTheDarkeningItLeftOnTheScreen)
{
    struct Case {
        const char* name;
        TransitionKind kind;
        float from, to;
        uint32_t overlay;
        int sceneAlpha, frameAlpha;
        bool spared;
    };
    // The scene alpha is what was baked into the snapshot, the frame alpha what the last frame
    // added at the end value. A growing overlay on a fade out therefore ends at 0, while a fixed
    // one stays at 127.
    const Case cases[] = {
        { "element in, no overlay", TransitionElement, 0.0f, 1.0f, 0, 0, 0, true },
        { "element in, growing half", TransitionElement, 0.0f, 1.0f, OverlayGrowingHalf, 0, 127, true },
        { "element out, growing dark", TransitionElement, 1.0f, 0.0f, OverlayGrowingDark, 0, 0, false },
        { "element out, fixed half", TransitionElement, 1.0f, 0.0f, OverlayFixedHalf, 0, 127, false },
        { "element in, snapshot dark and fixed dark", TransitionElement, 0.0f, 1.0f,
            OverlaySnapshotDark | OverlayFixedDark, 191, 191, true },
        { "screen to black", TransitionScreen, 0.0f, 1.0f, 0, 0, 255, false },
        { "screen from black", TransitionScreen, 1.0f, 0.0f, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paintScreen(1, 2, 3);
        if (c.kind == TransitionScreen)
            ASSERT_TRUE(m_transition.startScreen(c.from, c.to, nullptr, nullptr));
        else
            ASSERT_TRUE(m_transition.startElement(m_items[0], c.from, c.to, c.overlay, nullptr, nullptr, Centring::Yes, 0.5f));
        frame();
        EXPECT_FALSE(m_transition.leftDarkening().darkens()) << "nothing is left while the fade runs";
        while (m_transition.running())
            frame();
        const LeftDarkening& left = m_transition.leftDarkening();
        EXPECT_EQ(left.sceneAlpha, c.sceneAlpha);
        EXPECT_EQ(left.frameAlpha, c.frameAlpha);
        // The spared area is in screen coordinates, the panel's (100, 50) plus the item's (10,
        // 10), and is empty once the element has faded out.
        EXPECT_EQ(left.spared, c.spared ? (Rect { 110, 60, 20, 20 }) : Rect {});
        auto background = [&](int d) { return darkened(darkened(d, left.sceneAlpha), left.frameAlpha); };
        EXPECT_EQ(at(5, 5), (Colour { background(100), background(200), background(40) }));
    }
    ASSERT_TRUE(m_transition.startScreen(0.0f, 1.0f, nullptr, nullptr));
    m_transition.abandon();
    EXPECT_FALSE(m_transition.leftDarkening().darkens()) << "an abandoned fade leaves nothing";
}

TEST_F(TransitionTest, AbandonPutsTheElementBackWithoutCallingBack)
{
    int called = 0;
    // Abandoned after one frame, while the item is still out of its panel and moved by the
    // centring. Its index, position (10 + 30 * 2 = 70) and flags must all come back.
    ASSERT_TRUE(m_transition.startElement(m_items[2], 0.0f, 1.0f, 0, countCall, &called, Centring::Yes, 0.2f));
    frame();
    m_transition.abandon();
    EXPECT_FALSE(m_transition.running());
    EXPECT_EQ(m_panel->indexOf(m_items[2]), 2);
    EXPECT_EQ(m_items[2]->rect(), (Rect { 70, 10, 20, 20 }));
    EXPECT_EQ(m_items[2]->flags(), uint32_t(FlagsDefault));
    EXPECT_EQ(called, 0);
}

}
