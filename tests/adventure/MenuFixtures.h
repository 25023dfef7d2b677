/*
 * Builds the shared ground for menu and dialog tests. A test parses its markup with loadText(),
 * hands a RecordingLink to the element under test, triggers it, then reads the link's vectors and
 * the elements' flags. Commands, named calls and hover refreshes go to separate vectors, so order
 * is kept within each vector but not between them. flagsAfter() computes the expected flags that
 * visibilityOf() is compared with.
 */
#pragma once

#include "xui/ApplicationLink.h"
#include "xui/Document.h"
#include "xui/Element.h"
#include "xui/XuiLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace quillory {

class Widget;

// An Application that records what the menus and dialogs ask of it.
struct RecordingLink : ApplicationLink {
    void executeCommand(int command) override { commands.push_back(command); }
    void openNewPlayerDialog(bool) override { }
    void previewMusicVolume(int) override { }
    void previewSoundVolume(int) override { }
    int32_t currentStage() const override { return 0; }
    void askToLeave() override { calls.push_back("askToLeave"); }
    void pauseGame(bool paused) override { calls.push_back(paused ? "pauseGame(true)" : "pauseGame(false)"); }
    void pauseMusic() override { calls.push_back("pauseMusic"); }
    void resumeGame() override { calls.push_back("resumeGame"); }
    void requestQuit() override { calls.push_back("requestQuit"); }
    void refreshHover(Widget* container) override { refreshed.push_back(container); }

    std::vector<int> commands;
    std::vector<std::string> calls;
    std::vector<Widget*> refreshed;
};

inline std::unique_ptr<Document> loadText(const std::string& text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// What a show, hide, freeze or wake leaves of an element's update, render and events flags.
enum class Effect { None, Show, Hide, Freeze, Wake };

inline uint32_t flagsAfter(uint32_t start, Effect effect)
{
    switch (effect) {
    case Effect::None:
        return start;
    case Effect::Show:
        return FlagsVisible;
    case Effect::Hide:
        return 0;
    case Effect::Freeze:
        // Render survives only if it was already set: a fully visible start leaves FlagRender, a
        // start of 0 stays 0.
        return start & FlagRender;
    case Effect::Wake:
        return start | FlagUpdate | FlagEvents;
    }
    return start;
}

// Masks off the other flags, such as traverse. A null element reads as 0, the same as a hidden
// one.
inline uint32_t visibilityOf(const Element* element)
{
    return element ? element->flags() & FlagsVisible : 0;
}

}
