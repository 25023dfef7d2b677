#pragma once

// The game on the real data pack, driven through its dialogs with the pointer: each button
// is found by the command it sends, so the tests follow the document's layout wherever its
// buttons lie.

#include "PackGameFixture.h"

#include "adventure/AllButton.h"
#include "adventure/LevelArea.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"

namespace quillory::testing {

class PackDialogTest : public PackGameTest {
protected:
    // Lets the running fade, and one its step starts, run out.
    void waitForFades()
    {
        for (int n = 0; n < 120 && m_app->transition().running(); ++n)
            frames(1);
    }

    Widget* content(int n) const { return m_app->elements().dialogs[size_t(n)]->content(); }
    bool isOpen(int n) const { return content(n)->hasFlags(FlagsVisible); }

    // The pointer comes near the widget first, as a hand's does: a button left hovered
    // elsewhere takes the first motion that leaves it, and the next reaches this one.
    void approach(Widget& widget)
    {
        const Rect r = widget.getBounds(Space::World);
        m_app->dispatchInput(motion(r.x + 2, r.y + 2));
        frames(1);
    }

    // The shown button under `root` that sends `command`, or null.
    static AllButton* buttonSending(Widget* root, int command)
    {
        for (Element* found : Finder::findAll(root, AllButton::Kind)) {
            auto* button = static_cast<AllButton*>(found);
            if (button->command() == command && button->hasFlags(FlagsVisible))
                return button;
        }
        return nullptr;
    }

    // Clicks the button, then lets the fades it starts, and the ones their steps start,
    // run out; false without a button.
    bool clickButton(AllButton* button)
    {
        if (!button)
            return false;
        approach(*button);
        clickCentreOf(*button, 3);
        waitForFades();
        waitForFades();
        return true;
    }

    // Clicks the button of `container`, or of dialog #n's content, that sends `command`.
    bool clickCommand(Widget* container, int command) { return clickButton(buttonSending(container, command)); }
    bool clickCommand(int dialog, int command) { return clickCommand(content(dialog), command); }

    // Once a card table has been asked for: its opening runs out, the first table's help is
    // closed with its button, and the board plays (the automatic hint is armed).
    void untilTheBoardPlays()
    {
        constexpr int FirstTableHelp = 14;
        constexpr int CloseFirstTableHelp = 233;
        LevelArea* area = m_app->elements().levelArea;
        ASSERT_NE(area, nullptr);
        for (int n = 0; n < 600 && area->isOpening(); ++n)
            frames(1);
        ASSERT_FALSE(area->isOpening());
        waitForFades();
        if (isOpen(FirstTableHelp)) {
            ASSERT_TRUE(clickCommand(FirstTableHelp, CloseFirstTableHelp));
        }
        for (int n = 0; n < 600 && !m_app->autoHint().armed(); ++n)
            frames(1);
        ASSERT_TRUE(m_app->autoHint().armed());
    }
};

}
