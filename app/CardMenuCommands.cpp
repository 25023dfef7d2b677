/*
 * Runs the card game's menu and message dialogs as short chains of hide and show. A handler that
 * leads to another dialog hides the current one with a step code, and the function for that step
 * shows the next: askToLeaveBoard sets step 8, showLeaveQuestion opens the question, and
 * stayOnBoard goes back through step 9 to showMenu. openMenu disarms the auto hint and pauses the
 * board, and resumeBoard undoes both, so the two belong together. The functions keep no state of
 * their own; dialogs, board and step code are reached through the Application.
 */
#include "app/CardMenuCommands.h"

#include "app/Application.h"
#include "app/CardDesignChoice.h"
#include "app/DialogActions.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoButton.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/RadioButton.h"

namespace quillory {

using namespace DialogActions;

namespace {

    // These numbers index the dialogs array of the environment elements; dialog() yields null for
    // one outside its range.
    constexpr int LeaveBoardDialog = 0;
    constexpr int FirstCardPage = 5;
    constexpr int NoMoreMatchesDialog = 16;
    constexpr int SingleCardDialog = 17;
    constexpr int UseSpecialCardDialog = 18;
    constexpr int CardDesignDialog = 21;
    constexpr int CardOptionsDialog = 27;
    constexpr int CardMenu = 33;
    constexpr int CardMenuFrame = 1;

    // Codes 8 to 13 must match the numbers listed beside the step functions in the header, such as
    // 10 for showCardDesign. Step 12, showOptions, has no constant because no function here starts
    // it.
    constexpr int StepShowLeaveQuestion = 8;
    constexpr int StepShowMenu = 9;
    constexpr int StepShowCardDesign = 10;
    constexpr int StepDarkenToMainMenu = 11;
    constexpr int StepShowHelp = 13;
    constexpr int StepMainMenu = 18;
    // Leaving the board darkens the screen from half way, where the question left it.
    constexpr float LeaveDarkeningStart = 0.5f;

    // What the player chose in a message dialog's radio button: 0 undo, 1 shuffle, 2 restart.
    enum class LevelChoice { Undo, Shuffle, Restart };

    int choiceOf(Application& app, int number)
    {
        Dialog* shown = dialog(app, number);
        Widget* content = shown ? shown->content() : nullptr;
        auto* choice = content ? static_cast<RadioButton*>(Finder::findFirst(content, RadioButton::Kind)) : nullptr;
        // Without a dialog, content or radio button the answer is 0, which both callers take as
        // undo.
        return choice ? choice->selectedIndex() : 0;
    }

    void carryOut(Application& app, LevelChoice choice)
    {
        // Undo and shuffle run the onClick of the board's own buttons, as a press would; restart
        // calls the Application directly.
        switch (choice) {
        case LevelChoice::Undo:
            click(app.elements().undoButton);
            break;
        case LevelChoice::Shuffle:
            click(app.elements().shuffleButton);
            break;
        case LevelChoice::Restart:
            app.restartLevel();
            break;
        }
    }

}

void CardMenuCommands::carryOutNoMoreMatches(Application& app)
{
    // Read before the dialog is hidden, so that hiding cannot affect the answer. Index 1 gives
    // shuffle; 2, like any value other than 0 and 1, gives restart.
    const int value = choiceOf(app, NoMoreMatchesDialog);
    hide(app, dialog(app, NoMoreMatchesDialog));
    const LevelChoice choice = value == 0 ? LevelChoice::Undo : value == 1 ? LevelChoice::Shuffle : LevelChoice::Restart;
    carryOut(app, choice);
}

void CardMenuCommands::carryOutSingleCard(Application& app)
{
    // A single card left cannot be shuffled into a pair: every choice but undo restarts.
    const int value = choiceOf(app, SingleCardDialog);
    hide(app, dialog(app, SingleCardDialog));
    carryOut(app, value == 0 ? LevelChoice::Undo : LevelChoice::Restart);
}

void CardMenuCommands::openCardDesign(Application& app)
{
    hideWithStep(app, dialog(app, CardMenu), OverlayFixedHalf, StepShowCardDesign);
}

void CardMenuCommands::takeCardDesign(Application& app)
{
    // The design is taken before the dialog is hidden. closeCardDesign makes the same return to
    // the menu without this call, which leaves the choice unused.
    takeChosenCardDesign(app, dialog(app, CardDesignDialog));
    hideWithStep(app, dialog(app, CardDesignDialog), OverlayFixedHalf, StepShowMenu);
}

void CardMenuCommands::closeCardDesign(Application& app)
{
    hideWithStep(app, dialog(app, CardDesignDialog), OverlayFixedHalf, StepShowMenu);
}

void CardMenuCommands::askToLeaveBoard(Application& app)
{
    hideWithStep(app, dialog(app, CardMenu), OverlayFixedHalf, StepShowLeaveQuestion);
}

void CardMenuCommands::openMenu(Application& app)
{
    app.autoHint().disarm();
    pauseCardBoard(app);
    show(app, dialog(app, CardMenu), OverlayGrowingHalf);
}

void CardMenuCommands::openHelp(Application& app)
{
    hideWithStep(app, dialog(app, CardMenu), OverlayFixedHalf, StepShowHelp);
}

void CardMenuCommands::closeMenu(Application& app)
{
    // Board and auto hint are left as they are; restoring them is resumeBoard's part.
    hide(app, dialog(app, CardMenu), OverlayFixedHalf);
}

void CardMenuCommands::stayOnBoard(Application& app)
{
    hideWithStep(app, dialog(app, LeaveBoardDialog), OverlayFixedHalf, StepShowMenu);
}

void CardMenuCommands::leaveBoard(Application& app)
{
    hideWithStep(app, dialog(app, LeaveBoardDialog), OverlaySnapshotHalf, StepDarkenToMainMenu);
}

void CardMenuCommands::resumeBoard(Application& app)
{
    app.autoHint().arm();
    resumeCardBoard(app);
    hide(app, dialog(app, CardMenu));
    // The pointer may already rest on a bar button, so the hover state is worked out afresh rather
    // than left until it moves.
    app.refreshHover(app.elements().levelButtonBar);
}

void CardMenuCommands::closeUseSpecialCard(Application& app)
{
    hide(app, dialog(app, UseSpecialCardDialog));
    app.autoHint().arm();
}

void CardMenuCommands::closeNoMoreMatches(Application& app)
{
    hide(app, dialog(app, NoMoreMatchesDialog));
    app.autoHint().arm();
}

void CardMenuCommands::closeSingleCard(Application& app)
{
    hide(app, dialog(app, SingleCardDialog));
    app.autoHint().arm();
}

void CardMenuCommands::showLeaveQuestion(Application& app)
{
    // The widget beneath the menu loses its update and event flags before the question goes up, so
    // that it stays inactive behind it.
    underlyingOff(app, CardMenu);
    show(app, dialog(app, LeaveBoardDialog), OverlayFixedHalf);
}

void CardMenuCommands::showMenu(Application& app)
{
    show(app, dialog(app, CardMenu), OverlayFixedHalf);
}

void CardMenuCommands::showCardDesign(Application& app)
{
    underlyingOff(app, CardMenu);
    show(app, dialog(app, CardDesignDialog), OverlayFixedHalf);
}

void CardMenuCommands::darkenToMainMenu(Application& app)
{
    // Set before the fade starts, because the fade's callback, continueSequence, depends on the
    // step code.
    app.setStepCode(StepMainMenu);
    app.fadeScreen(LeaveDarkeningStart, 1.0f, &Application::continueSequence, &app);
    app.stopMusic();
}

void CardMenuCommands::showOptions(Application& app)
{
    underlyingOff(app, CardMenu);
    show(app, dialog(app, CardOptionsDialog), OverlayFixedHalf);
}

void CardMenuCommands::showHelp(Application& app)
{
    underlyingOff(app, CardMenu);
    frameOn(app, CardMenuFrame);
    show(app, dialog(app, FirstCardPage));
}

}
