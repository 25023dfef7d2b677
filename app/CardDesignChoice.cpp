/*
 * Carries a dialog's radio choice through to the cards on screen. The checks all come before the
 * first change, so a false return leaves the application, profile and board as they were. After
 * them, missing parts are skipped one by one and the result is still true.
 */
#include "app/CardDesignChoice.h"

#include "adventure/Environments.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/UndoBox.h"
#include "player/PlayerProfile.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/RadioButton.h"

namespace quillory {

bool takeChosenCardDesign(Application& app, Dialog* dialog)
{
    Widget* content = dialog ? dialog->content() : nullptr;
    // The cast relies on the search matching RadioButton::Kind.
    auto* choice = content ? static_cast<RadioButton*>(Finder::findFirst(content, RadioButton::Kind)) : nullptr;
    if (!choice)
        return false;
    const int design = choice->selectedIndex();
    // No choice made, or the design the cards already wear.
    if (design < 0 || design == app.cardSetNumber())
        return false;
    // A choice the document has no design for would leave the cards without pictures.
    if (!app.environment() || !Finder::findNth<CardSet>(app.environment(), design))
        return false;
    // Stored before chosenCardSet() is called, since that takes no argument and goes by the stored
    // number.
    app.setCardSetNumber(design);
    if (PlayerProfile* profile = app.players().profile())
        profile->setCardSet(design);
    CardSet* set = app.chosenCardSet();
    if (CardBoard* board = app.elements().cardBoard) {
        for (Widget* child : board->children()) {
            if (auto* card = kindCast<Card>(child))
                card->setCardSet(set);
        }
        if (CardPile* pile = board->pile())
            pile->setCardSet(set);
        if (UndoBox* box = board->undoBox())
            box->setCardSet(set);
        board->invalidateSelf();
    }
    // Outside the board's block, so the look is selected again even without a board; the chapter
    // itself stays the same.
    if (Environments* environments = app.elements().environments)
        environments->select(chapterOf(app.stage()));
    return true;
}

}
