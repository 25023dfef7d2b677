/*
 * Judges what pressing one card while another is selected amounts to, and carries the resulting
 * match out. The judging changes nothing; performing does not check the kind again, so it has to
 * be handed one that was judged for the same two cards. A match is recorded in the undo box first,
 * then scored from that history, and only then is the pair removed from the pile. Points can reach
 * the score display in three steps: a bonus while scoring, the match's own points, and an award
 * for clearing the layout.
 */
#include "cards/BoardMatch.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/MatchPoints.h"
#include "cards/UndoBox.h"
#include "xui/Score.h"

#include <algorithm>
#include <vector>

namespace quillory {

namespace {

    constexpr int ClearancePoints = 10000;

}

MatchKind BoardMatch::kindOf(const CardBoard& board, const Card* selected, const Card& pressed)
{
    if (!selected || selected == &pressed)
        return MatchKind::None;
    bool pressedPlaying = !pressed.isSpecial();
    if (!selected->isSpecial() && pressedPlaying)
        return selected->value() == pressed.value() ? MatchKind::Pair : MatchKind::None;
    // Order counts: the key must be selected and the lock pressed, as the reverse falls through to
    // None. Without an undo box no lock opens.
    if (selected->category() == CardCategory::Key && pressed.category() == CardCategory::Lock)
        return board.m_undoBox && board.m_undoBox->canUnlock(*selected, pressed) ? MatchKind::KeyAndLock
                                                                                 : MatchKind::None;
    if (pressedPlaying && selected->category() == CardCategory::Joker)
        return MatchKind::Joker;
    // A magnet needs the pressed card to be a direct child of the board; a joker has no such
    // limit.
    if (pressedPlaying && selected->category() == CardCategory::Magnet && pressed.parent() == &board)
        return MatchKind::Magnet;
    return MatchKind::None;
}

void BoardMatch::perform(CardBoard& board, MatchKind kind, Card& selected, Card& pressed, int32_t x, int32_t y)
{
    if (kind == MatchKind::KeyAndLock) {
        board.m_effectsRunning = true;
        board.findSiblings();
        board.m_keyFlight.start(selected, pressed, board.x(), board.y());
    } else {
        if (kind == MatchKind::Magnet)
            board.m_effectsRunning = true;
        board.play(BoardSound::Match);
        selected.setState(CardState::Normal);
        pressed.setState(CardState::Normal);
        if (board.m_hoverCard)
            board.m_hoverCard->setState(CardState::Normal);
    }

    // Values and count are taken while both cards are still in place, so a pair of sevens with two
    // more sevens left counts 4.
    std::vector<Card*> before = board.allCards();
    const int pressedValue = pressed.value();
    const int selectedValue = selected.value();
    const int cardsOfPressedValue = static_cast<int>(std::count_if(before.begin(), before.end(),
        [&](const Card* card) { return card->value() == pressedValue; }));
    CardPile* pile = board.m_pile;
    Score* scoreDisplay = board.m_score;
    board.m_undoBox->recordMatch(&board, &selected, &pressed);
    // Read before any points are added, so the pushed score excludes this match's bonus and
    // clearance award too.
    int currentScore = scoreDisplay ? scoreDisplay->score() : 0;
    board.m_undoBox->pushScore(currentScore);

    const int points = score(board, kind, selectedValue, pressedValue, cardsOfPressedValue, x, y);
    if (pile)
        pile->removePair(&selected, &pressed);
    if (scoreDisplay)
        scoreDisplay->addToScore(points);
    board.recount();

    board.m_selectedCard = nullptr;
    board.m_hoverCard = nullptr;
    if (kind != MatchKind::KeyAndLock)
        board.m_refreshNeeded = true;

    // Special cards left over do not prevent a clearance, and an empty list counts as cleared.
    std::vector<Card*> after = board.allCards();
    // A magnet's pulled card only passes through the box on its way to the magnet's place,
    // so the layout is never cleared by a magnet.
    const bool cleared = kind != MatchKind::Magnet
        && std::all_of(after.begin(), after.end(), [](const Card* card) { return card->isSpecial(); });
    if (pile && cleared) {
        board.showEndMessages();
        if (scoreDisplay)
            scoreDisplay->addToScore(ClearancePoints);
        board.play(BoardSound::Bonus);
    }
    board.m_settleTimer = 0.1f;
}

int BoardMatch::score(CardBoard& board, MatchKind kind, int selectedValue, int pressedValue, int cardsOfPressedValue,
    int32_t x, int32_t y)
{
    // The match just recorded is the history's newest two entries; the two before them are
    // the match before it.
    UndoBox& box = *board.m_undoBox;
    const size_t entries = box.historySize();
    MatchFacts facts;
    facts.kind = kind;
    facts.selectedValue = selectedValue;
    facts.pressedValue = pressedValue;
    facts.cardsOfPressedValue = cardsOfPressedValue;
    // With 4 entries, 0 and 1 are the previous match and 2 and 3 this one. With only 2, the
    // unsigned subtractions below would wrap round.
    facts.afterAnotherMatch = entries > 3;
    if (facts.afterAnotherMatch) {
        facts.previousSelectedValue = box.historyValue(entries - 4);
        facts.previousPressedValue = box.historyValue(entries - 3);
    }
    const MatchPoints earned = matchPoints(facts);
    if (!earned.label.empty())
        board.showScoreLabel(x, y, earned.label);
    // The bonus goes straight to the display and is not part of the returned points, which the
    // caller adds separately.
    if (earned.bonus) {
        board.showBonusLabel(x + 80, y + 80, earned.bonusLabel);
        board.stopSpecialSounds();
        board.play(BoardSound::Bonus);
        if (board.m_score)
            board.m_score->addToScore(earned.bonusPoints);
    }
    return earned.points;
}

}
