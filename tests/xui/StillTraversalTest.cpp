#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/Label.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillory;

namespace {

struct StillCase {
    const char* name;
    std::function<Widget*()> make;
    float stillFor;
};

}

// The still pass answers for every updated widget; these are the answers of the common
// widgets: what moves says 0, what waits for its next change says how long, what only
// input changes says for ever.
TEST(StillTraversalTest, EachWidgetSaysHowLongItStaysAsItIs)
{
    const StillCase cases[] = {
        { "a plain widget", [] { return new Widget(8); }, Widget::StillForever },
        { "a label", [] { return new Label; }, Widget::StillForever },
        { "a fading label", [] {
             auto* label = new Label;
             label->fadeTo(0.0f, 1.0f);
             return label;
         }, 0.0f },
        { "an image", [] { return new Image; }, Widget::StillForever },
        { "a fading image", [] {
             auto* image = new Image;
             image->fadeTo(0.0f, 2.0f);
             return image;
         }, 0.0f },
        { "a clock at 2.25 seconds", [] {
             auto* clock = new Clock;
             clock->update(2.25f);
             return clock;
         }, 0.75f },
        { "a clock on a whole second", [] { return new Clock; }, 1.0f },
        { "a button", [] { return new Button; }, Widget::StillForever },
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        Widget* widget = c.make();
        document.add(widget);
        const float still = runStillPass(document);
        if (c.stillFor == Widget::StillForever)
            EXPECT_EQ(still, Widget::StillForever);
        else
            EXPECT_NEAR(still, c.stillFor, 1e-5f);
    }
}

// The shortest answer wins; subtrees the update pass skips (no "update" or no "traverse")
// are not asked, since nothing in them changes with time.
TEST(StillTraversalTest, TheShortestAnswerOfTheUpdatedWidgetsWins)
{
    Document document;
    auto* shown = new Container;
    auto* hidden = new Container;
    auto* untraversed = new Container;
    document.add(shown);
    document.add(hidden);
    document.add(untraversed);
    auto* clock = new Clock;
    clock->update(0.5f);
    shown->add(clock);
    shown->add(new Label);
    auto* hiddenLabel = new Label;
    hiddenLabel->fadeTo(0.0f, 1.0f);
    hidden->add(hiddenLabel);
    hidden->clearFlags(FlagUpdate);
    auto* untraversedLabel = new Label;
    untraversedLabel->fadeTo(0.0f, 1.0f);
    untraversed->add(untraversedLabel);
    untraversed->clearFlags(FlagTraverse);
    EXPECT_NEAR(runStillPass(document), 0.5f, 1e-5f);

    // Once the fading label is updated again, the tree moves.
    hidden->setFlags(FlagUpdate, true);
    EXPECT_EQ(runStillPass(document), 0.0f);
    // And an empty tree is still for ever.
    Document empty;
    EXPECT_EQ(runStillPass(empty), Widget::StillForever);
}
