// The command buttons: what each click does to the elements named in its slots and what it
// asks of the Application, the cursor they show and the centring of the done button.

#include "MenuFixtures.h"
#include "adventure/AllButton.h"
#include "adventure/CommandButton.h"
#include "adventure/DoneButton.h"
#include "adventure/MapPlayButton.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

#include <array>

using namespace quillory;

namespace {

// One click to play and everything it must cause. The tag is pasted into the document text as it
// stands, so it may carry an attribute, as the allbutton row does.
struct ClickCase {
    const char* tag;
    // Effects on the plate, the board, the underlay and the overlay.
    std::array<Effect, 4> effects;
    // Compared as a whole list, like the calls below: an extra entry or another order fails, and
    // an empty list means that nothing may be sent.
    std::vector<int> commands;
    std::vector<std::string> calls;
    // The state the button is left in, or -1 when the click leaves it as it was.
    int stateAfter;
};

// Short names let the four effects of a row read as columns in the order plate, board, underlay,
// overlay.
const Effect N = Effect::None, S = Effect::Show, H = Effect::Hide, F = Effect::Freeze, W = Effect::Wake;

// The first row, for example, reads: plate and board shown, underlay hidden, overlay shown,
// command 228 sent, no other call, and the button left in state 0.
const ClickCase ClickCases[] = {
    { "resumegamebutton", { S, S, H, S }, { 228 }, {}, 0 },
    { "menubutton", { N, H, F, S }, { 154 }, {}, 0 },
    { "pausebutton", { H, H, F, S }, {}, { "pauseGame(true)", "pauseMusic" }, 0 },
    { "okbutton", { N, N, H, N }, { 152 }, {}, -1 },
    { "eyespyok", { N, N, H, N }, { 223 }, {}, -1 },
    { "donebutton", { N, N, H, S }, { 153 }, {}, -1 },
    { "mapplaybutton", { N, N, N, N }, { 150 }, {}, -1 },
    { "mapmainmenubutton", { N, N, N, N }, { 152 }, {}, -1 },
    { "enterbutton", { N, N, N, N }, { 151 }, {}, -1 },
    { "quitbutton", { N, N, N, N }, {}, { "requestQuit" }, -1 },
    { "mainmenubutton", { N, N, N, N }, {}, { "askToLeave" }, -1 },
    { "eyespymainmenubutton", { N, N, N, N }, {}, { "askToLeave" }, -1 },
    { "optionsbutton", { N, N, F, S }, {}, {}, 0 },
    { "instructionsbutton", { N, N, F, S }, {}, {}, 0 },
    { "instructionsdonebutton", { N, N, H, S }, {}, {}, 0 },
    { "allbutton command=\"37\"", { N, N, N, N }, { 37 }, {}, -1 },
};

// Every slot attribute is written on every button: each class must read only its own.
std::string documentWith(const std::string& tag, uint32_t startFlags)
{
    // Without the attribute the containers load visible; naming only "traverse" leaves the visible
    // flags out, which gives the hidden start.
    const std::string flags = startFlags == FlagsVisible ? "" : " flags=\"traverse\"";
    // The order matters: the tests reach the four containers as items 0 to 3 and the button as the
    // last item, so a new element must not shift them.
    return "<xui>"
           "<container id=\"plate\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"" + flags + "/>"
           "<container id=\"board\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"" + flags + "/>"
           "<container id=\"under\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"" + flags + "/>"
           "<container id=\"over\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"" + flags + "/>"
           "<kx:" + tag + " x=\"0\" y=\"0\" w=\"20\" h=\"20\" plate=\"plate\" cardboard=\"board\" "
           "underlay=\"under\" overlay=\"over\"/>"
           "</xui>";
}

// The kind check reaches only as far as Button, so the cast relies on each tag in ClickCases being
// a command button.
CommandButton* lastCommandButton(Document& document)
{
    Element* last = document.itemAt(document.count() - 1);
    return last && last->isKindOf(Button::Kind) ? static_cast<CommandButton*>(last) : nullptr;
}

}

TEST(CommandButton, EachClickRearrangesItsSlotsAndAsksTheApplication)
{
    for (const ClickCase& c : ClickCases) {
        // Both starts are needed: showing a slot that is already visible looks the same as leaving
        // it alone, and hiding a hidden one does too.
        for (uint32_t start : { uint32_t(FlagsVisible), uint32_t(0) }) {
            SCOPED_TRACE(std::string(c.tag) + (start ? " from shown" : " from hidden"));
            auto document = loadText(documentWith(c.tag, start));
            ASSERT_TRUE(document);
            CommandButton* button = lastCommandButton(*document);
            ASSERT_NE(button, nullptr);
            std::array<Element*, 4> slots {};
            for (int i = 0; i < 4; ++i)
                slots[size_t(i)] = document->itemAt(i);
            // The board slot is the Application's to fill.
            button->setBoard(static_cast<Widget*>(slots[1]));
            RecordingLink link;
            button->setApplication(&link);
            // Starting from Hover makes a reset to state 0 visible, and a row with -1 must still
            // be in Hover after the click.
            button->setState(static_cast<int>(ButtonState::Hover));

            button->onClick();

            // The expected flags are worked out from the start flags, so a slot with no effect has
            // to keep exactly what it began with.
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(visibilityOf(slots[i]), flagsAfter(start, c.effects[i])) << "slot " << i;
            EXPECT_EQ(link.commands, c.commands);
            EXPECT_EQ(link.calls, c.calls);
            EXPECT_EQ(button->state(), c.stateAfter < 0 ? int(ButtonState::Hover) : c.stateAfter);
        }
    }
}

TEST(CommandButton, WithoutTheApplicationOnlyTheSlotsChange)
{
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE(c.tag);
        auto document = loadText(documentWith(c.tag, FlagsVisible));
        ASSERT_TRUE(document);
        CommandButton* button = lastCommandButton(*document);
        ASSERT_NE(button, nullptr);
        // Neither setApplication nor setBoard was called, so the click has to manage without both.
        // The overlay, item 3, is checked for the slots that come from the document.
        button->onClick();
        EXPECT_EQ(visibilityOf(document->itemAt(3)), flagsAfter(FlagsVisible, c.effects[3]));
    }
}

TEST(CommandButton, MissingSlotsAreSkipped)
{
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE(c.tag);
        auto document = loadText(std::string("<xui><kx:") + c.tag + " x=\"0\" y=\"0\" w=\"20\" h=\"20\"/></xui>");
        ASSERT_TRUE(document);
        CommandButton* button = lastCommandButton(*document);
        ASSERT_NE(button, nullptr);
        RecordingLink link;
        button->setApplication(&link);
        button->onClick();
        // A slot that is not there must not hold back the command, so the list is the same as with
        // all slots filled.
        EXPECT_EQ(link.commands, c.commands);
    }
}

TEST(CommandButton, ShowsTheHandExceptOnADisabledMapPlayButton)
{
    Cursor cursor;
    AllButton all;
    EXPECT_TRUE(all.updateCursor(&cursor));
    EXPECT_EQ(cursor.systemShape(), "hand");

    struct Case {
        int state;
        bool hand;
    } cases[] = { { 0, true }, { 1, true }, { 2, true }, { 4, false } };
    for (const Case& c : cases) {
        // A new cursor for each row, so that a hand set by the row before cannot pass for this
        // one's.
        Cursor fresh;
        MapPlayButton play;
        play.setState(c.state);
        EXPECT_EQ(play.updateCursor(&fresh), c.hand) << c.state;
        // Return value and shape go together: in state 4 the button returns false and the cursor
        // keeps its arrow.
        EXPECT_EQ(fresh.systemShape(), c.hand ? "hand" : "arrow") << c.state;
    }
}

TEST(CommandButton, DoneButtonCentresInItsParentOnlyWhenAsked)
{
    // Only the exact text "true" centres; "TRUE" and "1" leave x at 10. The middle for a width of
    // 120 in 400 would be (400 - 120) / 2 = 140, and the expected 144 lies 4 to the right of it.
    // Only x is moved, y stays at 50.
    struct Case {
        const char* center;
        int32_t x;
    } cases[] = { { "true", 144 }, { "false", 10 }, { "TRUE", 10 }, { "1", 10 } };
    for (const Case& c : cases) {
        auto document = loadText(std::string("<xui><container x=\"0\" y=\"0\" w=\"400\" h=\"300\">"
                                             "<kx:donebutton x=\"10\" y=\"50\" w=\"120\" h=\"40\" center=\"")
            + c.center + "\"/></container></xui>");
        ASSERT_TRUE(document);
        auto* done = Finder::findFirst<DoneButton>(document.get());
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->rect().x, c.x) << c.center;
        EXPECT_EQ(done->rect().y, 50) << c.center;
    }
}

TEST(CommandButton, AllButtonSendsTheNumberOfItsAttribute)
{
    struct Case {
        const char* command;
        int sent;
    } cases[] = { { "226", 226 }, { "1", 1 }, { "", 0 }, { "x", 0 } };
    for (const Case& c : cases) {
        auto document = loadText(std::string("<xui><kx:allbutton x=\"0\" y=\"0\" w=\"20\" h=\"20\" command=\"")
            + c.command + "\"/></xui>");
        ASSERT_TRUE(document);
        auto* button = Finder::findFirst<AllButton>(document.get());
        ASSERT_NE(button, nullptr);
        // Read straight after loading, without a click; the allbutton row in ClickCases covers the
        // sending. Text that is no number, such as "x", gives 0.
        EXPECT_EQ(button->command(), c.sent);
    }
}
