// The hover refresh of a screen that fades in under a resting pointer.

#include "app/CardScreen.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Document.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(CardScreen, ButtonsUnderThePointerAreHoveredEdgesIncluded)
{
    Document root;
    auto* bar = new Container;
    bar->setAutoBounds(false, false, false, false);
    bar->setRect(100, 500, 600, 100, Notify::No);
    root.add(bar);
    auto* button = new Button;
    button->setRect(20, 10, 60, 40, Notify::No);
    bar->add(button);
    auto* disabled = new Button;
    disabled->setRect(200, 10, 60, 40, Notify::No);
    bar->add(disabled);
    disabled->clearFlags(FlagEvents);

    struct Case {
        int32_t x, y;
        int state;
    };
    // The button covers canvas pixels 120 to 180 and 510 to 550, both edges counted.
    const Case cases[] = {
        { 150, 530, 1 }, { 120, 510, 1 }, { 180, 550, 1 }, { 119, 530, 0 }, { 181, 530, 0 }, { 150, 551, 0 },
        // Local coordinates are not canvas coordinates.
        { 40, 20, 0 },
    };
    for (const Case& c : cases) {
        button->setState(0);
        refreshHoverAt(bar, c.x, c.y);
        EXPECT_EQ(button->state(), c.state) << c.x << "," << c.y;
    }
    // A button that takes no input is left alone.
    refreshHoverAt(bar, 330, 530);
    EXPECT_EQ(disabled->state(), 0);
    refreshHoverAt(nullptr, 150, 530);
}
