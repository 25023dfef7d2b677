#pragma once

// The numbered commands, fader commands and steps on the game's own environment document:
// a fresh game on the data pack for each case, with the screen and dialog in place that the
// command's button sits in, and the looks at dialogs, frames and pixels the tests share.

#include "PackGameFixture.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/LevelArea.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "app/ShowElement.h"
#include "app/Transition.h"
#include "cards/CardBoard.h"
#include "cards/HintButton.h"
#include "platform/PixelAccess.h"
#include "player/OptionsDialog.h"
#include "xui/Button.h"
#include "xui/CheckBox.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Label.h"
#include "xui/ListBox.h"
#include "xui/RadioButton.h"
#include "xui/ScreenFader.h"
#include "xui/Sfx.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace quillory::testing {

inline constexpr int None = -1;
inline constexpr int32_t EyeSpyStage = 3;

inline bool shown(const Element* element)
{
    return element && element->hasFlags(FlagsVisible);
}

inline bool frozen(const Element* element)
{
    return element && element->hasFlags(FlagRender) && !element->hasFlags(FlagUpdate)
        && !element->hasFlags(FlagEvents);
}

inline std::string traceOf(const char* what, int number)
{
    return std::string(what) + " " + std::to_string(number);
}

class PackCommands : public PackGameTest {
protected:
    // A fresh game with the screen of `mode` shown, as the command's button finds it.
    void startIn(AppMode mode)
    {
        startGame();
        if (mode == EyeSpy) {
            // A scene of its own, or the empty area would count as a scene finished.
            ASSERT_TRUE(m_app->openRouteStage(EyeSpyStage));
            fadesOver();
            if (Dialog* help = dialog(15); help && shown(help->content()))
                help->onHide(0);
            ASSERT_EQ(m_app->currentMode, EyeSpy);
            return;
        }
        Container* screen = nullptr;
        switch (mode) {
        case MainMenu:
            screen = m_app->elements().mainMenu;
            break;
        case Map:
            screen = m_app->elements().map;
            break;
        case CardGame:
            screen = m_app->elements().levelArea;
            showElement(m_app->elements().levelButtonBar);
            break;
        case EyeSpy:
        case Startup:
            break;
        }
        showElement(screen);
        m_app->currentMode = mode;
    }

    // Lets the running fade end, running the step it leaves behind, and the one after.
    void fadesOver()
    {
        for (int n = 0; n < 400 && m_app->transition().running(); ++n)
            frames(1);
        ASSERT_FALSE(m_app->transition().running());
    }

    // Runs frames until no fade has run for a while: the fades, their steps and the screen
    // fader's commands after them are over.
    void settle()
    {
        int quiet = 0;
        for (int n = 0; n < 900 && quiet < 10; ++n) {
            frames(1);
            quiet = m_app->transition().running() ? 0 : quiet + 1;
        }
    }

    Dialog* dialog(int n) const { return m_app->elements().dialogs[size_t(n)]; }
    Widget* content(int n) const { return dialog(n)->content(); }
    Widget* item(int n, int i) const
    {
        auto* items = kindCast<Container>(content(n));
        return items ? items->childAt(i) : nullptr;
    }
    Frame* frame(int n) const { return m_app->elements().frames[size_t(n)]; }
    bool frameOn(int n) const { return frame(n)->hasFlags(FlagRender); }
};

// The canvas pixel at (x, y), as the screen shows it.
inline uint32_t canvasPixel(const Surface& canvas, int x, int y)
{
    SDL_Surface* pixels = canvas.surface();
    PixelAccess access(pixels);
    if (!access.ready())
        return 0;
    return static_cast<const uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x];
}

}
