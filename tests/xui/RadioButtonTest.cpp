/*
 * Tests a group of check boxes of which one is to be on. A click changes only the box itself; the
 * group notices at its next update and then switches the other box off or restores the selected
 * one. Between click and update the number of boxes that are on can therefore be two or none, and
 * the tests check both moments.
 */
#include "WidgetFixtures.h"
#include "xui/CheckBox.h"
#include "xui/RadioButton.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Three 20 by 20 boxes side by side at x 0, 20 and 40; the first is on.
struct ThreeChoices {
    RadioButton radio;
    CheckBox* boxes[3];

    ThreeChoices()
    {
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new CheckBox;
            boxes[i]->setRect(20 * i, 0, 20, 20, Notify::Yes);
            radio.add(boxes[i]);
        }
        radio.select(0);
    }

    int onCount() const
    {
        int on = 0;
        // A box's state is 0 or 1, so the sum is the number of boxes that are on.
        for (CheckBox* box : boxes)
            on += box->state();
        return on;
    }
};

}

TEST(RadioButton, ClickingAnotherBoxMovesTheSelectionNextFrame)
{
    ThreeChoices choices;
    choices.boxes[2]->handleEvent(press(45, 5));
    EXPECT_EQ(choices.onCount(), 2) << "until the next update both are on";
    choices.radio.update(0.033f);
    EXPECT_EQ(choices.radio.selectedIndex(), 2);
    EXPECT_EQ(choices.boxes[0]->state(), 0);
    EXPECT_EQ(choices.onCount(), 1);
}

TEST(RadioButton, ClickingTheSelectedBoxOffTurnsItBackOn)
{
    ThreeChoices choices;
    choices.boxes[0]->handleEvent(press(5, 5));
    EXPECT_EQ(choices.onCount(), 0);
    choices.radio.update(0.033f);
    EXPECT_EQ(choices.boxes[0]->state(), 1);
    EXPECT_EQ(choices.radio.selectedIndex(), 0);
}

TEST(RadioButton, SelectIgnoresIndexesWithoutABox)
{
    ThreeChoices choices;
    choices.radio.select(7);
    choices.radio.select(-1);
    EXPECT_EQ(choices.radio.selectedIndex(), 0);
    EXPECT_EQ(choices.onCount(), 1);
    RadioButton empty;
    // Updating a group without boxes must not reach for a selected one; the index stays 0.
    empty.update(0.033f);
    EXPECT_EQ(empty.selectedIndex(), 0);
}
