#include "MenuPreview.h"

#include "adventure/EnterButton.h"
#include "adventure/LabelRollover.h"
#include "adventure/LeaveDialog.h"
#include "app/EnvironmentElements.h"
#include "xui/CheckBox.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/ImageFader.h"
#include "xui/Label.h"
#include "xui/ListBox.h"
#include "xui/RadioButton.h"
#include "xui/Slider.h"
#include "xui/UpdateTraversal.h"

#include <cstdlib>

namespace quillory {

namespace {

    // The darkening of a dialog shown over a screen, at alpha 127 as the game draws it.
    constexpr int DarkeningAlpha = 127;
    // How long the pointer rests on the main menu's play button, in frames of the game.
    constexpr int PointerRestFrames = 40;
    constexpr float FrameSeconds = 0.033f;

    bool isWithin(const Element* element, const Element* ancestor)
    {
        for (const Element* at = element; at; at = at->parent())
            if (at == ancestor)
                return true;
        return false;
    }

    // The frame a page is laid on: #0 for the main menu's pages, #1 for the card game's and
    // #3 for the eye spy scene's; -1 for the dialogs shown over a darkened screen.
    int frameOfDialog(int n)
    {
        if (n == 2 || (n >= 9 && n <= 13))
            return 0;
        if ((n >= 5 && n <= 8) || n == 34 || n == 35)
            return 1;
        if (n >= 22 && n <= 25)
            return 3;
        return -1;
    }

    void fillSamples(Widget* content)
    {
        if (!content)
            return;
        for (Element* element : Finder::findAll(content, ListBox::Kind)) {
            auto* list = static_cast<ListBox*>(element);
            list->addItem("Click to Create a New Player", 0);
            list->addItem("Ada", 1);
            list->addItem("Tom", 2);
            list->select(1);
        }
        for (Element* element : Finder::findAll(content, EditBox::Kind))
            static_cast<EditBox*>(element)->setText("Ada");
        const std::vector<Element*> boxes = Finder::findAll(content, CheckBox::Kind);
        for (size_t i = 0; i < boxes.size(); ++i)
            if (!boxes[i]->parent() || !boxes[i]->parent()->isKindOf(RadioButton::Kind))
                static_cast<CheckBox*>(boxes[i])->setState(i == 1 ? 1 : 0);
        for (Element* element : Finder::findAll(content, RadioButton::Kind))
            static_cast<RadioButton*>(element)->select(0);
        int volume = 80;
        for (Element* element : Finder::findAll(content, Slider::Kind)) {
            static_cast<Slider*>(element)->setValue(volume);
            volume -= 25;
        }
        // The player's name where a dialog names it (item 15 of the confirmations).
        if (auto* items = kindCast<Container>(content)) {
            if (auto* nameLabel = kindCast<Label>(items->childAt(15)))
                nameLabel->setCaption("\"Ada\"");
        }
    }

}

bool isMenuScreen(const std::string& screen)
{
    return screen == "main-menu" || screen == "dialog";
}

bool prepareMenuScreen(Document& document, const std::string& screen, int argc, char** argv, Container* layout)
{
    // The main menu is the screen that holds the player rollover.
    Element* rollover = Finder::findFirst(&document, LabelRollover::Kind);
    Element* mainMenu = rollover ? rollover->parent() : nullptr;
    // Entering the main menu puts out every glow.
    if (mainMenu)
        for (Element* fader : Finder::findAll(mainMenu, ImageFader::Kind))
            static_cast<ImageFader*>(fader)->reset();
    if (screen == "main-menu") {
        if (!mainMenu)
            return false;
        mainMenu->setFlags(FlagsVisible, true);
        // The pointer rests on the play button: its fader lights the glow and the caption,
        // while the clouds drift on and the sky's light begins to come up.
        Element* firstButton = Finder::findFirst(mainMenu, EnterButton::Kind);
        for (int frame = 0; frame < PointerRestFrames; ++frame) {
            if (const auto* button = kindCast<Widget>(firstButton)) {
                const Rect at = button->rect();
                InputEvent motion;
                motion.kind = InputPointerMotion;
                motion.x = static_cast<uint16_t>(at.x + at.w / 2);
                motion.y = static_cast<uint16_t>(at.y + at.h / 2);
                for (Element* fader : Finder::findAll(mainMenu, ImageFader::Kind))
                    static_cast<ImageFader*>(fader)->handleEvent(motion);
            }
            UpdateTraversal(FrameSeconds).run(&document);
        }
        return true;
    }

    const int number = argc > 4 ? std::atoi(argv[4]) : -1;
    const std::vector<Element*> dialogs = Finder::findAll(&document, LeaveDialog::Kind);
    if (number < 0 || static_cast<size_t>(number) >= dialogs.size())
        return false;
    EnvironmentElements elements;
    elements.find(document);
    centreDialogContents(elements);
    auto* dialog = static_cast<LeaveDialog*>(dialogs[static_cast<size_t>(number)]);

    // The screen behind: the card screen, the main menu, or the dialog whose content is covered.
    Widget* covered = dialog->underlying();
    if (covered && layout && isWithin(covered, layout->parent())) {
        layout->parent()->setFlags(FlagsVisible, true);
        layout->setFlags(FlagsVisible, true);
    } else if (mainMenu) {
        mainMenu->setFlags(FlagsVisible, true);
        for (Element* other : dialogs) {
            auto* below = static_cast<LeaveDialog*>(other);
            if (covered && below != dialog && below->content() == covered) {
                fillSamples(covered);
                covered->setFlags(FlagsVisible, true);
            }
        }
    }
    const int frame = frameOfDialog(number);
    if (frame >= 0) {
        if (Frame* page = elements.frames[size_t(frame)])
            page->setFlags(FlagsVisible, true);
    } else if (number < 29 || number > 31) {
        // The tutorials leave the cards they point at in full light.
        if (Frame* darkening = elements.frames[2]) {
            darkening->setColour(0, 0, 0);
            darkening->setAlpha(DarkeningAlpha);
            darkening->setFlags(FlagsVisible, true);
        }
    }
    dialog->onShow(0);
    // A panel inside a screen (the card-game menu) is shown by its button first.
    Widget* content = dialog->content();
    for (Element* at = content ? content->parent() : nullptr; at && at != &document; at = at->parent())
        at->setFlags(FlagsVisible, true);
    fillSamples(content);
    return dialog->content() != nullptr;
}

}
