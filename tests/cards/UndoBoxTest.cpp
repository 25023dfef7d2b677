/*
 * Plays matches on a small card screen and checks how the undo box takes the matched cards in,
 * shows the newest pair on its two plates and later sends the cards back. A match moves its cards
 * from the board or a reserve into the box, where they fly for some frames before they rest, so
 * the tests step frames before they look at a result. An undo runs the other way: the cards leave
 * the history at once, fly as children of the box and join their old parent again on landing. Most
 * undo tests therefore record a Place before the match and compare it after the flight.
 */
#include "CardFixtures.h"

#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// The box is given a point with no size, and that point has to stay its centre whatever the plates
// make of the size. Without a card set there is no plate to measure, so the width stays 0.
TEST(UndoBoxTest, PlatesDecideTheSizeAroundAFixedCentre)
{
    CardDesign design;
    design.set.setUndoPlateMargins(3, 4);
    UndoBox box;
    box.setRect(100, 100, 0, 0, Notify::No);
    EXPECT_EQ(box.width(), 0);
    box.setCardSet(&design.set);
    box.setSpacing(6);
    // Two plates and one gap make the width, and half of it is taken off 100 to find the left
    // edge, so the box grows equally to both sides of the point.
    EXPECT_EQ(box.rect(), Rect(100 - (2 * SelectW + 6) / 2, 100 - SelectH / 2, 2 * SelectW + 6, SelectH));
    // A slot position is where a card goes, not where its plate begins: plate 1 starts after one
    // plate and the gap of 6, and the plate margin of 3 is added to that.
    EXPECT_EQ(box.slotPosition(1).x, SelectW + 6 + 3);
    EXPECT_EQ(box.slotPosition(1).y, 4);
    box.setAlignment(PlateAlignment::Vertical);
    EXPECT_EQ(box.width(), SelectW);
    EXPECT_EQ(box.height(), 2 * SelectH + 6);
    EXPECT_EQ(box.slotPosition(1).y, SelectH + 6 + 4);
    // An empty score stack answers 0, so a caller that has to tell an empty stack from a stored 0
    // needs another way to ask.
    EXPECT_EQ(box.popScore(), 0);
    box.pushScore(300);
    EXPECT_EQ(box.popScore(), 300);
}

TEST(UndoBoxTest, LoadedBoxReadsItsAttributesAndKeepsNoAutomaticSize)
{
    // The two boxes differ in the case of the alignment value. Only the lower-case word is
    // understood; the capitalised one leaves the second box at its horizontal default.
    std::string text = R"(<xui><kx:undobox x="10" y="20" alignment="vertical" spacing="7"/>
        <kx:undobox alignment="Vertical"/></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* box = Finder::findNth<UndoBox>(document.get(), 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->alignment(), PlateAlignment::Vertical);
    EXPECT_EQ(box->spacing(), 7);
    EXPECT_FALSE(box->hasAutoBounds());
    EXPECT_TRUE(box->isKindOf(5));
    EXPECT_EQ(Finder::findNth<UndoBox>(document.get(), 1)->alignment(), PlateAlignment::Horizontal);
}

TEST(UndoBoxTest, PairLandsOnThePlatesLeftCardLeft)
{
    CardScreen screen;
    // The right card is both placed and clicked first, so neither the drawing order nor the click
    // order can be what puts the left card on plate 0.
    Card* right = screen.place(300, 100, CardCategory::Fixed, 8, Suit::Clubs);
    Card* left = screen.place(100, 100, CardCategory::Fixed, 8, Suit::Hearts, Orientation::FaceUp, 20.0f);
    screen.frame();
    screen.click(300, 100);
    screen.click(100, 100);
    EXPECT_FALSE(screen.undoBox->isIdle());
    // An ordinary pair in flight makes the box busy but does not hold up a key and lock, so
    // isIdle() and canUnlock() have to be asked separately.
    EXPECT_TRUE(screen.undoBox->canUnlock(*right, *left));
    screen.frames(11);
    EXPECT_TRUE(screen.undoBox->isIdle());
    // The card further left goes to plate 0 and arrives upright.
    EXPECT_EQ(left->x(), screen.undoBox->slotPosition(0).x);
    EXPECT_EQ(right->x(), screen.undoBox->slotPosition(1).x);
    EXPECT_FLOAT_EQ(left->rotation(), 0.0f);
    // The history counts cards, not pairs: one landed pair gives 2.
    EXPECT_EQ(screen.undoBox->historySize(), 2u);

    // The next pair covers the plates; the first is hidden.
    screen.place(100, 200, CardCategory::Fixed, 2, Suit::Clubs);
    screen.place(300, 200, CardCategory::Fixed, 2, Suit::Hearts);
    screen.frame();
    screen.click(100, 200);
    screen.click(300, 200);
    screen.frames(11);
    EXPECT_FALSE(left->hasFlags(FlagRender));
    EXPECT_FALSE(right->hasFlags(FlagRender));
}

TEST(UndoBoxTest, FadingTheBoxFadesThePairsOnItsPlatesAndInFlight)
{
    CardScreen screen;
    Card* a1 = screen.place(100, 100, CardCategory::Fixed, 3, Suit::Clubs);
    Card* a2 = screen.place(160, 100, CardCategory::Fixed, 3, Suit::Hearts);
    Card* b1 = screen.place(300, 300, CardCategory::Fixed, 9, Suit::Clubs);
    Card* b2 = screen.place(400, 300, CardCategory::Fixed, 9, Suit::Spades);
    screen.frame();
    // The first pair gets its full flight and rests on the plates, so that the fade meets one pair
    // at rest and one in the air.
    screen.match(*a1, *a2);
    screen.frames(12);
    ASSERT_TRUE(screen.undoBox->isIdle());
    // The last pair is still on its way when the level's end fades the box.
    screen.match(*b1, *b2);
    screen.frame();
    ASSERT_FALSE(screen.undoBox->isIdle());
    screen.undoBox->fadeTo(0.0f, 0.6f);
    // Three frames end inside the 0.6 second fade, which is why all four cards must be strictly
    // between shown and hidden. The twenty frames after that run past its end.
    screen.frames(3);
    for (Card* card : { a1, a2, b1, b2 }) {
        EXPECT_LT(card->alpha(), 1.0f);
        EXPECT_GT(card->alpha(), 0.0f);
    }
    screen.frames(20);
    EXPECT_EQ(screen.undoBox->alpha(), 0.0f);
    for (Card* card : { a1, a2, b1, b2 })
        EXPECT_EQ(card->alpha(), 0.0f);
    // The pair landed all the same, and nothing shows of it.
    EXPECT_TRUE(screen.undoBox->isIdle());
    // Being invisible does not stop the flight: the cards still have to arrive and belong to the
    // box, or the history would hold a pair that never lands.
    EXPECT_EQ(b1->parent(), screen.undoBox);
}

TEST(UndoBoxTest, SpecialPairsKeepTheBoxBusyUntilTheyLand)
{
    CardScreen screen;
    screen.place(100, 100, CardCategory::Fixed, 8, Suit::Clubs);
    Card* joker = screen.place(300, 100, CardCategory::Joker);
    screen.frame();
    screen.click(300, 100);
    screen.click(100, 100);
    // Joker pairs count as specials, so this stays false until the pair has landed, even though
    // canUnlock() below is already true.
    EXPECT_FALSE(screen.undoBox->specialsSettled());
    // A key and lock wait for a joker pair no more than for any other; only a key or lock
    // pair in flight blocks them.
    Card key;
    key.setCategory(CardCategory::Key);
    Card lock;
    lock.setCategory(CardCategory::Lock);
    EXPECT_TRUE(screen.undoBox->canUnlock(key, lock));
    screen.frames(12);
    EXPECT_TRUE(screen.undoBox->specialsSettled());
    EXPECT_EQ(joker->parent(), screen.undoBox);
}

}

namespace {

// Where a card lies and how, to compare before a match and after its undo.
struct Place {
    Element* parent;
    int index;
    Rect rect;
    float rotation;
    bool operator==(const Place& o) const
    {
        return parent == o.parent && index == o.index && rect == o.rect && rotation == o.rotation;
    }
};

Place placeOf(const Card& card)
{
    // The cast is unchecked and relies on the parent of a card being a container, as the board,
    // the box and the reserve stacks are. A card without a parent gets index -1.
    auto* parent = static_cast<Container*>(card.parent());
    return { parent, parent ? parent->indexOf(&card) : -1, card.rect(), card.rotation() };
}

TEST(UndoBoxTest, UndoSendsThePairBackToItsPlacesAndShowsThePairBefore)
{
    CardScreen screen;
    Card* a1 = screen.place(100, 100, CardCategory::Fixed, 3, Suit::Clubs);
    Card* a2 = screen.place(160, 100, CardCategory::Fixed, 3, Suit::Hearts);
    // The second pair lies apart with a card between them, one turned, one over a card it
    // covers, so that order, angle and covering all have to come back.
    Card* under = screen.place(305, 305, CardCategory::Fixed, 12, Suit::Clubs, Orientation::FaceDown);
    Card* b1 = screen.place(300, 300, CardCategory::Fixed, 9, Suit::Clubs, Orientation::FaceUp, 15.0f);
    Card* between = screen.place(500, 300, CardCategory::Fixed, 4, Suit::Clubs);
    Card* b2 = screen.place(400, 300, CardCategory::Fixed, 9, Suit::Spades);
    screen.frame();
    ASSERT_EQ(under->orientation(), Orientation::FaceDown);

    // An empty history is refused with false and is no error.
    EXPECT_FALSE(screen.undoBox->undo(screen.board));
    screen.match(*a1, *a2);
    // Nothing can be undone while the pair is still on its way in.
    EXPECT_FALSE(screen.undoBox->undo(screen.board));
    screen.frames(12);
    // Both places are taken only after the first pair has left the board. The two cards lay below
    // this pair, so their leaving lowers the indexes of b1 and b2 by two, and places noted earlier
    // could not match.
    const Place placeB1 = placeOf(*b1);
    const Place placeB2 = placeOf(*b2);
    screen.match(*b1, *b2);
    screen.frames(12);
    ASSERT_TRUE(screen.undoBox->isIdle());
    // With b1 gone nothing covers this card any more, so it has turned itself up. The undo has to
    // reverse that as well.
    EXPECT_EQ(under->orientation(), Orientation::FaceUp);
    EXPECT_FALSE(a1->hasFlags(FlagRender));

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    EXPECT_FALSE(screen.undoBox->isIdle());
    // The pair before comes back on the plates at once, and the card the pair will cover
    // is covered again before the pair has landed.
    EXPECT_TRUE(a1->hasFlags(FlagRender));
    EXPECT_TRUE(a2->hasFlags(FlagRender));
    // There is one ghost for each returning card. The ghosts stand in on the board during the
    // flight, so covering is worked out as if the pair were already back, and they are gone once
    // it lands.
    EXPECT_EQ(screen.board->ghostCount(), 2u);
    screen.frames(2);
    // Turning takes several frames, so after two the card may be in the middle of it or already
    // done; both count as covered.
    EXPECT_TRUE(under->isFlipping() || under->orientation() == Orientation::FaceDown);
    screen.frames(10);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(placeOf(*b1), placeB1);
    EXPECT_EQ(placeOf(*b2), placeB2);
    // b1 has to slip in below the card that lay between the pair. Adding it at the end of the
    // board would restore its position on screen but not the drawing order.
    EXPECT_EQ(screen.board->indexOf(between), placeB1.index + 1);
    EXPECT_EQ(screen.board->ghostCount(), 0u);
    // Only the newer pair was taken off the history; the first one is still there for another
    // undo.
    EXPECT_EQ(screen.undoBox->historySize(), 2u);
    screen.frames(6);
    EXPECT_EQ(under->orientation(), Orientation::FaceDown);
    EXPECT_EQ(b1->orientation(), Orientation::FaceUp);
}

TEST(UndoBoxTest, UndoAfterAMagnetPutsThePulledCardAndTheMagnetBack)
{
    CardScreen screen;
    Card* target = screen.place(200, 200, CardCategory::Random, 6, Suit::Clubs, Orientation::FaceDown);
    Card* coverer = screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
    Card* magnet = screen.place(400, 100, CardCategory::Magnet, 0, Suit::None, Orientation::FaceUp, 30.0f);
    Card* above = screen.place(420, 400, CardCategory::Fixed, 2, Suit::Clubs);
    screen.frames(2);
    const Place targetPlace = placeOf(*target);
    const Place magnetPlace = placeOf(*magnet);

    screen.clickCard(*magnet);
    // The point is 8 left of and 13 above the target's position, to hit the part of it that the
    // card at 210, 210 leaves bare.
    screen.click(192, 187);
    screen.frames(30);
    ASSERT_TRUE(screen.undoBox->isIdle());
    // The pulled card takes the magnet's place in the drawing order too: above the card
    // it lay under, below the cards the magnet lay under.
    EXPECT_EQ(target->parent(), screen.board);
    // The board held target, coverer, magnet and above, in that order. The magnet goes to the box
    // and the target takes its turn, which leaves coverer, target and above.
    EXPECT_EQ(screen.board->indexOf(target), screen.board->indexOf(coverer) + 1);
    EXPECT_EQ(screen.board->indexOf(above), screen.board->indexOf(target) + 1);
    // The pulled card stays in play on the board, so it cannot rest on a plate itself. The history
    // keeps a blank card for it, which fills the second plate and belongs to the box.
    Card* blank = screen.undoBox->historyReplacement(1);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->parent(), screen.undoBox);
    EXPECT_EQ(blank->value(), 0);

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    // The undo takes the pulled card off the board at once and flies it as a child of the box, and
    // the blank is dropped in the same step because the real card is there again.
    EXPECT_EQ(target->parent(), screen.undoBox);
    EXPECT_EQ(screen.undoBox->historyReplacement(1), nullptr);
    screen.frames(12);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(placeOf(*target), targetPlace);
    EXPECT_EQ(placeOf(*magnet), magnetPlace);
    EXPECT_EQ(screen.undoBox->historySize(), 0u);
    // The history being empty is not enough: a blank left behind would still be a child of the
    // box, and this count would show it.
    EXPECT_EQ(screen.undoBox->count(), 0);
    EXPECT_EQ(screen.board->ghostCount(), 0u);
    screen.frames(6);
    // The coverer lies over the target again, so the target turns face down once the flight is
    // over.
    EXPECT_EQ(target->orientation(), Orientation::FaceDown);
}

TEST(UndoBoxTest, UndoAfterAJokerReturnsEverySweptCardToItsStack)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(3);
    pile->deal();
    screen.frames(20);
    // A five on top of reserve 1, another in the stock-less reserve 2 under nothing.
    auto* reserveFive = static_cast<Card*>(pile->stack(1).childAt(0));
    // The dealt values are overwritten so that the joker's sweep is known beforehand: this reserve
    // card shares the value 5 with the joker's partner, while the 8 in the other reserve must stay
    // where it is.
    reserveFive->setValue(5);
    auto* otherReserve = static_cast<Card*>(pile->stack(2).childAt(0));
    otherReserve->setValue(8);
    Card* fiveA = screen.place(100, 100, CardCategory::Fixed, 5, Suit::Clubs);
    Card* fiveB = screen.place(200, 300, CardCategory::Fixed, 5, Suit::Hearts, Orientation::FaceDown);
    screen.place(205, 310, CardCategory::Fixed, 2, Suit::Hearts, Orientation::FaceDown);
    Card* joker = screen.place(400, 100, CardCategory::Joker);
    screen.frames(2);
    const Place placeA = placeOf(*fiveA);
    const Place placeB = placeOf(*fiveB);
    const Place placeJoker = placeOf(*joker);
    const Place placeReserve = placeOf(*reserveFive);

    screen.match(*joker, *fiveA);
    // Swept cards change parent during the match itself, not on landing, so the reserve is already
    // without its card here.
    EXPECT_EQ(reserveFive->parent(), screen.undoBox);
    screen.frames(20);
    ASSERT_TRUE(screen.undoBox->isIdle());
    // Only the pair shows on the plates; a card that was swept along is hidden once it has
    // arrived. The undo has to show it again before it flies, which is checked right after the
    // call.
    EXPECT_FALSE(reserveFive->hasFlags(FlagRender));

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    EXPECT_TRUE(reserveFive->hasFlags(FlagsVisible));
    screen.frames(14);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(placeOf(*fiveA), placeA);
    EXPECT_EQ(placeOf(*fiveB), placeB);
    EXPECT_EQ(placeOf(*joker), placeJoker);
    EXPECT_EQ(placeOf(*reserveFive), placeReserve);
    EXPECT_TRUE(reserveFive->hasFlags(FlagsVisible));
    EXPECT_TRUE(fiveB->hasFlags(FlagsVisible));
    // The pile counts its card again, so the card went back into its stack and not onto the board.
    EXPECT_EQ(pile->cardCount(), 3);
    EXPECT_EQ(screen.undoBox->count(), 0);
}

TEST(UndoBoxTest, UndoWhileAPairFliesBackSendsTheNextPairAlongAtOnce)
{
    CardScreen screen;
    Card* a1 = screen.place(100, 100, CardCategory::Fixed, 3, Suit::Clubs);
    Card* a2 = screen.place(160, 100, CardCategory::Fixed, 3, Suit::Hearts);
    Card* b1 = screen.place(100, 300, CardCategory::Fixed, 7, Suit::Clubs);
    Card* b2 = screen.place(160, 300, CardCategory::Fixed, 7, Suit::Hearts);
    screen.frame();
    // All four places are taken while all four cards lie on the board. The second pair lands
    // first, when the cards below it are still away, and still has to end at its full index once
    // they are back.
    const Place places[] = { placeOf(*a1), placeOf(*a2), placeOf(*b1), placeOf(*b2) };
    screen.match(*a1, *a2);
    screen.frames(12);
    screen.match(*b1, *b2);
    screen.frames(12);

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    screen.frames(3);
    ASSERT_EQ(b1->parent(), screen.undoBox);
    const Rect a1Resting = a1->rect();
    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    // Nothing is left at rest to undo.
    EXPECT_FALSE(screen.undoBox->undo(screen.board));
    screen.frame();
    // Both pairs are on their way at once.
    EXPECT_NE(a1->rect(), a1Resting);
    EXPECT_EQ(b1->parent(), screen.undoBox);
    // By the end of these six frames the second pair has flown for 10 frames and has landed, while
    // the first has flown for only 7 and is still a child of the box.
    screen.frames(6);
    EXPECT_EQ(b1->parent(), screen.board);
    EXPECT_EQ(a1->parent(), screen.undoBox);
    screen.frames(6);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(placeOf(*a1), places[0]);
    EXPECT_EQ(placeOf(*a2), places[1]);
    EXPECT_EQ(placeOf(*b1), places[2]);
    EXPECT_EQ(placeOf(*b2), places[3]);
    EXPECT_EQ(screen.undoBox->historySize(), 0u);
}

TEST(UndoBoxTest, MagnetsCompanionStaysShownWithItsNextPairAndUndoesInTurn)
{
    CardScreen screen;
    Card* target = screen.place(200, 200, CardCategory::Random, 6, Suit::Clubs, Orientation::FaceDown);
    screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
    Card* magnet = screen.place(400, 100, CardCategory::Magnet);
    Card* six = screen.place(600, 100, CardCategory::Fixed, 6, Suit::Spades);
    screen.frames(2);
    const Place targetPlace = placeOf(*target);
    const Place magnetPlace = placeOf(*magnet);
    screen.clickCard(*magnet);
    screen.click(192, 187);
    screen.frames(30);
    ASSERT_EQ(target->orientation(), Orientation::FaceUp);
    // The blank is fetched while it is still the newest entry, because the next match puts two
    // more cards on the history and moves it further down.
    Card* blank = screen.undoBox->historyReplacement(1);
    ASSERT_NE(blank, nullptr);

    // The pulled card now pairs with the six; the magnet's pair leaves the plates, but
    // the pulled card is the new pair's own and stays in sight.
    screen.match(*target, *six);
    screen.frames(12);
    EXPECT_TRUE(target->hasFlags(FlagRender));
    EXPECT_TRUE(six->hasFlags(FlagRender));
    EXPECT_FALSE(magnet->hasFlags(FlagRender));
    EXPECT_FALSE(blank->hasFlags(FlagRender));

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    EXPECT_TRUE(magnet->hasFlags(FlagRender));
    EXPECT_TRUE(blank->hasFlags(FlagRender));
    // The pulled card is still on its way back to the magnet's place.
    EXPECT_FALSE(screen.undoBox->undo(screen.board));
    screen.frames(12);
    EXPECT_EQ(target->parent(), screen.board);
    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    screen.frames(12);
    EXPECT_EQ(placeOf(*target), targetPlace);
    EXPECT_EQ(placeOf(*magnet), magnetPlace);
    EXPECT_EQ(screen.undoBox->count(), 0);
}

TEST(UndoBoxTest, CardsAboveAReturningCardStayFreeWhileItFliesBack)
{
    CardScreen screen;
    // The magnet lies below the card it pulls, and a free card lies over that card.
    Card* magnet = screen.place(400, 100, CardCategory::Magnet);
    Card* target = screen.place(200, 200, CardCategory::Random, 6, Suit::Clubs, Orientation::FaceDown);
    Card* over = screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts);
    screen.frames(2);
    const Place targetPlace = placeOf(*target);
    screen.clickCard(*magnet);
    screen.click(192, 187);
    screen.frames(30);
    ASSERT_EQ(target->parent(), screen.board);
    // The target took the magnet's place at the bottom of the board, so it lies below the free
    // card here. The undo has to lift it over the magnet again but keep it under that card.
    ASSERT_EQ(screen.board->indexOf(target), screen.board->indexOf(over) - 1);

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    // The pulled card's shape covers what lay below it, not the card over it.
    for (int i = 0; i < 4; ++i) {
        screen.frame();
        EXPECT_EQ(over->orientation(), Orientation::FaceUp);
        EXPECT_FALSE(over->isFlipping());
    }
    screen.frames(10);
    EXPECT_EQ(placeOf(*target), targetPlace);
    EXPECT_EQ(screen.board->indexOf(magnet), 0);
}

TEST(UndoBoxTest, KeyAndLockComeBackUnused)
{
    CardScreen screen;
    Card* lock = screen.place(200, 200, CardCategory::Lock, 0, Suit::None, Orientation::FaceDown);
    screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
    Card* key = screen.place(400, 100, CardCategory::Key);
    screen.frames(2);
    const Place lockPlace = placeOf(*lock);
    const Place keyPlace = placeOf(*key);
    screen.clickCard(*key);
    screen.click(192, 187);
    // The key and lock get far more frames than an ordinary pair before the box is expected to be
    // idle.
    screen.frames(60);
    ASSERT_TRUE(screen.undoBox->isIdle());
    ASSERT_EQ(key->parent(), screen.undoBox);
    ASSERT_EQ(key->state(), CardState::Used);

    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    screen.frames(12);
    EXPECT_EQ(placeOf(*lock), lockPlace);
    EXPECT_EQ(placeOf(*key), keyPlace);
    // Position alone is not enough for this pair. The key was marked as used and the lock was
    // opened, and both have to be reset or they could not be played a second time.
    EXPECT_EQ(key->state(), CardState::Normal);
    EXPECT_EQ(lock->state(), CardState::Normal);
    EXPECT_FALSE(lock->isUnlocked());
}

TEST(UndoBoxTest, AReserveCardGoesBackOnTopOfItsReserve)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(6);
    pile->deal();
    screen.frames(20);
    // The second deal puts another card on each of the three reserves, which gives this one a card
    // below the top that must stay in place.
    pile->deal();
    screen.frames(20);
    // Reserve 2 holds two cards; its top one pairs with a board card.
    Container& reserve = pile->stack(2);
    ASSERT_EQ(reserve.count(), 2);
    auto* top = static_cast<Card*>(reserve.childAt(1));
    top->setValue(10);
    Card* ten = screen.place(300, 100, CardCategory::Fixed, 10, Suit::Clubs);
    screen.frame();
    // The recorded parent is the reserve stack and the index is 1, so the comparison after the
    // undo fails if the card comes back to the board or goes in under the other reserve card.
    const Place topPlace = placeOf(*top);
    screen.match(*ten, *top);
    ASSERT_EQ(reserve.count(), 1);
    screen.frames(12);
    ASSERT_TRUE(screen.undoBox->undo(screen.board));
    screen.frames(12);
    EXPECT_EQ(placeOf(*top), topPlace);
    EXPECT_EQ(top->orientation(), Orientation::FaceUp);
    EXPECT_EQ(ten->parent(), screen.board);
    EXPECT_EQ(pile->cardCount(), 6);
}

}
