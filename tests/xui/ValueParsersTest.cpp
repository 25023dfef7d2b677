/*
 * Pins down how attribute text becomes numbers, booleans, colours, keyword positions and flag
 * masks. The parsers are lenient: text that can't be read gives zero, false or the first keyword
 * instead of an error, and out-of-range numbers are brought to the nearest limit. Most tests run a
 * table of inputs and print the failing text.
 */
#include "xui/ValueParsers.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(ValueParsers, Integers)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit, so "  -7px" gives -7 and "1.9" gives 1. Values too large for 32 bits stop at the end
    // of the range instead of wrapping.
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        { "12", 12 }, { "  -7px", -7 }, { "+3", 3 }, { "x12", 0 }, { "", 0 }, { "-", 0 }, { "1.9", 1 },
        { "99999999999", 2147483647 }, { "-99999999999", -2147483647 - 1 }, { "\t42 ", 42 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.expected) << '"' << c.text << '"';
}

// Positions and sizes: read as integers, then brought into plus or minus a million pixels.
TEST(ValueParsers, Coordinates)
{
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        { "12", 12 }, { "-7", -7 }, { "1000000", 1000000 }, { "1000001", 1000000 }, { "-1000001", -1000000 },
        { "2147483647", 1000000 }, { "-99999999999", -1000000 }, { "junk", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCoordinate(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ValueParsers, Floats)
{
    // An exponent counts, so " -2.5e1x" is -25, but hexadecimal does not: "0x10" reads the 0 and
    // stops at the x.
    struct Case {
        const char* text;
        float expected;
    } cases[] = {
        { "1.5", 1.5f }, { " -2.5e1x", -25.0f }, { ".5", 0.5f }, { "+4", 4.0f }, { "abc", 0.0f }, { "", 0.0f },
        { "inf", 0.0f }, { "nan", 0.0f }, { "0x10", 0.0f }, { "3.", 3.0f },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(parseFloat(c.text), c.expected) << '"' << c.text << '"';
    // The second argument is the result when the text holds no number.
    EXPECT_FLOAT_EQ(parseFloat("", 1.0f), 1.0f);
}

TEST(ValueParsers, Booleans)
{
    EXPECT_TRUE(parseBoolean("true"));
    for (const char* text : { "false", "TRUE", "True", "1", "", " true" })
        EXPECT_FALSE(parseBoolean(text)) << text;
}

TEST(ValueParsers, Colours)
{
    // Channels are limited to 0 to 255 and missing ones are 0. The "rgb" form therefore leaves
    // alpha at 0, not at 255.
    struct Case {
        const char* text;
        Rgba expected;
    } cases[] = {
        { "rgb(255, 0, 0)", { 255, 0, 0, 0 } },
        { "rgba(255,0,0,300)", { 255, 0, 0, 255 } },
        { "  rgba ( 1 , 2 , 3 , 4 ) ", { 1, 2, 3, 4 } },
        { "rgba(-5, 20, 30, 128)", { 0, 20, 30, 128 } },
        { "rgb(10,20)", { 10, 20, 0, 0 } },
        { "rgba(10,20)", { 10, 20, 0, 0 } },
        { "#ff0000", { 0, 0, 0, 0 } },
        { "", { 0, 0, 0, 0 } },
        { "RGB(1,2,3)", { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        Rgba got = parseColour(c.text);
        EXPECT_EQ(got, c.expected) << c.text << " gave " << got.red << "," << got.green << "," << got.blue << ","
                                   << got.alpha;
    }
}

TEST(ValueParsers, Keywords)
{
    // The result is the keyword's position in its list; an unknown word, also one in other letter
    // case, gives 0 and can't be told from the first keyword.
    EXPECT_EQ(parseHorizontalAlignment("right"), 2);
    EXPECT_EQ(parseHorizontalAlignment("center"), 1);
    EXPECT_EQ(parseHorizontalAlignment("Right"), 0);
    EXPECT_EQ(parseVerticalAlignment("bottom"), 2);
    EXPECT_EQ(parseKeyword("discrete", { "smooth", "discrete" }), 1);
    EXPECT_EQ(parseKeyword("rect", { "radial", "rect" }), 1);
    EXPECT_EQ(parseKeyword("", { "horizontal", "vertical" }), 0);
}

TEST(ValueParsers, Flags)
{
    // The bits are traverse 1, update 2, render 4 and events 8. Words end at white space, and a
    // comma before a word is skipped while one behind it becomes part of the word: "render
    // ,events" gives 4 + 8 = 12, but "render, events" gives 8 because "render," is no flag.
    struct Case {
        const char* text;
        uint32_t expected;
    } cases[] = {
        { "traverse update render events", 15 },
        { "render", 4 },
        { "", 0 },
        { "render , events", 12 },
        { "render ,events", 12 },
        { "render,events", 0 },
        { "render, events", 8 },
        { "  events\ttraverse\n", 9 },
        { "bogus render", 4 },
        { "renderrender", 0 },
        { "Render", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseFlags(c.text), c.expected) << '"' << c.text << '"';
}
