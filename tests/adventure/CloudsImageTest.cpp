/*
 * Checks how a CloudsImage moves: a float position advances by the speed, jumps to the opposite
 * end once it passes a bound, and is written to the rectangle as a whole number. The second test
 * reaches the same behaviour through the attributes of a loaded document.
 */
#include "MenuFixtures.h"
#include "adventure/CloudsImage.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(CloudsImage, DriftsByItsSpeedAndWrapsAround)
{
    struct Case {
        float x, speed;
        int32_t minX, maxX;
        float nextX;
        int32_t placedAt;
    } cases[] = {
        { 10.0f, 0.5f, -300, 800, 10.5f, 10 },
        { 10.75f, 0.5f, -300, 800, 11.25f, 11 },
        // Past the right end it comes back at the left in the same frame.
        { 799.8f, 0.5f, -300, 800, -300.0f, -300 },
        { 800.0f, 0.0f, -300, 800, 800.0f, 800 },
        // Drifting left it wraps to the right end.
        { -299.9f, -0.5f, -300, 800, 800.0f, 800 },
        { 0.0f, -1.0f, -300, 800, -1.0f, -1 },
    };
    for (const Case& c : cases) {
        CloudsImage cloud;
        cloud.setRect(0, 40, 100, 50, Notify::No);
        cloud.setDrift(c.x, c.speed, c.minX, c.maxX);
        // The speed counts per update, not per second: 10.75 becomes 11.25 although only 0.033 s
        // are passed. Standing exactly on the bound, as 800 with speed 0 does, is not yet a wrap.
        cloud.update(0.033f);
        EXPECT_FLOAT_EQ(cloud.driftX(), c.nextX) << c.x << " " << c.speed;
        EXPECT_EQ(cloud.rect().x, c.placedAt) << c.x << " " << c.speed;
        EXPECT_EQ(cloud.rect().y, 40);
    }
}

TEST(CloudsImage, ReadsItsRunFromTheDocument)
{
    auto document = loadText(R"(<xui><kx:cloudsimage x="799.8" y="25" w="100" h="40" speed="0.5" minx="-300" maxx="800"/></xui>)");
    ASSERT_TRUE(document);
    auto* cloud = Finder::findFirst<CloudsImage>(document.get());
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->rect().y, 25);
    cloud->update(0.033f);
    EXPECT_EQ(cloud->rect().x, -300);
    cloud->update(0.033f);
    // The jump drops the overshoot, so the second update starts from -300 and adds 0.5.
    EXPECT_FLOAT_EQ(cloud->driftX(), -299.5f);
}
