/*
 * Runs a ScreenFader against a fake host that stores the fade callback and calls it on demand, so
 * a fade ends exactly when the test says. start(true) makes the fader hand its request to the
 * host; finish() then calls back into the fader, which hides itself and sends its command. The
 * last test loads faders from document text and needs no host.
 */
#include "xui/Finder.h"
#include "xui/ScreenFader.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

// Records what the fader asks for and lets the test end the fade.
struct FakeHost : FadeHost {
    std::vector<std::string> requests;
    std::vector<int> commands;
    TransitionCallback callback { nullptr };
    void* argument { nullptr };
    bool busy { false };

    void fadeScreenOut(TransitionCallback c, void* a) override { request("out", c, a); }
    void fadeScreenIn(TransitionCallback c, void* a) override { request("in", c, a); }
    void executeFaderCommand(int command) override { commands.push_back(command); }

    // The name is logged even while busy is set, but a busy host keeps its earlier callback and
    // argument, so finish() still ends the earlier fade.
    void request(const char* what, TransitionCallback c, void* a)
    {
        requests.push_back(what);
        if (busy)
            return;
        callback = c;
        argument = a;
    }
    void finish()
    {
        if (callback)
            callback(argument);
        // Cleared so that a second finish() without a new request does nothing.
        callback = nullptr;
    }
};

TEST(ScreenFader, DirectionChoosesTheFadeAndTheEndHidesAndSendsTheCommand)
{
    struct Case {
        int direction;
        const char* request;
    };
    for (const Case& c : { Case { 0, "in" }, Case { 1, "out" } }) {
        FakeHost host;
        ScreenFader fader;
        fader.setApplication(&host);
        fader.setDirection(c.direction);
        fader.setCommand(159);
        fader.start(true);
        EXPECT_TRUE(fader.active());
        ASSERT_EQ(host.requests, std::vector<std::string> { c.request });
        host.finish();
        EXPECT_FALSE(fader.active());
        EXPECT_EQ(fader.flags(), uint32_t(FlagTraverse));
        EXPECT_EQ(host.commands, std::vector<int> { 159 });
    }
}

TEST(ScreenFader, NothingWithoutAnApplicationOrWithAnotherDirection)
{
    ScreenFader alone;
    alone.start(true);
    EXPECT_TRUE(alone.active());
    alone.onFadeFinished();
    EXPECT_EQ(alone.flags(), uint32_t(FlagTraverse)) << "a fader without an Application still hides";

    FakeHost host;
    ScreenFader sideways;
    sideways.setApplication(&host);
    // Direction 2 asks for no fade, and an end reported all the same neither hides the fader nor
    // sends command 160.
    sideways.setDirection(2);
    sideways.setCommand(160);
    sideways.start(true);
    EXPECT_TRUE(host.requests.empty());
    sideways.onFadeFinished();
    EXPECT_TRUE(sideways.active());
    EXPECT_TRUE(host.commands.empty());

    // Stopped before its fade ended: the late end changes nothing.
    ScreenFader stopped;
    stopped.setApplication(&host);
    stopped.setCommand(160);
    stopped.start(true);
    // The host still holds the callback here, so finish() reaches a stopped fader. The flags stay
    // at FlagsDefault instead of dropping to FlagTraverse.
    stopped.start(false);
    host.finish();
    EXPECT_EQ(stopped.flags(), uint32_t(FlagsDefault));
    EXPECT_TRUE(host.commands.empty());
}

TEST(ScreenFader, ZeroCommandSendsNothing)
{
    FakeHost host;
    ScreenFader fader;
    fader.setApplication(&host);
    // No command was set, and 0 means none: the fader hides, but the host's command list stays
    // empty.
    fader.start(true);
    host.finish();
    EXPECT_FALSE(fader.active());
    EXPECT_TRUE(host.commands.empty());
}

TEST(ScreenFader, LoadsAsAFrameAndKeepsItsSpeed)
{
    const std::string text = R"xui(<xui><kx:screenfader color="rgba(1, 2, 3, 0)" w="800" h="600"/>
        <kx:screenfader speed="9"/></xui>)xui";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* first = Finder::findNth<ScreenFader>(document.get(), 0);
    auto* second = Finder::findNth<ScreenFader>(document.get(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isKindOf(Frame::Kind));
    // The first element names no speed and gets 5; the second overrides it with 9.
    EXPECT_EQ(first->speed(), 5);
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(first->blue(), 3);
    EXPECT_EQ(first->width(), 800);
    EXPECT_EQ(second->speed(), 9);
}

}
