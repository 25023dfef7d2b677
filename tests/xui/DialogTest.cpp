/*
 * Checks which kinds a class derived from the dialog base answers to, that a new dialog has
 * neither content nor underlying element, and that its show and hide hooks can be called in that
 * state.
 */
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/RadioButton.h"
#include "xui/Widget.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// A game dialog: its own kind on top of the dialog base.
class LeaveLikeDialog : public Dialog {
public:
    static constexpr ElementKind Kind = 131;
    LeaveLikeDialog()
        : Dialog(Kind)
    {
    }
    // Tests its own number first, then leaves the rest to the base, which supplies kinds 2 and 6.
    bool isKindOf(ElementKind kind) const override { return kind == Kind || Dialog::isKindOf(kind); }
};

}

TEST(Dialog, IsAWidgetButNotAContainer)
{
    LeaveLikeDialog dialog;
    struct Case {
        ElementKind asked;
        bool expected;
    } cases[] = { { 131, true }, { 2, true }, { 6, true }, { 5, false }, { 3, false }, { 13, false }, { 132, false } };
    for (const Case& c : cases)
        EXPECT_EQ(dialog.isKindOf(c.asked), c.expected) << c.asked;
    EXPECT_EQ(dialog.content(), nullptr);
    EXPECT_EQ(dialog.underlying(), nullptr);
    dialog.onShow(3);
    dialog.onHide(4);

    RadioButton radio;
    EXPECT_TRUE(radio.isKindOf(5));
    EXPECT_TRUE(radio.isKindOf(152));
}
