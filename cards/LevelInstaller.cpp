/*
 * Hands a level's widgets back and forth between the document that loaded them and the board on
 * screen, removing each from one container and adding it to the other. install() makes its checks
 * before its first change, then transfers the children and connects the pile, the undo box and the
 * card design. uninstall() picks its widgets by kind, so the board's other children stay. The
 * document given to uninstall() must still be alive, since it takes the widgets back.
 */
#include "cards/LevelInstaller.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/LevelLimits.h"
#include "cards/UndoBox.h"
#include "xui/Document.h"
#include "xui/Finder.h"

#include <vector>

namespace quillory {

namespace {

    // Moves `widget` to the end of its parent's children when the parent is a container,
    // so it is drawn above the cards.
    void raise(Widget* widget)
    {
        if (!widget)
            return;
        if (auto* container = kindCast<Container>(widget->parent()))
            container->moveToEnd(widget);
    }

    void moveChildren(Container& from, Container& to)
    {
        // Works on a copy of the list, because remove() takes entries out of the container's own
        // list while the loop runs.
        std::vector<Widget*> moving = from.children();
        for (Widget* child : moving) {
            // The level document is never drawn, so the areas its cards leave there need
            // no drawing; the screen's board records where they arrive.
            const bool invalidating = child->invalidationEnabled();
            child->disableInvalidation();
            from.remove(child);
            if (invalidating)
                child->enableInvalidation();
            to.add(child);
        }
    }

}

void LevelInstaller::uninstall(CardBoard& board, Document& previous)
{
    // Shake doubles are the board's own stand-ins, not part of the level.
    board.stopAllShakes();
    board.resetForLevel();
    board.clearGhosts();
    auto* home = static_cast<CardBoard*>(Finder::findFirst(&previous, CardBoard::Kind));
    // Collected first and removed afterwards, since removing a child would change the list being
    // walked.
    std::vector<Widget*> leaving;
    for (Widget* child : board.children()) {
        if (child->isKindOf(Card::Kind) || child->isKindOf(CardPile::Kind) || child->isKindOf(UndoBox::Kind))
            leaving.push_back(child);
    }
    for (Widget* child : leaving) {
        board.remove(child);
        if (home) {
            home->add(child);
        } else {
            // Without a board of its own the document still owns what came from it.
            previous.keepElement(std::unique_ptr<Element>(child));
        }
    }
}

std::string LevelInstaller::problemWith(Document& level)
{
    auto* source = static_cast<CardBoard*>(Finder::findFirst(&level, CardBoard::Kind));
    // An empty text also stands for a missing board, so install() has to look for the board itself
    // before it relies on this check.
    if (!source)
        return {};
    int count = 0;
    for (Widget* child : source->children()) {
        const auto* card = kindCast<Card>(child);
        if (!card)
            continue;
        // Counts cards only, starting at 1, so other children do not shift the number: a third
        // card of value 15 gives "card 3 has the value 15, outside 0 to 14".
        ++count;
        const int value = card->value();
        if (value < 0 || value > LevelLimits::MaximumCardValue) {
            return "card " + std::to_string(count) + " has the value " + std::to_string(value)
                + ", outside 0 to " + std::to_string(LevelLimits::MaximumCardValue);
        }
    }
    if (count > LevelLimits::MaximumBoardCards) {
        return "the board holds " + std::to_string(count) + " cards, more than the "
            + std::to_string(LevelLimits::MaximumBoardCards) + " a level may hold";
    }
    return {};
}

bool LevelInstaller::install(CardBoard& board, Document& level, CardSet* design, std::string* problem)
{
    auto* source = static_cast<CardBoard*>(Finder::findFirst(&level, CardBoard::Kind));
    if (!source) {
        if (problem)
            *problem = "holds no card board";
        return false;
    }
    if (std::string unfit = problemWith(level); !unfit.empty()) {
        if (problem)
            *problem = unfit;
        return false;
    }
    board.setSeed(source->seed());
    board.setDifficulty(source->difficulty());

    auto* pile = static_cast<CardPile*>(Finder::findFirst(&level, CardPile::Kind));
    auto* undoBox = static_cast<UndoBox*>(Finder::findFirst(&level, UndoBox::Kind));
    // Has to come before moveChildren(), which keeps the order it finds. Children lying as pile,
    // A, undo box, B become A, B, pile, undo box, so the undo box ends up above the pile.
    raise(pile);
    raise(undoBox);

    moveChildren(*source, board);
    for (Widget* child : board.children()) {
        if (auto* card = kindCast<Card>(child))
            card->setCardSet(design);
    }
    if (pile) {
        pile->setCardSet(design);
        pile->setBoard(&board);
        board.setPile(pile);
    }
    if (undoBox) {
        undoBox->setCardSet(design);
        board.setUndoBox(undoBox);
    }
    return true;
}

}
