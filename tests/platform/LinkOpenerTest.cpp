/*
 * Checks which links may be handed to the browser: lower-case http or https, something after the
 * slashes, and no spaces or control characters.
 */
#include "platform/LinkOpener.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(LinkOpener, OnlyPlainWebLinksAreOpened)
{
    struct Case {
        std::string link;
        bool openable;
    };
    // Length 22 keeps the zero byte inside the string. Without a length the string would stop
    // there and become an acceptable link.
    const Case cases[] = {
        { "http://example.org/games", true },
        { "https://example.org/?a=1&b=2", true },
        { "", false },
        { "http://", false },
        { "https://", false },
        { "HTTP://example.org", false },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://example.org", false },
        { "--help", false },
        { "example.org", false },
        { "http://example.org/a b", false },
        { "http://example.org/\nsecond", false },
        { std::string("http://example.org/\0x", 22), false },
        { "http://example.org/\x7F", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOpenableLink(c.link), c.openable) << c.link;
    // A refused link starts nothing.
    EXPECT_FALSE(openLinkInBrowser("file:///etc/passwd"));
}
