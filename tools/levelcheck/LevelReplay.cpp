/*
 * Plays a line of solver moves on a CardBoard by sending pointer events through the document and
 * running frames, and reports the first move the board does not follow. settleOpening() comes
 * before play(), so that the dealt cards are at rest when the first press is made. Each move is
 * then checked against the board, pressed and given frames until the board is still, and only
 * after that are the counters of the recording host read. Those counters are never set back here,
 * so one instance serves one line.
 */
#include "LevelReplay.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/UndoBox.h"
#include "cards/WorldBounds.h"
#include "platform/InputEvent.h"
#include "platform/Painter.h"
#include "xui/Container.h"
#include "xui/EventTraversal.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/PointerPosition.h"

#include <climits>

namespace quillory {

namespace {

    // At this step the 300-frame cap below gives a move 9.9 seconds of board time, and the
    // 150-frame cap gives the ending 4.95.
    constexpr float FrameSeconds = 0.033f;
    // Frames a single move may take to settle: a fly-in takes ten, a turn-over five, a
    // deal fifteen; anything near this cap is stuck.
    constexpr int MoveFrameCap = 300;
    // Frames from the last move to the level's end: the score text fades for a second, then
    // the board settles for a tenth.
    constexpr int EndFrameCap = 150;
    constexpr int CanvasWidth = 800;
    constexpr int CanvasHeight = 600;
    // The hit test is pixel-exact; a press is only trusted where the card also lies under
    // the points this far to each side.
    constexpr int PressMargin = 3;

    std::string cardName(int index) { return "card " + std::to_string(index); }

}

LevelReplay::LevelReplay()
    : m_layout(new Container)
    , m_board(new CardBoard)
    , m_canvas(Surface::createCanvas(CanvasWidth, CanvasHeight))
{
    m_document.add(m_layout);
    m_layout->setAutoBounds(false, false, false, false);
    m_layout->setRect(0, 0, CanvasWidth, CanvasHeight, Notify::No);
    m_board->setAutoBounds(false, false, false, false);
    m_board->setRect(0, 0, CanvasWidth, CanvasHeight, Notify::No);
    m_layout->add(m_board);
    // The elements the board drives, in the places after it that it looks them up by.
    auto hidden = [](Widget* widget) {
        widget->clearFlags(FlagsVisible);
        return widget;
    };
    // The order matters: counted from the board these stand at +1 to +5, and play() finds the
    // first end message at +4. They start hidden so that a visible message later shows that the
    // board raised it.
    m_layout->add(hidden(new Label));
    m_layout->add(hidden(new Label));
    m_layout->add(hidden(new Image));
    m_layout->add(hidden(new Label));
    m_layout->add(hidden(new Label));
    m_board->setHost(&m_host);
}

LevelReplay::~LevelReplay() = default;

void LevelReplay::makeOpaque(CardSet& design)
{
    for (int slot = 0; slot < CardSlot::Count; ++slot) {
        Surface* texture = design.slot(slot);
        if (!texture || !texture->surface())
            continue;
        const int w = texture->width();
        const int h = texture->height();
        Painter painter(*texture);
        painter.setClip(texture->bounds());
        painter.setColour(200, 200, 200);
        painter.setAlpha(255);
        // Rounded by two pixels at each corner, as the game's card pictures are.
        painter.fillRect({ 2, 0, w - 4, h });
        // Together the three rectangles leave three pixels unpainted at each corner: at the top
        // left, two in the first row and one in the second. Those pixels keep whatever the texture
        // held before.
        painter.fillRect({ 0, 2, w, h - 4 });
        painter.fillRect({ 1, 1, w - 2, h - 2 });
    }
}

void LevelReplay::frame()
{
    runFramePasses(m_document, m_canvas, FrameSeconds);
    ++m_frames;
}

// Coordinates are narrowed to 16 bits without a sign, so they must not be negative. Motion carries
// no button, while press and release carry the left one.
void LevelReplay::send(int32_t kind, int x, int y)
{
    InputEvent event;
    event.kind = kind;
    event.x = static_cast<uint16_t>(x);
    event.y = static_cast<uint16_t>(y);
    event.code = kind == InputPointerMotion ? 0 : LeftButton;
    EventTraversal(event).run(&m_document);
}

// No frame runs between the three events or after them. What a caller reads from the board
// straight after a click is therefore the work of the event handling alone.
void LevelReplay::click(int x, int y)
{
    send(InputPointerMotion, x, y);
    send(InputPointerDown, x, y);
    send(InputPointerUp, x, y);
}

bool LevelReplay::pressPoint(Card& card, int& x, int& y)
{
    // The board and its container lie at the canvas's corner, so canvas pixels are the
    // board's parent's coordinates.
    const Rect r = worldBounds(card);
    const int cx = r.x + r.w / 2;
    const int cy = r.y + r.h / 2;
    // All five probes must hit this very card, so a point too close to a neighbour or to the
    // card's edge is turned down.
    auto reaches = [&](int px, int py) {
        for (auto [dx, dy] : { std::pair { 0, 0 }, { PressMargin, 0 }, { -PressMargin, 0 }, { 0, PressMargin },
                 { 0, -PressMargin } }) {
            if (m_board->cardAt(px + dx, py + dy) != &card)
                return false;
        }
        return true;
    };
    if (reaches(cx, cy)) {
        x = cx;
        y = cy;
        return true;
    }
    // A covered card (a lock, a magnet's pull) is pressed where it still shows, as near its
    // centre as that allows.
    long best = LONG_MAX;
    // The scan takes every second pixel both ways, so a 52 x 80 rectangle gives 26 by 40, or 1040,
    // candidates. The distance test comes first and spares the hit tests for points that could not
    // win. On equal distances the one found first stays.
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
    return best != LONG_MAX;
}

bool LevelReplay::inLayout(const Card& card) const
{
    const Element* parent = card.parent();
    if (parent == m_board)
        return true;
    CardPile* pile = m_board->pile();
    return pile && parent && parent->parent() == pile;
}

bool LevelReplay::settled() const
{
    if (const UndoBox* box = m_board->undoBox(); box && !box->isIdle())
        return false;
    if (const CardPile* pile = m_board->pile(); pile && pile->isDealing())
        return false;
    if (m_board->keyAnimationActive() || m_board->refreshNeeded())
        return false;
    for (const Card* card : m_board->allCards()) {
        if (card->isFlipping())
            return false;
    }
    return true;
}

// The test comes before each frame, so a board already at rest costs none. The test after the loop
// still accepts a board that the last allowed frame settled.
bool LevelReplay::settle(int cap)
{
    for (int n = 0; n < cap; ++n) {
        if (settled())
            return true;
        frame();
    }
    return settled();
}

bool LevelReplay::settleOpening()
{
    for (Widget* child : m_board->children()) {
        if (auto* card = kindCast<Card>(child))
            card->setHoverCheck(true);
    }
    m_board->requestRefresh();
    const bool done = settle(MoveFrameCap);
    m_frames = 0;
    return done;
}

// A true result means only that the click was sent; whether the board acted on it is for
// playMove() to find out. The problem texts begin with "it" because playMove() puts the card's
// name before them.
bool LevelReplay::pressCard(Card& card, Reach reach, std::string& problem)
{
    if (!inLayout(card)) {
        problem = "it has already left the layout";
        return false;
    }
    // The reach matters only on the board, where Anywhere lifts the demands for an uncovered and a
    // face-up card. In the pile just the topmost card of a reserve can be pressed, whatever the
    // reach.
    if (card.parent() == m_board) {
        if (reach == Reach::FreeOnly && m_board->isCovered(card)) {
            problem = "it is covered";
            return false;
        }
        if (reach == Reach::FreeOnly && card.orientation() != Orientation::FaceUp) {
            problem = "it lies face down";
            return false;
        }
    } else {
        // inLayout() has already shown that the parent is a stack of an existing pile, so the pile
        // is not null below and the list holds at least this card.
        const auto& stack = static_cast<const Container*>(card.parent())->children();
        CardPile* pile = m_board->pile();
        if (card.parent() == &pile->stack(0)) {
            problem = "it is still in the stock";
            return false;
        }
        if (stack.back() != &card) {
            problem = "another card lies on top of it in its reserve";
            return false;
        }
    }
    int x = 0;
    int y = 0;
    if (!pressPoint(card, x, y)) {
        problem = "no part of it shows under the pointer";
        return false;
    }
    click(x, y);
    return true;
}

bool LevelReplay::pressStock(bool recycle, std::string& problem)
{
    CardPile* pile = m_board->pile();
    if (!pile) {
        problem = "the level has no stock";
        return false;
    }
    const auto& stock = pile->stack(0).children();
    // A recycle needs an empty stock and a deal a filled one. With recycle set and two cards left,
    // true is compared with false and no press is made.
    if (recycle != stock.empty()) {
        problem = recycle ? "the stock still holds cards" : "the stock is empty";
        return false;
    }
    const int before = static_cast<int>(stock.size());
    if (recycle) {
        const Rect at = worldBounds(*pile);
        const Rect plate = pile->plateRect(0).translated(at.x, at.y);
        click(plate.x + plate.w / 2, plate.y + plate.h / 2);
    } else {
        const Rect top = worldBounds(*stock.back());
        click(top.x + top.w / 2, top.y + top.h / 2);
    }
    const int after = static_cast<int>(pile->stack(0).children().size());
    if (recycle ? after == 0 : after >= before) {
        problem = recycle ? "the press on the empty stock recycled nothing" : "the press on the stock dealt nothing";
        return false;
    }
    return true;
}

bool LevelReplay::playMove(
    const LevelSolver::SolutionMove& move, const std::vector<Card*>& cards, std::string& problem)
{
    using Kind = LevelSolver::SolutionMove::Kind;
    // Stock moves carry -1 for both cards, so they have to branch off before the range check,
    // which would refuse them.
    if (move.kind == Kind::DealStock || move.kind == Kind::RecycleStock)
        return pressStock(move.kind == Kind::RecycleStock, problem);

    const size_t count = cards.size();
    if (move.first < 0 || move.second < 0 || size_t(move.first) >= count || size_t(move.second) >= count) {
        problem = "the move names a card the board does not have";
        return false;
    }
    Card& first = *cards[size_t(move.first)];
    Card& second = *cards[size_t(move.second)];
    std::string why;
    if (!pressCard(first, Reach::FreeOnly, why)) {
        problem = cardName(move.first) + " cannot be pressed: " + why;
        return false;
    }
    // Without this check between the two presses, a first press that selected nothing would only
    // show up later as a refused match.
    if (m_board->selectedCard() != &first) {
        problem = cardName(move.first) + " was pressed but not selected";
        return false;
    }
    // A lock opens to its key and a magnet pulls a covered card: both are pressed where
    // they show, covered or not.
    const Reach reach = move.kind == Kind::KeyAndLock || move.kind == Kind::Magnet ? Reach::Anywhere : Reach::FreeOnly;
    if (!pressCard(second, reach, why)) {
        problem = cardName(move.second) + " cannot be pressed: " + why;
        return false;
    }
    if (inLayout(first) || inLayout(second) || m_board->selectedCard()) {
        problem = "the board refused to match " + cardName(move.first) + " with " + cardName(move.second);
        return false;
    }
    return true;
}

LevelReplay::Outcome LevelReplay::play(
    const std::vector<LevelSolver::SolutionMove>& moves, const std::vector<Card*>& cards, LevelSolver::Goal goal)
{
    Outcome outcome;
    m_frames = 0;
    auto fail = [&](size_t m, const std::string& problem) {
        outcome.problem = "move " + std::to_string(m + 1) + ": " + problem;
        outcome.frames = m_frames;
        return outcome;
    };
    for (size_t m = 0; m < moves.size(); ++m) {
        std::string problem;
        if (!playMove(moves[m], cards, problem))
            return fail(m, problem);
        // The host is asked only once the board is still, because the board may report while the
        // frames of settling run.
        if (!settle(MoveFrameCap))
            return fail(m, "the board did not settle within " + std::to_string(MoveFrameCap) + " frames");
        if (m_host.noMoreMatches > 0 || m_host.singleCard > 0)
            return fail(m, "the board says no move is left");
        // The last move is exempt here and in the next test, since it is the one that may end the
        // level.
        if (m_host.completed > 0 && m + 1 < moves.size())
            return fail(m, "the level ended before the line did");
        if (m_host.playDisabled > 0 && m + 1 < moves.size())
            return fail(m, "the board locked play before the line ended");
    }
    // For an empty line the subtraction would wrap round to a huge number; a problem found then is
    // reported as move 1.
    const size_t last = moves.empty() ? 0 : moves.size() - 1;
    for (Widget* child : m_board->children()) {
        if (auto* card = kindCast<Card>(child); card && !card->isSpecial())
            return fail(last, "a playing card is left on the board after the last move");
    }
    // Stopping at the first completion keeps the cap out of the frame count, and no frame runs if
    // settling the last move already completed the level.
    for (int n = 0; n < EndFrameCap && m_host.completed == 0; ++n)
        frame();
    if (m_host.completed == 0)
        return fail(last, "the board did not complete the level");
    if (goal == LevelSolver::Goal::ClearBoardAndPile) {
        const Widget* message = m_layout->childAt(m_layout->indexOf(m_board) + 4);
        if (!message || !message->hasFlags(FlagRender))
            return fail(last, "the sweep did not show the end messages");
    }
    outcome.ok = true;
    outcome.frames = m_frames;
    outcome.useSpecialMessages = m_host.useSpecial;
    return outcome;
}

}
