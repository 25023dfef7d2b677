#include "app/VideoPathChoice.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(VideoPathChoice, HardwareOffWinsOverTheOptions)
{
    struct Case {
        bool hardwareOff;
        int32_t pending;
        VideoPath expected;
    };
    const Case cases[] = {
        { false, 0, VideoPath::Accelerated }, // neither configuration nor options
        { false, 1, VideoPath::Accelerated },
        { false, 2, VideoPath::Plain },
        { true, 0, VideoPath::Plain },
        { true, 1, VideoPath::Plain }, // the options ask for acceleration, -hwoff wins
        { true, 2, VideoPath::Plain },
        { false, 7, VideoPath::Accelerated }, // an unknown request keeps the default
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseVideoPath(c.hardwareOff, c.pending), c.expected) << c.hardwareOff << " " << c.pending;
}
