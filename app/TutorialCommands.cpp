/*
 * Opens the help of a card level and undoes its effects afterwards. onLevelStarted picks a dialog
 * by stage; a tutorial dialog is shown with one step code, whose step shakes the cards and stops
 * the clock, and closed with a second, whose step reverses both. Events of the level area go off
 * on showing but come back only in the end step, while the buttons and the automatic hint return
 * on closing. The first board's dialog uses no steps.
 */
#include "app/TutorialCommands.h"

#include "adventure/LevelArea.h"
#include "app/Application.h"
#include "app/DialogActions.h"
#include "cards/CardBoard.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"

namespace quillory {

using namespace DialogActions;

namespace {

    constexpr int FirstBoardDialog = 14;
    constexpr int MagnetsDialog = 29;
    constexpr int JokersDialog = 30;
    constexpr int KeysAndLocksDialog = 31;

    constexpr int32_t FirstBoardStage = 0;
    constexpr int32_t KeysAndLocksStage = 4;
    constexpr int32_t MagnetsStage = 6;
    constexpr int32_t JokersStage = 10;

    // Each tutorial owns a pair of codes, one passed on showing and one on closing: at stage 4,
    // dialog 31 is shown with 23 and hidden with 24.
    constexpr int StepHighlightKeysAndLocks = 23;
    constexpr int StepEndKeysAndLocks = 24;
    constexpr int StepHighlightMagnets = 25;
    constexpr int StepEndMagnets = 26;
    constexpr int StepHighlightJokers = 27;
    constexpr int StepEndJokers = 28;

    // A document without the dialog leaves the level to play on as if none were due, rather
    // than locking the buttons with nothing to close.
    bool hasDialog(Application& app, int number)
    {
        Dialog* found = dialog(app, number);
        return found && found->content();
    }

    void showTutorial(Application& app, int number, int step)
    {
        if (!hasDialog(app, number))
            return;
        const EnvironmentElements& e = app.elements();
        // Keeps events from the level area behind the dialog; endHighlight sets the flag again, so
        // the end step has to follow.
        if (e.levelArea)
            e.levelArea->clearFlags(FlagEvents);
        Dialog* tutorial = dialog(app, number);
        showWithStep(app, tutorial, 0, step);
        // The board behind keeps moving: the cards the tutorial names shake on it.
        if (Widget* covered = tutorial ? tutorial->underlying() : nullptr)
            covered->setFlags(FlagUpdate, true);
        setCardGameButtons(app, ButtonDisabled);
        app.autoHint().disarm();
    }

    // The level area and the clock are left alone here; the step handed over with the hiding
    // restores them through endHighlight.
    void closeTutorial(Application& app, int number, int step)
    {
        hideWithStep(app, dialog(app, number), 0, step);
        app.autoHint().arm();
        setCardGameButtons(app, ButtonNormal);
    }

    // The tutorial's cards shake and the clock stands still while the player reads.
    void highlight(Application& app, std::initializer_list<CardCategory> categories)
    {
        const EnvironmentElements& e = app.elements();
        if (e.cardBoard) {
            for (CardCategory category : categories)
                e.cardBoard->highlightCategory(category);
        }
        if (e.clock)
            e.clock->clearFlags(FlagUpdate);
    }

    // Takes the same categories as the matching highlight call, since a category left out would
    // not be stopped. The flags are set without looking at their earlier state.
    void endHighlight(Application& app, std::initializer_list<CardCategory> categories)
    {
        const EnvironmentElements& e = app.elements();
        if (e.cardBoard) {
            for (CardCategory category : categories)
                e.cardBoard->stopHighlight(category);
        }
        if (e.levelArea)
            e.levelArea->setFlags(FlagEvents, true);
        if (e.clock)
            e.clock->setFlags(FlagUpdate, true);
    }

}

void TutorialCommands::onLevelStarted(Application& app)
{
    const int32_t stage = app.stage();
    // With the dialog missing, the first-visit flag stays set and nothing opens, as stage 0
    // matches none of the tutorials below.
    if (stage == FirstBoardStage && app.firstVisitFlags().cardBoard && hasDialog(app, FirstBoardDialog)) {
        // The first visit is used up when the help opens, not when it is closed, and saved at
        // once.
        app.clearCardBoardFirstVisit();
        app.saveProfile();
        app.autoHint().disarm();
        setCardGameButtons(app, ButtonDisabled);
        show(app, dialog(app, FirstBoardDialog));
        return;
    }
    if (stage == JokersStage)
        showTutorial(app, JokersDialog, StepHighlightJokers);
    else if (stage == MagnetsStage)
        showTutorial(app, MagnetsDialog, StepHighlightMagnets);
    else if (stage == KeysAndLocksStage)
        showTutorial(app, KeysAndLocksDialog, StepHighlightKeysAndLocks);
}

void TutorialCommands::closeKeysAndLocks(Application& app) { closeTutorial(app, KeysAndLocksDialog, StepEndKeysAndLocks); }
void TutorialCommands::closeMagnets(Application& app) { closeTutorial(app, MagnetsDialog, StepEndMagnets); }
void TutorialCommands::closeJokers(Application& app) { closeTutorial(app, JokersDialog, StepEndJokers); }

// No step is needed, because onLevelStarted changed neither the level area's events nor the clock
// for this dialog.
void TutorialCommands::closeFirstBoard(Application& app)
{
    hide(app, dialog(app, FirstBoardDialog));
    app.autoHint().arm();
    setCardGameButtons(app, ButtonNormal);
}

void TutorialCommands::highlightKeysAndLocks(Application& app) { highlight(app, { CardCategory::Key, CardCategory::Lock }); }
void TutorialCommands::endKeysAndLocks(Application& app) { endHighlight(app, { CardCategory::Key, CardCategory::Lock }); }
void TutorialCommands::highlightMagnets(Application& app) { highlight(app, { CardCategory::Magnet }); }
void TutorialCommands::endMagnets(Application& app) { endHighlight(app, { CardCategory::Magnet }); }
void TutorialCommands::highlightJokers(Application& app) { highlight(app, { CardCategory::Joker }); }
void TutorialCommands::endJokers(Application& app) { endHighlight(app, { CardCategory::Joker }); }

}
