/*
 * Plays one card level from the map to its result. Entering fetches the board of the running
 * program and drops the previous line; solving then reads the dealt cards and stores both the
 * moves and the card list that the moves index into. Playing steps a shared cursor along that
 * line, so it can be done in parts, and finishing plays the rest and reads the score and time off
 * the closing dialog. The order is enter, solve, play, finish. Each press is checked against the
 * board's own state, and a mismatch ends the route through the session's failure.
 */
#include "CardLevelPlayer.h"

#include "LevelModel.h"
#include "ScreenReader.h"
#include "adventure/DoneButton.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "xui/Finder.h"
#include "xui/Label.h"

#include <climits>
#include <cstdio>

namespace quillory::routebot {

namespace {

// Frames a move may take until the board has settled again.
constexpr int MoveFrameBudget = 400;
// Frames from the last move to the level completed dialog.
constexpr int CompletedFrameBudget = 900;
// A press must land this far inside the card on every side of the point.
constexpr int PressMargin = 3;

// The first-visit dialog of the first board and the tutorials, each with the command of
// its button.
struct OpeningDialog {
    int dialog;
    int command;
};
constexpr OpeningDialog OpeningDialogs[] = { { 14, 233 }, { 31, 230 }, { 29, 231 }, { 30, 232 } };

// Dialogs the board may bring up during a line, and the command that closes each.
constexpr OpeningDialog MessageDialogs[] = { { 18, 235 }, { 32, 229 } };

// "TIME: hh:mm:ss" as whole seconds; -1 when the text is not of that form.
int secondsOfTimeLine(const std::string& text)
{
    // The text must begin with the literal prefix and yield three numbers: "TIME: 00:03:25" gives
    // 0 * 3600 + 3 * 60 + 25 = 205. Fewer than three converted fields give -1, which no ordinary
    // time line can produce.
    int h = 0, m = 0, s = 0;
    if (std::sscanf(text.c_str(), "TIME: %d:%d:%d", &h, &m, &s) != 3)
        return -1;
    return h * 3600 + m * 60 + s;
}

// "SCORE: 12,345" as a number; -1 when the text is not of that form.
long numberAfter(const std::string& text, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. A prefix with nothing after it is refused too.
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size())
        return -1;
    long value = 0;
    for (size_t i = prefix.size(); i < text.size(); ++i) {
        // Commas are skipped as thousands separators, so "12,345" builds up as 1, 12, 123, 1234,
        // 12345.
        if (text[i] == ',')
            continue;
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}

CardLevelPlayer::CardLevelPlayer(BotSession& session)
    : m_session(session)
{
}

void CardLevelPlayer::enterFromMap(int dialog)
{
    m_session.pressMapPlay(CardGame);
    waitUntilPlayable(dialog);
}

void CardLevelPlayer::waitUntilPlayable(int dialog)
{
    Application& app = m_session.app();
    // The board belongs to the program now running, so this has to run again after a restart
    // before any other method uses the pointer.
    m_board = app.elements().cardBoard;
    LevelArea* area = app.elements().levelArea;
    if (!m_board || !area)
        m_session.fail("the card screen has no board or no level area");
    const OpeningDialog* open = nullptr;
    m_session.waitFor([&] {
        // Nothing is decided during a fade or the opening, since a dialog may still be on its way.
        if (app.transition().running() || area->isOpening())
            return false;
        for (const OpeningDialog& d : OpeningDialogs) {
            if (screen::dialogOpen(app, d.dialog))
                open = &d;
        }
        // The board is handed over in one of two ways: a known dialog stands open, or the
        // automatic hint is armed with no dialog. `open` stays null in the second case.
        return open != nullptr || app.autoHint().armed();
    }, "the opening did not hand the board over", 1500);
    // The check works in both directions. Expecting 31 and seeing none fails, and so does
    // expecting NoDialog and seeing 14, because a dialog that comes up unasked is as wrong as one
    // that stays away.
    const int shown = open ? open->dialog : NoDialog;
    if (shown != dialog)
        m_session.fail(shown == NoDialog ? "dialog #" + std::to_string(dialog) + " did not come up after the opening"
                                         : "dialog #" + std::to_string(shown) + " came up after the opening, not "
                + (dialog == NoDialog ? std::string("none") : "#" + std::to_string(dialog)));
    if (open) {
        const std::string step = "answering dialog #" + std::to_string(open->dialog);
        // The dialog being gone is not enough: the fade must have ended and the hint must be
        // armed, the same sign that marks a board without a dialog as handed over.
        m_session.pressCommand(open->command, [&] {
            return !screen::dialogOpen(app, open->dialog) && !app.transition().running() && app.autoHint().armed();
        }, step);
    }
    waitForBoardToSettle("the board after its opening");
    // The line and the card pointers of an earlier level mean nothing on this board. Until solve()
    // runs the line is empty and playMoves() does nothing.
    m_solution = {};
    m_cards.clear();
    m_next = 0;
}

void CardLevelPlayer::solve()
{
    LevelModel model;
    std::string problem;
    if (!LevelModel::fromBoard(*m_board, model, problem))
        m_session.fail("the level checker cannot read the dealt board: " + problem);
    // The sweep of board and pile earns the end messages and the bonus; a line that only
    // clears the board ends the level as well.
    m_solution = LevelSolver(model, 400'000, LevelSolver::Goal::ClearBoardAndPile).solve();
    // The second search runs only when the first found no line that clears both board and pile,
    // and it replaces that result entirely.
    if (!m_solution.cleared)
        m_solution = LevelSolver(model, 4'000'000, LevelSolver::Goal::ClearBoard).solve();
    if (!m_solution.cleared || m_solution.moves.empty())
        m_session.fail("the solver found no clearing line on the dealt board");
    // Moves name their cards by index into this list, so it must run parallel to the cards of the
    // solver's model. The size comparison stops the route before an index could be applied to a
    // list of another length.
    m_cards = m_board->allCards();
    if (m_cards.size() != model.cards.size())
        m_session.fail("the board's card list and the solver's model differ in size");
}

void CardLevelPlayer::playMoves(size_t end)
{
    // The cursor outlives the call: playMoves(3) plays indices 0 to 2, and playMoves(5) after it
    // plays 3 and 4. An `end` beyond the line stops at its last move.
    for (; m_next < end && m_next < m_solution.moves.size(); ++m_next) {
        playMove(m_next);
        // The wait is left out after the last move of the whole line, not of this call, because
        // the level then ends and readAndCloseCompleted() waits for its dialog instead.
        if (m_next + 1 < m_solution.moves.size())
            waitForBoardToSettle("move " + std::to_string(m_next + 1) + " (" + m_solution.line[m_next] + ")");
    }
}

CardLevelResult CardLevelPlayer::finish()
{
    playMoves(m_solution.moves.size());
    return readAndCloseCompleted();
}

void CardLevelPlayer::playMove(size_t index)
{
    using Kind = LevelSolver::SolutionMove::Kind;
    const LevelSolver::SolutionMove& move = m_solution.moves[index];
    const std::string step = "move " + std::to_string(index + 1) + " of " + std::to_string(m_solution.moves.size())
        + " (" + m_solution.line[index] + ")";
    answerMessages();
    // Stock moves are handled before the index check below, as they press the pile and use neither
    // card index.
    if (move.kind == Kind::DealStock || move.kind == Kind::RecycleStock) {
        pressStock(move.kind == Kind::RecycleStock, step);
        return;
    }
    // Negative indices are ruled out first, since the casts to size_t would turn them into huge
    // values.
    if (move.first < 0 || move.second < 0 || size_t(move.first) >= m_cards.size() || size_t(move.second) >= m_cards.size())
        m_session.fail(step + ": the move names a card the board does not have");
    Card& first = *m_cards[size_t(move.first)];
    Card& second = *m_cards[size_t(move.second)];
    pressCard(first, false, step + ", its first card");
    // The click has already run up to three frames. If the selection is not there yet it gets 30
    // more, because pressing the second card without it would not make a pair.
    if (m_board->selectedCard() != &first) {
        m_session.waitFor([&] { return m_board->selectedCard() == &first; }, step + ": the first card was pressed but not selected", 30);
    }
    // A lock opens to its key and a magnet pulls a covered card: both are pressed where they
    // show, covered or not.
    const bool anywhere = move.kind == Kind::KeyAndLock || move.kind == Kind::Magnet;
    pressCard(second, anywhere, step + ", its second card");
    // A pair that was taken leaves no card selected, so a remaining selection means the second
    // press was refused or landed elsewhere.
    if (m_board->selectedCard())
        m_session.fail(step + ": the board did not take the pair");
}

void CardLevelPlayer::pressCard(Card& card, bool anywhere, const std::string& step)
{
    const Rect board = screen::worldRect(*m_board);
    const Rect local = m_board->getBounds(Space::Local);
    // The board reads positions in its parent's pixels.
    const int offsetX = board.x - local.x;
    const int offsetY = board.y - local.y;
    const Rect r = screen::worldRect(card);
    const int cx = r.x + r.w / 2;
    const int cy = r.y + r.h / 2;
    // Probes the point and four neighbours 3 pixels away; all five must hit this very card. A
    // point right beside an overlapping card is thus rejected.
    auto reaches = [&](int px, int py) {
        for (auto [dx, dy] : { std::pair { 0, 0 }, { PressMargin, 0 }, { -PressMargin, 0 }, { 0, PressMargin }, { 0, -PressMargin } }) {
            if (m_board->cardAt(px + dx - offsetX, py + dy - offsetY) != &card)
                return false;
        }
        return true;
    };
    // A message that came up takes the presses until it is answered.
    m_session.waitForQuiet(step);
    answerMessages();
    int x = cx, y = cy;
    if (!reaches(cx, cy)) {
        if (!anywhere)
            m_session.fail(step + ": the card's middle is covered");
        // Searches the card's rectangle on every second pixel for the reachable point nearest the
        // middle, by squared distance: 3 across and 4 down count as 25. Comparing the distance
        // first spares the five probes for points that could not win.
        long best = LONG_MAX;
        for (int py = r.y; py < r.y + r.h; py += 2) {
            for (int px = r.x; px < r.x + r.w; px += 2) {
                const long distance = long(px - cx) * (px - cx) + long(py - cy) * (py - cy);
                if (distance < best && reaches(px, py)) {
                    best = distance;
                    x = px;
                    y = py;
                }
            }
        }
        if (best == LONG_MAX)
            m_session.fail(step + ": no part of the card shows under the pointer");
    }
    m_session.run().click(x, y);
}

void CardLevelPlayer::pressStock(bool recycle, const std::string& step)
{
    CardPile* pile = m_board->pile();
    if (!pile)
        m_session.fail(step + ": the level has no stock");
    m_session.waitForQuiet(step);
    answerMessages();
    const auto& stock = pile->stack(0).children();
    // Recycling needs an empty stock and dealing needs a filled one, so the two flags must agree.
    // A disagreement means the board has drifted from the solver's line.
    if (recycle != stock.empty())
        m_session.fail(step + (recycle ? ": the stock still holds cards" : ": the stock is empty"));
    const size_t before = stock.size();
    int x = 0, y = 0;
    // An empty stock has no card to aim at, so the press goes to the middle of its plate, moved
    // from the pile's coordinates to the canvas. Otherwise the last card of the stack is pressed.
    if (recycle) {
        const Rect at = screen::worldRect(*pile);
        const Rect plate = pile->plateRect(0).translated(at.x, at.y);
        x = plate.x + plate.w / 2;
        y = plate.y + plate.h / 2;
    } else {
        screen::centreOf(*stock.back(), x, y);
    }
    m_session.run().click(x, y);
    const size_t after = pile->stack(0).children().size();
    // A deal must shrink the stock, so 24 cards before and 24 after fails; a recycle must leave at
    // least one card in it.
    if (recycle ? after == 0 : after >= before)
        m_session.fail(step + (recycle ? ": the press on the empty stock recycled nothing" : ": the press on the stock dealt nothing"));
}

bool CardLevelPlayer::settled() const
{
    // An undo box or pile that the level lacks counts as at rest. Every other source of movement
    // must be still as well, because a press during an animation could meet a board about to
    // change.
    if (const UndoBox* box = m_board->undoBox(); box && !box->isIdle())
        return false;
    if (const CardPile* pile = m_board->pile(); pile && pile->isDealing())
        return false;
    if (m_board->effectsRunning() || m_board->keyAnimationActive() || m_board->refreshNeeded())
        return false;
    for (const Card* card : m_board->allCards()) {
        if (card->isFlipping())
            return false;
    }
    return !m_session.app().transition().running();
}

void CardLevelPlayer::waitForBoardToSettle(const std::string& step)
{
    Application& app = m_session.app();
    auto messageUp = [&] {
        for (const OpeningDialog& d : MessageDialogs) {
            if (screen::dialogOpen(app, d.dialog) && !app.transition().running())
                return true;
        }
        return false;
    };
    // A message ends the wait just as a settled board does. It is then answered here, and
    // answerMessages() itself waits for the board to settle afterwards.
    m_session.waitFor([&] { return settled() || messageUp(); }, step + ": the board did not settle", MoveFrameBudget);
    if (messageUp())
        answerMessages();
}

void CardLevelPlayer::answerMessages()
{
    Application& app = m_session.app();
    for (const OpeningDialog& d : MessageDialogs) {
        // With no message open this runs no frame, so it can be called before each press at no
        // cost.
        if (!screen::dialogOpen(app, d.dialog))
            continue;
        m_session.pressCommand(d.command, [&] {
            return !screen::dialogOpen(app, d.dialog) && !app.transition().running();
        }, "closing dialog #" + std::to_string(d.dialog));
        m_session.waitFor([&] { return settled(); }, "the board after dialog #" + std::to_string(d.dialog) + " did not settle",
            MoveFrameBudget);
    }
}

CardLevelResult CardLevelPlayer::readAndCloseCompleted()
{
    Application& app = m_session.app();
    LevelCompletedDialog* dialog = app.elements().levelCompletedDialog;
    if (!dialog || !dialog->content())
        m_session.fail("the environment has no level completed dialog");
    DoneButton* done = nullptr;
    m_session.waitFor([&] {
        // The button is looked up anew on each check and counts only without a fade, so `done`
        // ends up as the button that can be pressed now.
        done = app.transition().running() ? nullptr : screen::pressableOf<DoneButton>(dialog->content());
        return done != nullptr;
    }, "the level completed dialog did not come up after the last move", CompletedFrameBudget);

    std::vector<std::string> texts;
    for (Widget* child : static_cast<Container*>(dialog->content())->children()) {
        if (auto* label = kindCast<Label>(child))
            texts.push_back(label->caption());
    }
    CardLevelResult result;
    // Labels are taken in child order, with the time third and the score fourth. The size check
    // must come before those lines are indexed.
    if (texts.size() < 6)
        m_session.fail("the level completed dialog has fewer than six lines");
    result.seconds = secondsOfTimeLine(texts[2]);
    const long score = numberAfter(texts[3], "SCORE: ");
    if (result.seconds < 0 || score < 0)
        m_session.fail("the level completed dialog reads \"" + texts[2] + "\" and \"" + texts[3] + "\"");
    result.score = static_cast<int>(score);

    // This class does not advance the session's stage, so the arrival is tested against stage + 1.
    const int stage = m_session.stage();
    m_session.clickWidget(*done, "closing the level completed dialog");
    class Map* map = app.elements().map;
    // Uses framesUntil() instead of waitFor() so that the failure can tell where the game got to
    // and where the marker is heading. The marker must rest at the new stage before the map counts
    // as reached.
    const bool reached = m_session.run().framesUntil([&] {
        return app.currentMode == Map && app.stage() == stage + 1 && !app.transition().running() && map && !map->moving() && map->displayedStage() == app.stage();
    }, 1200);
    if (!reached)
        m_session.fail("the level completed dialog's button did not lead on to the map at the next stage (the game is at stage "
            + std::to_string(app.stage()) + (map && map->moving() ? ", the marker travelling to " + std::to_string(map->targetStage()) + ")" : ")"));
    return result;
}

}
