/*
 * Runs the opening and the shuffle of a card level as a state machine: each update advances a
 * shared timer, lets the matching sequence run one step and stores the state it returns. Both
 * sequences work on m_work, which holds the screen parts and the timer. attachLevel must fill in
 * those parts before either start method has an effect.
 */
#include "adventure/LevelArea.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardGameHost.h"
#include "cards/CardSet.h"
#include "xui/AttributeContext.h"
#include "xui/Sfx.h"

namespace quillory {

namespace {

    constexpr float WaitBeforeTableFade = 0.7f;

    void applyLevelAreaAttributes(AttributeContext& a)
    {
        static_cast<LevelArea&>(a.element).readSounds(a);
    }

}

const ElementClass LevelArea::elementClass { "kx", "levelarea", LevelArea::Kind, createElement<LevelArea>,
    applyLevelAreaAttributes };

LevelArea::LevelArea()
    : Container(Kind)
{
}

LevelArea::~LevelArea() = default;

bool LevelArea::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

void LevelArea::attachLevel(CardSet* cardSet)
{
    // Resetting the work also drops the parts found for the previous level, so it has to come
    // before the search below.
    m_work = SequenceWork {};
    m_opening.clear();
    m_state = LevelAreaState::Idle;
    // Emptied before the turn-over pictures are prepared below, since clearing later could discard
    // them again.
    if (cardSet)
        cardSet->clearCache();
    m_work.parts = CardScreenParts::find(*this);
    const std::vector<Card*> cards = m_work.parts.boardCards();
    // The first card's design is the one the whole level turns with: its x-scaled pictures
    // are made now rather than during the first turns.
    if (!cards.empty() && cards.front()->cardSet())
        cards.front()->cardSet()->prepareTurnOverVariants();
}

void LevelArea::startOpening()
{
    if (!m_work.parts.complete())
        return;
    m_opening.begin(m_work);
    m_state = LevelAreaState::WaitThenFadeInTable;
    m_work.timer.start(WaitBeforeTableFade);
}

void LevelArea::startShuffle()
{
    if (!m_work.parts.complete())
        return;
    m_shuffle.begin(m_work);
    m_state = LevelAreaState::TurnFreeCardsDown;
}

void LevelArea::restoreBoardForOpening()
{
    if (!isOpening())
        return;
    // startOpening has already checked that the parts are complete, so an opening has a board to
    // refer to.
    CardBoard& board = *m_work.parts.board;
    board.clearFlags(FlagUpdate | FlagRender | FlagEvents);
    // The state names the step still to run, so SpreadCards means the gathering is done. In
    // GatherCards (2) the board stays undrawn, in SpreadCards (3) it is only drawn, and from
    // DealWhenReady (5) it also updates.
    if (m_state >= LevelAreaState::SpreadCards)
        board.setFlags(FlagRender, true);
    if (m_state >= LevelAreaState::DealWhenReady) {
        board.setRefreshEnabled(false);
        board.setFlags(FlagUpdate, true);
    }
}

void LevelArea::update(float dt)
{
    if (m_state == LevelAreaState::Idle)
        return;
    m_work.timer.advance(dt);
    // The step overwrites m_state, so the state that ran is kept for the check below. Only the
    // opening's last state, 10, reports to the Application; the shuffle's last, 17, does not.
    const LevelAreaState ran = m_state;
    if (isOpeningState(ran))
        m_state = m_opening.step(ran, dt, m_work, m_sounds.at(LevelAreaSound::CardLoad));
    else
        m_state = m_shuffle.step(ran, m_work, root());
    // The Application hears of the new level only once the area is idle, so that it may
    // start another sequence from there.
    if (ran == LevelAreaState::GiveBoardToPlayer && m_application)
        m_application->onLevelStarted();
}

float LevelArea::stillFor() const
{
    // A running sequence needs a step every frame, even while it is just waiting for its timer.
    return m_state == LevelAreaState::Idle ? StillForever : 0.0f;
}

Element* LevelArea::root() const
{
    Element* top = parent();
    if (!top)
        return nullptr;
    while (top->parent())
        top = top->parent();
    return top;
}

}
