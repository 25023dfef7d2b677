/*
 * Feeds short scripts of frame-stamped lines to InputScript::parse and checks the events that come
 * out and the problems reported for rejected lines. Parsing fills a problem list beside the
 * script, and parseClean wraps it for texts that should give no problem. takeUpTo then drains the
 * script by frame number, so a test's calls go through rising frames and the events expected of
 * one call depend on what earlier calls took.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

InputScript parseClean(std::string_view text)
{
    std::vector<InputScript::Problem> problems;
    InputScript script = InputScript::parse(text, problems);
    // The streamed operands are evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().line << ": " << problems.front().message;
    return script;
}

}

TEST(InputScript, GoodLinesBecomeEventsOfTheirFrames)
{
    InputScript script = parseClean(
        "# a click on the middle of the screen\n"
        "\n"
        "5 move 100 200\n"
        "12 down 1 400 300\n"
        "   # indented comment\n"
        "12 move 410 290\n"
        "13 up 1 410 290\r\n"
        "20 key 32 ' '   # space, with a comment after it\n"
        "21 keydown 13 0 256\n"
        "22 keyup 35 '#'\n"
        "25 focus out\n"
        "26 focus in\n"
        "30 quit");
    // Ten lines carry events, but "key" gives both a key down and a key up, which makes eleven.
    // Comments and blank lines add none.
    EXPECT_EQ(script.size(), 11u);

    EXPECT_TRUE(script.takeUpTo(4).empty());
    auto frame5 = script.takeUpTo(5);
    ASSERT_EQ(frame5.size(), 1u);
    EXPECT_EQ(frame5[0].type, ShellEventType::Input);
    EXPECT_EQ(frame5[0].input.kind, InputPointerMotion);
    EXPECT_EQ(frame5[0].input.x, 100);
    EXPECT_EQ(frame5[0].input.y, 200);
    // The pointer starts at (0, 0), so the first move's relative movement equals its position.
    EXPECT_EQ(frame5[0].input.dx, 100);
    EXPECT_EQ(frame5[0].input.dy, 200);
    EXPECT_EQ(frame5[0].input.code, 0);

    // The limit is inclusive and the call may span frames: both lines of frame 12 come first, in
    // script order, then the one of frame 13.
    auto click = script.takeUpTo(13);
    ASSERT_EQ(click.size(), 3u);
    EXPECT_EQ(click[0].input.kind, InputPointerDown);
    EXPECT_EQ(click[0].input.code, 1);
    EXPECT_EQ(click[0].input.buttonState, 1);
    EXPECT_EQ(click[0].input.x, 400);
    EXPECT_EQ(click[0].input.y, 300);
    // A move while the button is held carries the button mask and the relative movement.
    EXPECT_EQ(click[1].input.kind, InputPointerMotion);
    EXPECT_EQ(click[1].input.code, 1);
    // From the press at (400, 300) to (410, 290): 10 to the right and 10 up, y growing downwards.
    EXPECT_EQ(click[1].input.dx, 10);
    EXPECT_EQ(click[1].input.dy, -10);
    EXPECT_EQ(click[2].input.kind, InputPointerUp);
    EXPECT_EQ(click[2].input.buttonState, 0);

    auto keys = script.takeUpTo(22);
    // Two events from "key" and one each from "keydown" and "keyup".
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].input.kind, InputKeyDown);
    EXPECT_EQ(keys[0].input.keySymbol, 32);
    EXPECT_EQ(keys[0].input.character, ' ');
    EXPECT_EQ(keys[0].input.code, 1);
    EXPECT_EQ(keys[1].input.kind, InputKeyUp);
    EXPECT_EQ(keys[1].input.code, 0);
    EXPECT_EQ(keys[2].input.kind, InputKeyDown);
    EXPECT_EQ(keys[2].input.keySymbol, 13);
    EXPECT_EQ(keys[2].input.keyModifiers, 256);
    EXPECT_EQ(keys[3].input.kind, InputKeyUp);
    // A # between quotes is the character itself and does not begin a comment.
    EXPECT_EQ(keys[3].input.character, '#');

    auto rest = script.takeUpTo(1000);
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0].type, ShellEventType::FocusLost);
    EXPECT_EQ(rest[1].type, ShellEventType::FocusGained);
    EXPECT_EQ(rest[2].type, ShellEventType::Quit);
    EXPECT_TRUE(script.isFinished());
    EXPECT_TRUE(script.takeUpTo(2000).empty());
}

TEST(InputScript, BadLinesAreReportedWithTheirNumberAndSkipped)
{
    const char* text =
        "1 move 10 10\n"          // 1 good
        "2 jump 1 2\n"            // 2 unknown event
        "x down 1 1 1\n"          // 3 no frame number
        "-4 move 1 1\n"           // 4 negative frame
        "5 down 1 800 10\n"       // 5 off the canvas
        "6 down 0 10 10\n"        // 6 no button 0
        "7 move 10\n"             // 7 too few fields
        "8 key 32 'ab'\n"         // 8 not one character
        "9 key 999999\n"          // 9 symbol out of range
        "10 quit now\n"           // 10 quit takes nothing
        "11 focus sideways\n"     // 11
        "0 move 20 20\n"          // 12 frame goes down
        "12\n"                    // 13 no event
        "13 move 20 20\n";        // 14 good
    std::vector<InputScript::Problem> problems;
    InputScript script = InputScript::parse(text, problems);

    std::vector<int> lines;
    for (const auto& problem : problems) {
        lines.push_back(problem.line);
        EXPECT_FALSE(problem.message.empty());
    }
    // Line numbers count from 1, and each bad line is reported once, in script order.
    EXPECT_EQ(lines, (std::vector<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }));

    // The good lines survive, and a bad line leaves the pointer where it was.
    auto events = script.takeUpTo(100);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].input.dx, 10);
    EXPECT_EQ(events[1].input.dy, 10);
}

TEST(InputScript, EmptyOrCommentOnlyScriptsHaveNoEvents)
{
    // The last text has a line of blanks and tabs alone, and an event that its leading # turns
    // into a comment.
    for (const char* text : { "", "\n\n", "# nothing\n  \t\n#12 quit" }) {
        InputScript script = parseClean(text);
        EXPECT_EQ(script.size(), 0u);
        EXPECT_TRUE(script.isFinished());
    }
}
