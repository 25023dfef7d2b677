/*
 * Checks how cards are read from XUI text, composed from the textures of a CardSet, animated,
 * shaken and redrawn. The tests build cards with makeCard on a design with known colours or seeded
 * noise, drive them through update() and compose(), and compare pixels, frame numbers or whole
 * pictures. The colour design shows which texture cell a pixel came from, while the noise design
 * makes each copied or blended byte count. The shake tests need the tree of a CardScreen, because
 * a shaking card is replaced by a double placed in the level area. Cards point at their set, so
 * each design is declared before the cards that use it and outlives them.
 */
#include "CardFixtures.h"
#include "cards/WorldBounds.h"

#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/FramePasses.h"
#include "xui/XuiLoader.h"

#include <SDL_rotozoom.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Wraps the body in the root element and parses it from memory. The text is a local buffer that
// ends with the call, so the returned document must not keep pointers into it.
std::unique_ptr<Document> loadXml(const std::string& body)
{
    std::string text = "<xui>" + body + "</xui>";
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// One row of the attribute table: `attributes` is pasted as it stands into a kx:card tag, and the
// other fields are what the loaded card's getters must return.
struct CardAttributeCase {
    const char* attributes;
    CardCategory category;
    int value;
    int suit;
    Orientation orientation;
    float rotation;
};

// A value counts only when a suit attribute stands beside it. The pair makes a Fixed card, even
// when the suit is unknown and ends up as None. Otherwise the category decides and the value stays
// 0. Unknown words and numbers fall back to defaults: "ghost" gives Random, rotate="x" gives 0,
// and "FaceUp" leaves the card face down because the match is exact in letter case.
TEST(CardAttributes, CategoryValueSuitOrientationAndRotation)
{
    const CardAttributeCase cases[] = {
        { R"(value="7" suit="hearts" orientation="faceup")", CardCategory::Fixed, 7, Suit::Hearts, Orientation::FaceUp, 0 },
        { R"(value="12" suit="diamond")", CardCategory::Fixed, 12, Suit::Diamonds, Orientation::FaceDown, 0 },
        { R"(value="12" suit="diamonds")", CardCategory::Fixed, 12, Suit::Diamonds, Orientation::FaceDown, 0 },
        // A suit that differs only in letter case is no suit.
        { R"(value="3" suit="Spades")", CardCategory::Fixed, 3, Suit::None, Orientation::FaceDown, 0 },
        // A value without a suit makes a dealt card; the category is read instead.
        { R"(value="5" category="joker")", CardCategory::Joker, 0, Suit::None, Orientation::FaceDown, 0 },
        { R"(value="5")", CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 0 },
        { R"(category="key" rotate="12.5")", CardCategory::Key, 0, Suit::None, Orientation::FaceDown, 12.5f },
        { R"(category="lock" orientation="FaceUp")", CardCategory::Lock, 0, Suit::None, Orientation::FaceDown, 0 },
        { R"(category="magnet")", CardCategory::Magnet, 0, Suit::None, Orientation::FaceDown, 0 },
        { R"(category="ghost" rotate="x")", CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 0 },
    };
    for (const CardAttributeCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The first literal is made a std::string so that + joins text; two plain character
        // pointers cannot be added.
        auto document = loadXml(std::string("<kx:cardboard><kx:card ") + c.attributes + "/></kx:cardboard>");
        ASSERT_TRUE(document);
        auto* card = Finder::findFirst<Card>(document.get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->category(), c.category);
        EXPECT_EQ(card->value(), c.value);
        EXPECT_EQ(card->suit(), c.suit);
        EXPECT_EQ(card->orientation(), c.orientation);
        EXPECT_FLOAT_EQ(card->rotation(), c.rotation);
    }
}

// Flags match exactly: "true" sets one, "TRUE" does not. The highlight flag is read from the
// attribute spelled higlightCardShowBoth, so set b, which uses the other spelling, stays false.
TEST(CardAttributes, CardSetNumbersAndFlags)
{
    auto document = loadXml(R"(<kx:cardset id="a" leftmargin="3" topmargin="4" rightmargin="5" bottommargin="x"
        faceimagetopmargin="9" undoplateleftmargin="2" undoplatetopmargin="7" onesuit="true"
        higlightCardShowBoth="true" texback="missing"/>
        <kx:cardset id="b" onesuit="TRUE" highlightCardShowBoth="true"/>)");
    ASSERT_TRUE(document);
    auto* a = Finder::findNth<CardSet>(document.get(), 0);
    auto* b = Finder::findNth<CardSet>(document.get(), 1);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isKindOf(16));
    EXPECT_EQ(a->margin(0), 3);
    EXPECT_EQ(a->margin(1), 4);
    EXPECT_EQ(a->margin(2), 5);
    // The unreadable "x" counts as 0. Margins run left, top, right, bottom from index 0 to 3, and
    // index 4, past the end, reads as 0 too.
    EXPECT_EQ(a->margin(3), 0);
    EXPECT_EQ(a->margin(4), 0);
    EXPECT_EQ(a->faceImageTopMargin(), 9);
    EXPECT_EQ(a->undoPlateLeftMargin(), 2);
    EXPECT_EQ(a->undoPlateTopMargin(), 7);
    EXPECT_TRUE(a->oneSuit());
    EXPECT_TRUE(a->highlightShowBoth());
    // A texture name that leads to no loaded texture leaves the slot empty, and the rest of the
    // set still loads.
    EXPECT_EQ(a->slot(CardSlot::Back), nullptr);
    EXPECT_FALSE(b->oneSuit());
    EXPECT_FALSE(b->highlightShowBoth());
}

TEST(CardSetTest, VariantsAreMadeOnceAndSlotsOutsideTheTableAreEmpty)
{
    CardDesign design;
    CardSet& set = design.set;
    EXPECT_EQ(set.slot(-1), nullptr);
    EXPECT_EQ(set.slot(65), nullptr);
    EXPECT_EQ(set.texture(65, 10.0f, 1.0f, 1.0f), nullptr);
    // Without rotation or scaling the slot's own surface is handed out, so no variant is made or
    // counted.
    EXPECT_EQ(set.texture(CardSlot::Back, 0.0f, 1.0f, 1.0f), set.slot(CardSlot::Back));
    // A slot no attribute fills has no variants either.
    EXPECT_EQ(set.texture(20, 30.0f, 1.0f, 1.0f), nullptr);

    Surface* narrow = set.texture(CardSlot::Back, 0.0f, 0.5f, 1.0f);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->width(), BackW / 2);
    EXPECT_EQ(narrow->height(), BackH);
    // The same pointer shows that the second request was answered from the cache.
    EXPECT_EQ(set.texture(CardSlot::Back, 0.0f, 0.5f, 1.0f), narrow);
    Surface* turned = set.texture(CardSlot::Back, 90.0f, 1.0f, 1.0f);
    ASSERT_NE(turned, nullptr);
    // A quarter turn lays the 20 x 30 back on its side. Only the proportion is checked, not the
    // exact size the rotation gives.
    EXPECT_GT(turned->width(), turned->height());
    // The half-width and the turned back are the two entries. The repeated, the unscaled and the
    // empty-slot requests above added nothing.
    EXPECT_EQ(set.cachedCount(), 2u);
    set.clearCache();
    EXPECT_EQ(set.cachedCount(), 0u);

    std::vector<float> scales = CardSet::turnOverScales();
    ASSERT_EQ(scales.size(), 4u);
    // The scales fit |1 - 0.48 * k| for k = 1 to 4: 0.52, 0.04, then -0.44 and -0.92 without their
    // sign. The face narrows almost to nothing and widens again as the other side.
    const float expected[] = { 0.52f, 0.04f, 0.44f, 0.92f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(scales[i], expected[i], 1e-5f);
    // Fills the cache ahead of time. The count taken afterwards is the baseline that the turn-over
    // below must not raise.
    set.prepareTurnOverVariants();
    EXPECT_GT(set.cachedCount(), 0u);
    size_t prepared = set.cachedCount();
    // A turn-over now finds every variant it needs already made.
    auto card = makeCard(&set, 50, 50, CardCategory::Fixed, 5, Suit::Clubs);
    card->turnOver();
    // Five updates cover a whole turn-over. Composing after each one requests the picture of that
    // step, so a scale left out of the preparation would raise the count.
    for (int i = 0; i < 5; ++i) {
        card->update(0.033f);
        card->compose();
    }
    EXPECT_EQ(set.cachedCount(), prepared);
}

TEST(CardGeometry, LoadedCardIsCentredOnItsPosition)
{
    // With a card set the loader's "x" and "y" end up as the middle of the back.
    CardDesign design;
    auto card = makeCard(&design.set, 100, 200, CardCategory::Fixed, 2, Suit::Clubs);
    // makeCard gives the card a position without a size, and the set then supplies the 20 x 30
    // back: 100 - 20 / 2 = 90 and 200 - 30 / 2 = 185.
    EXPECT_EQ(card->rect(), Rect(90, 185, BackW, BackH));
    // Without a set there is no picture, but everything else works.
    Card bare;
    bare.setValue(4);
    EXPECT_FALSE(bare.compose());
    EXPECT_EQ(bare.cardImage().surface(), nullptr);
    EXPECT_EQ(bare.value(), 4);
}

// Expected colours at one point inside the value glyph and one inside the suit glyph. White is the
// bare front and means that no glyph was drawn there.
struct FaceCase {
    const char* name;
    int value;
    int suit;
    Rgba8 valueCell;
    Rgba8 suitCell;
};

// Values 1 to 10 use glyph row value - 1, and 12 to 14 (jack, queen, king) use value - 2, because
// 11 has no glyph. A seven takes row 6, red 10 + 10 * 6 = 70, and a king row 12, red 130. Clubs
// and spades use the first column, green 50, hearts and diamonds the second, green 150. Suit
// glyphs use row suit + 1, so clubs give green 40 * 2 = 80, while row 0 is kept for the ace of
// spades.
TEST(CardComposition, ValueAndSuitGlyphsComeFromTheirRowsAndColumns)
{
    CardDesign design;
    const Rgba8 white { 255, 255, 255, 255 };
    const FaceCase cases[] = {
        { "seven of clubs", 7, Suit::Clubs, { 70, 50, 0, 255 }, { 200, 80, 77, 255 } },
        { "seven of hearts uses the red column", 7, Suit::Hearts, { 70, 150, 0, 255 }, { 200, 120, 77, 255 } },
        { "king of diamonds uses row 13", 14, Suit::Diamonds, { 130, 150, 0, 255 }, { 200, 160, 77, 255 } },
        { "ace of spades has its own suit glyph", 1, Suit::Spades, { 10, 50, 0, 255 }, { 200, 0, 77, 255 } },
        { "ace of clubs uses row suit + 1", 1, Suit::Clubs, { 10, 50, 0, 255 }, { 200, 80, 77, 255 } },
        { "value 11 draws no value glyph", 11, Suit::Spades, white, { 200, 40, 77, 255 } },
        { "no suit draws no suit glyph", 4, Suit::None, { 40, 50, 0, 255 }, white },
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = makeCard(&design.set, 50, 50, CardCategory::Fixed, c.value, c.suit);
        ASSERT_TRUE(card->compose());
        const Surface& image = card->cardImage();
        ASSERT_EQ(image.width(), BackW);
        // The value glyph at (left, top) margins, the suit glyph at the bottom right.
        EXPECT_EQ(pixelOf(image, 2, 2), c.valueCell);
        // With margins of 1 the 4 x 5 suit glyph starts at (15, 24), and the added 1 samples it
        // just inside, at (16, 25).
        EXPECT_EQ(pixelOf(image, BackW - 1 - 4 + 1, BackH - 1 - 5 + 1), c.suitCell);
        // A point above the suit glyph that no glyph covers, so the front must show through
        // unchanged.
        EXPECT_EQ(pixelOf(image, 16, 15), white);
    }
}

// `middle` is the colour expected at (15, 15), where the strip's rows carry their marks; white
// means that no pips were drawn.
struct PipCase {
    const char* name;
    int value;
    int suit;
    Rgba8 middle;
};

// The strip row is suit * PipRowsPerSuit + value - 1. The two of clubs gives 10 + 1 = 11, the
// seven of hearts 20 + 6 = 26 and the ten of diamonds 30 + 9 = 39.
TEST(CardComposition, PipsComeFromTheirSuitAndValueRowUnderTheCornerGlyphs)
{
    // A transparent strip of 40 card-sized rows, each marked in the middle with its own
    // colour (red = row number) and with a mark under the value glyph's corner.
    CardDesign design;
    const int rows = 4 * CardSlot::PipRowsPerSuit;
    Surface* pips = design.make(CardSlot::Pips, BackW, rows * BackH, 0, 0, 0, 0);
    for (int row = 0; row < rows; ++row) {
        // The mark covers 14 to 16 in both directions of its row, so the sample at (15, 15) hits
        // its centre. Its red is the row number and tells which row was copied.
        fillCell(*pips, 14, row * BackH + 14, 3, 3, static_cast<uint8_t>(row), 99, 7);
        // This mark overlaps the value glyph at (2, 2). Its red of 1 matches no glyph, whose reds
        // start at 10, so pips drawn over the glyph would show up there.
        fillCell(*pips, 0, row * BackH, 5, 5, 1, 2, 3);
    }
    const Rgba8 white { 255, 255, 255, 255 };
    const PipCase cases[] = {
        { "ace of spades is row 0", 1, Suit::Spades, { 0, 99, 7, 255 } },
        { "two of clubs is the clubs' second row", 2, Suit::Clubs, { 11, 99, 7, 255 } },
        { "seven of hearts", 7, Suit::Hearts, { 26, 99, 7, 255 } },
        { "ten of diamonds is the last row", 10, Suit::Diamonds, { 39, 99, 7, 255 } },
        { "value 11 has no pips", 11, Suit::Diamonds, white },
        { "a queen shows her portrait instead", 13, Suit::Hearts, white },
        { "no suit, no pips", 5, Suit::None, white },
    };
    for (const PipCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = makeCard(&design.set, 50, 50, CardCategory::Fixed, c.value, c.suit);
        ASSERT_TRUE(card->compose());
        // The queen's picture spans x 4 to 13, which leaves (15, 15) white unless pips were drawn
        // as well.
        EXPECT_EQ(pixelOf(card->cardImage(), 15, 15), c.middle);
        // The value glyph is drawn after the pips, so the corner stays the glyph's.
        if (c.value <= 10) {
            // Only red is compared, because it depends on the glyph row alone while green changes
            // with the suit's column. The formula holds up to 10; higher values use other rows or
            // none.
            EXPECT_EQ(pixelOf(card->cardImage(), 2, 2).r, static_cast<uint8_t>(10 + 10 * (c.value - 1)));
        }
    }
    // Face down the pips stay hidden.
    auto down = makeCard(&design.set, 50, 50, CardCategory::Fixed, 3, Suit::Spades, Orientation::FaceDown);
    ASSERT_TRUE(down->compose());
    EXPECT_EQ(pixelOf(down->cardImage(), 15, 15), (Rgba8 { 0, 0, 255, 255 }));
}

// Follows one jack of clubs (value 12) from face down through face up and hover to half
// transparent. The state and side setters are followed by compose(), so that the picture read is
// the new one.
TEST(CardComposition, SidesStatesAndFacePictures)
{
    CardDesign design;
    auto card = makeCard(&design.set, 50, 50, CardCategory::Fixed, 12, Suit::Clubs, Orientation::FaceDown);
    card->compose();
    EXPECT_EQ(pixelOf(card->cardImage(), 10, 15), (Rgba8 { 0, 0, 255, 255 }));

    card->setOrientation(Orientation::FaceUp);
    card->compose();
    // The jack's picture: row 1 (clubs) drawn at (4, faceImageTopMargin).
    EXPECT_EQ(pixelOf(card->cardImage(), 5, 9), (Rgba8 { 50, CardSlot::Jack, 200, 255 }));
    // One pixel left of the face picture, which starts at x = 4, the front is untouched.
    EXPECT_EQ(pixelOf(card->cardImage(), 3, 9), (Rgba8 { 255, 255, 255, 255 }));

    card->setState(CardState::Hover);
    card->compose();
    // The point lies below the face picture and left of the suit glyph, so it shows the base
    // texture alone, now the hover one instead of the white front.
    EXPECT_EQ(pixelOf(card->cardImage(), 10, 25), (Rgba8 { 255, 255, 0, 255 }));

    // A card with alpha keeps its picture but draws it that transparent.
    card->setAlpha(0.5f);
    Canvas canvas(100, 100);
    SDL_FillRect(canvas.target.surface(), nullptr, 0);
    card->render(canvas.painter);
    // The card's corner is at (40, 35), so canvas point (50, 60) is card point (10, 25), the hover
    // yellow sampled above. Red 255 at half alpha over black gives about 127, and the margin of 2
    // allows for rounding in the blend.
    EXPECT_NEAR(canvas.target.channelAt(50, 60, 0), 127, 2);
}

// A selected joker shows a frame of its strip in a 60 x 88 picture, larger than the 52 x 80 frame.
// A used key shows the KeyBack texture.
TEST(CardComposition, SpecialCardsShowTheirStripFrames)
{
    CardDesign design;
    auto joker = makeCard(&design.set, 50, 50, CardCategory::Joker);
    EXPECT_EQ(pixelOf(joker->cardImage(), 5, 5), (Rgba8 { 10, 20, 30, 255 }));
    joker->setState(CardState::Selected);
    joker->update(0.033f);
    joker->compose();
    EXPECT_EQ(joker->cardImage().width(), 60);
    EXPECT_EQ(joker->cardImage().height(), 88);
    // One update moves the joker from frame 0 to frame 1, and the strip's red channel is the frame
    // number.
    EXPECT_EQ(pixelOf(joker->cardImage(), 10, 10), (Rgba8 { 1, CardSlot::JokerSelect, 99, 255 }));
    // Beyond the old face and outside the frame stays transparent.
    EXPECT_EQ(pixelOf(joker->cardImage(), 58, 1).a, 0);

    auto key = makeCard(&design.set, 50, 50, CardCategory::Key);
    key->setState(CardState::Used);
    key->compose();
    EXPECT_EQ(pixelOf(key->cardImage(), 10, 10), (Rgba8 { 14, 24, 34, 255 }));
}

TEST(CardAnimation, SelectionAndLockStrips)
{
    CardDesign design;
    auto joker = makeCard(&design.set, 50, 50, CardCategory::Joker);
    joker->setState(CardState::Selected);
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        joker->update(0.01f);
        frames.push_back(joker->animFrame());
    }
    // A joker moves on every update and wraps after frame 5.
    EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 4, 5, 0, 1 }));

    auto magnet = makeCard(&design.set, 50, 50, CardCategory::Magnet);
    magnet->setState(CardState::Selected);
    frames.clear();
    for (int i = 0; i < 8; ++i) {
        magnet->update(0.02f);
        // Steps of 0.02 s add up to 0.06 on the third update, past the wait of 0.05, and the frame
        // moves on the update after that. The count then starts again, so the changes come on
        // updates 4 and 8.
        frames.push_back(magnet->animFrame());
    }
    // A key or magnet waits 0.05 s between frames.
    EXPECT_EQ(frames, (std::vector<int> { 0, 0, 0, 1, 1, 1, 1, 2 }));

    // A used lock moves one frame per update and stops at its last frame, 17, instead of wrapping.
    // It counts as unlocked only there: 16 updates reach frame 16 and are not enough.
    auto lock = makeCard(&design.set, 50, 50, CardCategory::Lock);
    lock->setState(CardState::Used);
    for (int i = 0; i < 16; ++i)
        lock->update(0.033f);
    EXPECT_EQ(lock->animFrame(), 16);
    EXPECT_FALSE(lock->isUnlocked());
    for (int i = 0; i < 5; ++i)
        lock->update(0.033f);
    EXPECT_EQ(lock->animFrame(), 17);
    EXPECT_TRUE(lock->isUnlocked());

    // Leaving the state stops the frames where they are.
    joker->setState(CardState::Normal);
    int stopped = joker->animFrame();
    joker->update(0.01f);
    EXPECT_EQ(joker->animFrame(), stopped);
}

// Four updates show the card part way through its turn, and the fifth ends it and changes the
// side. A lock has no such phase and turns within the call.
TEST(CardAnimation, TurnOverTakesFiveUpdatesAndSpecialsTurnAtOnce)
{
    CardDesign design;
    auto card = makeCard(&design.set, 50, 50, CardCategory::Random, 0, Suit::None, Orientation::FaceDown);
    Rect before = card->rect();
    card->turnOver();
    for (int i = 0; i < 4; ++i) {
        card->update(0.033f);
        EXPECT_TRUE(card->isFlipping());
        card->compose();
        // The face narrows and widens inside a picture of the full size; the rectangle stays.
        EXPECT_EQ(card->rect(), before);
        EXPECT_EQ(card->cardImage().width(), BackW);
        // Even the widest step, 0.92 of 20 pixels, leaves the last column uncovered, so it must be
        // transparent.
        EXPECT_EQ(pixelOf(card->cardImage(), BackW - 1, 15).a, 0);
    }
    // A change of side while it turns is ignored.
    card->setOrientation(Orientation::FaceUp);
    EXPECT_EQ(card->orientation(), Orientation::FaceDown);
    card->update(0.033f);
    EXPECT_FALSE(card->isFlipping());
    // The new side comes from the finished turn, since the setOrientation call above had no
    // effect.
    EXPECT_EQ(card->orientation(), Orientation::FaceUp);

    auto lock = makeCard(&design.set, 50, 50, CardCategory::Lock, 0, Suit::None, Orientation::FaceDown);
    lock->turnOver();
    EXPECT_FALSE(lock->isFlipping());
    EXPECT_EQ(lock->orientation(), Orientation::FaceUp);
}

TEST(CardAnimation, FadeEasesToItsTarget)
{
    CardDesign design;
    auto card = makeCard(&design.set, 50, 50, CardCategory::Fixed, 3, Suit::Clubs);
    card->fadeTo(0.0f, 0.4f);
    card->update(0.1f);
    EXPECT_FLOAT_EQ(card->alpha(), 0.75f);
    card->update(0.1f);
    EXPECT_FLOAT_EQ(card->alpha(), 0.375f);
    card->update(0.2f);
    EXPECT_FLOAT_EQ(card->alpha(), 0.0f);
    EXPECT_FALSE(card->fadeRunning());
}

// While the double swings, the card itself is hidden by alpha 0 and gets no updates. A count of 2
// gives three swings from 0 to 4 and back. At the end the card gets back its alpha and visibility,
// and the board is no longer busy.
TEST(CardShake, FiniteShakeSwingsThreeTimesAndGivesTheCardBack)
{
    CardScreen screen;
    Card* card = screen.place(200, 200, CardCategory::Fixed, 5, Suit::Clubs);
    screen.board->setBusy(true);
    const Rect home = worldBounds(*card);
    card->shake(2, 0.0f);
    Card* d = card->partner();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parent(), screen.area);
    // A position inside the area can be compared with world coordinates because the level area
    // lies at (0, 0).
    EXPECT_EQ(d->rect().x, home.x);
    EXPECT_FLOAT_EQ(card->alpha(), 0.0f);
    EXPECT_FALSE(card->hasFlags(FlagUpdate));

    // Record the double's offsets along the diagonal until it goes away.
    std::vector<int> offsets;
    // The limit of 100 frames turns a shake that does not end into a failure instead of a hang.
    // The double is read only while the card still names it as partner, since it may be gone
    // afterwards.
    for (int i = 0; i < 100 && card->partner(); ++i) {
        int dx = d->rect().x - home.x;
        // Only changes are recorded, so the number of frames spent at one offset does not matter.
        if (offsets.empty() || offsets.back() != dx)
            offsets.push_back(dx);
        screen.frame();
    }
    EXPECT_EQ(offsets, (std::vector<int> { 0, 2, 4, 2, 0, 2, 4, 2, 0, 2, 4, 2, 0 }));
    EXPECT_EQ(card->partner(), nullptr);
    EXPECT_TRUE(card->notShaking());
    EXPECT_FLOAT_EQ(card->alpha(), 1.0f);
    EXPECT_TRUE(card->hasFlags(FlagsVisible));
    EXPECT_FALSE(screen.board->isBusy());
    screen.frame();
    // After one more frame the layout is again the area's only child, so no double stays behind.
    EXPECT_EQ(screen.area->count(), 1);
}

// stopShake() lets the running swing come to rest, which takes some frames, while endShakeNow()
// removes the double within the call.
TEST(CardShake, EndlessShakeStopsAtRestOrAtOnce)
{
    CardScreen screen;
    Card* card = screen.place(200, 200, CardCategory::Key);
    card->shakeForever(0.0f);
    screen.frames(40);
    ASSERT_NE(card->partner(), nullptr);
    card->stopShake();
    screen.frames(10);
    EXPECT_EQ(card->partner(), nullptr);

    card->shakeForever(0.0f);
    ASSERT_NE(card->partner(), nullptr);
    card->endShakeNow();
    EXPECT_EQ(card->partner(), nullptr);
    EXPECT_EQ(screen.area->count(), 1);

    // A card destroyed while it shakes leaves its double hidden from the next frame on.
    card->shakeForever(0.0f);
    Card* d = card->partner();
    // The card is taken out of the board before it is deleted, so that the tree keeps no pointer
    // to it. The double stays in the level area, which is why `d` can still be read below.
    screen.board->remove(card);
    delete card;
    screen.frame();
    EXPECT_FALSE(d->hasFlags(FlagRender));
    EXPECT_EQ(d->partner(), nullptr);
}

// There is nothing to compare here. The test passes when the destructors run through although
// cards and doubles refer to each other, with one shake endless and one finite, both under way.
TEST(CardShake, ScreenTornDownWhileCardsShake)
{
    // The whole tree goes at once, source cards and doubles in any order.
    auto screen = std::make_unique<CardScreen>();
    Card* card = screen->place(200, 200, CardCategory::Fixed, 5, Suit::Clubs);
    screen->place(300, 200, CardCategory::Joker)->shakeForever(0.0f);
    card->shake(5, 0.0f);
    screen->frames(3);
    screen.reset();
}

// The card is in no tree, so no level area can take a double. The request must then change
// nothing, above all not hide the card, because nothing would be shown in its place.
TEST(CardShake, WithoutALevelAreaTheCardStaysStill)
{
    CardDesign design;
    auto card = makeCard(&design.set, 50, 50, CardCategory::Fixed, 2, Suit::Clubs);
    card->shake(2, 0.1f);
    EXPECT_EQ(card->partner(), nullptr);
    EXPECT_TRUE(card->notShaking());
    EXPECT_FLOAT_EQ(card->alpha(), 1.0f);
}

// A reserve card lies inside a stack inside the pile, so its own coordinates differ from those of
// the double in the level area, and only world bounds can be compared. The frames after deal() let
// the cards land first.
TEST(CardShake, DoubleOfAReserveCardStandsWhereTheCardIsSeen)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(3, 300, 450);
    pile->deal();
    screen.frames(20);
    Card* card = static_cast<Card*>(pile->stack(2).childAt(0));
    Rect seen = worldBounds(*card);
    // The double is there at once although the shake waits 0.5 s, so its place can be compared
    // before it moves.
    card->shake(1, 0.5f);
    ASSERT_NE(card->partner(), nullptr);
    EXPECT_EQ(worldBounds(*card->partner()), seen);
    // Hover set by the board shows on the double, which is what the player sees.
    screen.board->setHover(card);
    EXPECT_EQ(card->partner()->state(), CardState::Hover);
    screen.board->setHover(nullptr);
    EXPECT_EQ(card->partner()->state(), CardState::Normal);
    // The board also reaches cards that lie in the pile's stacks, not only its direct children.
    screen.board->stopAllShakes();
    EXPECT_EQ(card->partner(), nullptr);
}

// ---- Pictures drawn exactly as before ----

// A design whose every texture is noise, alpha included, at the game's own sizes, so that
// every copied, interpolated and blended byte counts.
struct NoisyDesign {
    // Owns the surfaces; the set holds only plain pointers to them. Members are destroyed in
    // reverse order, so the set goes before its textures.
    std::vector<std::unique_ptr<Surface>> textures;
    CardSet set;

    void make(int slot, int w, int h, std::mt19937& random)
    {
        textures.push_back(std::make_unique<Surface>(Surface::createCanvas(w, h)));
        SDL_Surface* s = textures.back()->surface();
        for (int y = 0; y < h; ++y) {
            // Rows are found through the pitch, because a surface may pad its rows beyond w * 4
            // bytes.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x)
                row[x] = static_cast<uint32_t>(random());
        }
        set.setSlot(slot, textures.back().get());
    }

    NoisyDesign()
    {
        // One seeded generator fills all slots in turn, so two designs hold the same noise.
        // Adding, resizing or reordering a make() call changes the textures after it, and with
        // them the fingerprint expected by CrowdedLayoutRendersTheSameCanvas.
        std::mt19937 random(2024);
        for (int slot : { CardSlot::Back, CardSlot::Front, CardSlot::Hover, CardSlot::Joker, CardSlot::Key,
                 CardSlot::KeyBack, CardSlot::Lock, CardSlot::Magnet })
            make(slot, 52, 80, random);
        make(CardSlot::Select, 60, 88, random);
        for (int slot : { CardSlot::Jack, CardSlot::Queen, CardSlot::King })
            make(slot, 44, 152, random);
        // The grid is the one CardDesign uses: 2 columns by 13 rows make value glyphs of 13 x 15,
        // and the 5 suit rows below make glyphs of 12 x 12.
        make(CardSlot::Values, 26, 195, random);
        make(CardSlot::Suits, 12, 60, random);
        for (int slot : { CardSlot::JokerSelect, CardSlot::KeySelect, CardSlot::MagnetSelect })
            make(slot, 52 * 6, 80, random);
        make(CardSlot::KeyLockAnim, 52 * 18, 80, random);
        for (int i = 0; i < 4; ++i)
            set.setMargin(i, 3);
        set.setFaceImageTopMargin(14);
    }
};

// True when both pictures have the same size and the same bytes, alpha included. Rows are compared
// one by one at 4 bytes a pixel, so padding at their ends does not count. A null surface on either
// side gives false, which makes a failed rotation fail the check.
bool samePicture(const Surface& a, SDL_Surface* b)
{
    SDL_Surface* s = a.surface();
    if (!s || !b || s->w != b->w || s->h != b->h)
        return false;
    for (int y = 0; y < s->h; ++y) {
        if (std::memcmp(static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<uint8_t*>(b->pixels) + y * b->pitch,
                static_cast<size_t>(s->w) * 4)
            != 0)
            return false;
    }
    return true;
}

// The picture of a turned card is the library's rotation of the same card's upright
// picture, and a face-down card's upright picture is SDL's own copy of the back: the
// pictures the game composed before it copied and rotated pixels itself.
TEST(CardComposition, PicturesAreTheLibrarysCopiesAndRotations)
{
    NoisyDesign design;
    SDL_Surface* back = design.set.slot(CardSlot::Back)->surface();
    Surface sdlCopy { Surface::createCanvas(back->w, back->h) };
    // With alpha blending off, SDL copies all four channels as they are. With it on, the back
    // would be blended into the empty canvas and the alpha there left alone. The flag is set again
    // afterwards because the design still uses this surface.
    SDL_SetAlpha(back, 0, 0);
    SDL_BlitSurface(back, nullptr, sdlCopy.surface(), nullptr);
    SDL_SetAlpha(back, SDL_SRCALPHA, 255);

    struct Shown {
        CardCategory category;
        int value;
        int suit;
        Orientation orientation;
    };
    const Shown shown[] = {
        { CardCategory::Random, 7, Suit::Hearts, Orientation::FaceDown },
        { CardCategory::Random, 13, Suit::Hearts, Orientation::FaceUp },
        { CardCategory::Fixed, 1, Suit::Spades, Orientation::FaceUp },
        { CardCategory::Magnet, 0, Suit::None, Orientation::FaceUp },
    };
    // Small, right, negative and almost full turns. 0.01 is close to upright but still has to
    // match the library's rotation instead of the plain copy.
    const float angles[] = { 16.0f, 33.0f, 90.0f, 180.0f, 245.5f, -30.0f, 359.0f, 0.01f };
    for (const Shown& s : shown) {
        auto upright = makeCard(&design.set, 100, 100, s.category, s.value, s.suit, s.orientation);
        if (s.orientation == Orientation::FaceDown && s.category == CardCategory::Random) {
            EXPECT_TRUE(samePicture(upright->cardImage(), sdlCopy.surface()));
        }
        for (float angle : angles) {
            SCOPED_TRACE(::testing::Message() << "value " << s.value << " at " << angle);
            auto turned = makeCard(&design.set, 100, 100, s.category, s.value, s.suit, s.orientation, angle);
            // rotozoomSurface returns a new surface that the caller must free. The checks do not
            // end the test when they fail, so the free below is reached each time.
            SDL_Surface* library = rotozoomSurface(upright->cardImage().surface(), angle, 1.0, SMOOTHING_ON);
            EXPECT_TRUE(samePicture(turned->cardImage(), library));
            SDL_FreeSurface(library);
        }
    }
}

// Face-down cards at one angle show one picture, the one each would have composed alone;
// a card that fades, turns face up or changes its angle leaves the others' picture as it
// was, and a new back or a cleared cache starts afresh.
TEST(CardComposition, FaceDownCardsShareTheirBackPerAngle)
{
    NoisyDesign design;
    // A second design with the same noise but its own cache, so its card is composed without any
    // sharing and can serve as the reference.
    NoisyDesign alone;
    auto a = makeCard(&design.set, 100, 100, CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 33.0f);
    auto b = makeCard(&design.set, 300, 100, CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 33.0f);
    auto c = makeCard(&design.set, 300, 100, CardCategory::Fixed, 5, Suit::Clubs, Orientation::FaceDown);
    auto reference = makeCard(&alone.set, 100, 100, CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 33.0f);
    EXPECT_EQ(a->cardImage().surface(), b->cardImage().surface());
    // Two pictures for three cards: one at 33 degrees for a and b, and one upright for c.
    EXPECT_EQ(design.set.backPictureCount(), 2u);
    EXPECT_TRUE(samePicture(b->cardImage(), reference->cardImage().surface()));
    EXPECT_EQ(a->rect(), reference->rect());

    // The alpha belongs to the whole surface, so a shared one would fade b as well. Card a
    // therefore gets its own copy with the same pixels, and 0.5 * 255 becomes 127.
    a->setAlpha(0.5f);
    EXPECT_NE(a->cardImage().surface(), b->cardImage().surface());
    EXPECT_TRUE(b->cardImage().hasAlpha(255));
    EXPECT_TRUE(a->cardImage().hasAlpha(127));
    EXPECT_TRUE(samePicture(a->cardImage(), b->cardImage().surface()));

    SDL_Surface* shared = b->cardImage().surface();
    // Card d starts on the same angle and back as b. Turned face up, it must compose into a
    // surface of its own, or its face would be painted into b's picture.
    auto d = makeCard(&design.set, 500, 100, CardCategory::Random, 0, Suit::None, Orientation::FaceDown, 33.0f);
    d->setOrientation(Orientation::FaceUp);
    d->setValue(9);
    d->compose();
    EXPECT_NE(d->cardImage().surface(), shared);
    EXPECT_TRUE(samePicture(b->cardImage(), reference->cardImage().surface()));
    b->setRotation(34.0f);
    EXPECT_EQ(b->cardImage().surface() == shared, false);
    EXPECT_TRUE(samePicture(a->cardImage(), reference->cardImage().surface()));

    // A new back drops the pictures made from the old one. Card c shows the new texture once it is
    // composed again.
    design.set.setSlot(CardSlot::Back, design.set.slot(CardSlot::Front));
    EXPECT_EQ(design.set.backPictureCount(), 0u);
    c->compose();
    EXPECT_TRUE(samePicture(c->cardImage(), design.set.slot(CardSlot::Front)->surface()));
    design.set.clearCache();
    EXPECT_EQ(design.set.backPictureCount(), 0u);
}

// Hashes the visible pixels at 4 bytes each and leaves out row padding, whose content is not part
// of the picture. The result depends on the order of the bytes, so equal colours in other places
// give another value.
uint64_t fingerprint(const Surface& canvas)
{
    // FNV-1a over every byte of every row.
    uint64_t hash = 14695981039346656037ull;
    SDL_Surface* s = canvas.surface();
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < s->w * 4; ++i)
            hash = (hash ^ row[i]) * 1099511628211ull;
    }
    return hash;
}

// A crowded layout (face-down and face-up cards of every kind, turned through many angles,
// hovered, selected and half faded, over an opaque table) renders to exactly the canvas the
// game drew before it copied, cleared and rotated pixels itself. The fingerprint was taken
// from that earlier build; any changed byte changes it.
TEST(CardComposition, CrowdedLayoutRendersTheSameCanvas)
{
    NoisyDesign design;
    Document document;
    auto* board = new CardBoard;
    board->setAutoBounds(false, false, false, false);
    board->setRect(0, 0, 800, 600, Notify::No);
    document.add(board);
    // The fixed seed repeats the same draws on each run. How many are taken differs from card to
    // card, so one draw added, dropped or moved changes the cards after it and the expected value.
    std::mt19937 random(7);
    for (int i = 0; i < 60; ++i) {
        const int kinds = 7;
        int kind = static_cast<int>(random() % kinds);
        // Kinds 0 to 3 make a Random card, 4 cases in 7. Kinds 4 to 6 become the categories
        // numbered 2 to 4, so the numeric order of CardCategory matters here.
        CardCategory category = kind < 4 ? CardCategory::Random : static_cast<CardCategory>(kind - 2);
        int value = kind < 4 ? static_cast<int>(1 + random() % 14) : 0;
        int suit = kind < 4 ? static_cast<int>(random() % 4) : Suit::None;
        Orientation side = random() % 3 == 0 ? Orientation::FaceDown : Orientation::FaceUp;
        float angle = random() % 2 == 0 ? 0.0f : static_cast<float>(random() % 3600) / 10.0f;
        auto card = makeCard(&design.set, 40 + static_cast<int>(random() % 720), 40 + static_cast<int>(random() % 520),
            category, value, suit, side, angle);
        if (random() % 5 == 0)
            card->setState(random() % 2 == 0 ? CardState::Hover : CardState::Selected);
        if (random() % 6 == 0)
            card->setAlpha(0.5f);
        board->add(card.release());
    }
    Surface canvas { Surface::createCanvas(800, 600) };
    SDL_FillRect(canvas.surface(), nullptr, SDL_MapRGBA(canvas.surface()->format, 30, 90, 60, 255));
    // A render pass redraws only invalid areas, so the whole document is marked first.
    document.invalidateAll();
    runRenderPass(document, canvas);
    EXPECT_EQ(fingerprint(canvas), 0x7bb769cd2ed4f2f5ull) << std::hex << fingerprint(canvas);
}

// Dealing a value to a card that lies face down changes nothing on the screen, so nothing
// is redrawn; a card whose face shows takes its new value at once. Either way the board
// drawn afresh shows what the cards now are.
TEST(CardComposition, NewValuesRedrawOnlyTheCardsThatShowThem)
{
    // `redrawn` tells whether a new value and suit must leave invalid areas in the document.
    struct Case {
        const char* what;
        CardCategory category;
        Orientation orientation;
        float angle;
        bool redrawn;
    };
    const Case cases[] = {
        { "face down", CardCategory::Random, Orientation::FaceDown, 0.0f, false },
        { "face down, turned", CardCategory::Random, Orientation::FaceDown, 33.0f, false },
        { "fixed, face down", CardCategory::Fixed, Orientation::FaceDown, 0.0f, false },
        { "face up", CardCategory::Random, Orientation::FaceUp, 0.0f, true },
        { "joker", CardCategory::Joker, Orientation::FaceUp, 0.0f, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoisyDesign design;
        Document document;
        // An opaque table under the board, so that every redraw starts from it.
        auto* table = new Frame;
        table->setRect(0, 0, 800, 600, Notify::No);
        document.add(table);
        auto* board = new CardBoard;
        board->setAutoBounds(false, false, false, false);
        board->setRect(0, 0, 800, 600, Notify::No);
        document.add(board);
        Card* card = makeCard(&design.set, 200, 150, c.category, 3, Suit::Clubs, c.orientation, c.angle).release();
        board->add(card);
        Surface canvas { Surface::createCanvas(800, 600) };
        document.invalidateAll();
        runRenderPass(document, canvas);
        const uint64_t before = fingerprint(canvas);
        // The first pass must use up its invalid areas; a leftover would make the check after the
        // setters true without their doing.
        ASSERT_FALSE(document.hasInvalidAreas());

        card->setValue(11);
        card->setSuit(Suit::Hearts);
        EXPECT_EQ(document.hasInvalidAreas(), c.redrawn);
        runRenderPass(document, canvas);
        const uint64_t drawn = fingerprint(canvas);
        // Draws everything again and compares it with the canvas that got only the partial redraw.
        // A setter that changed the look without invalidating the card would leave old pixels
        // there and a different fingerprint.
        document.invalidateAll();
        runRenderPass(document, canvas);
        EXPECT_EQ(fingerprint(canvas), drawn) << "the screen does not show what the card is";
        if (!c.redrawn) {
            // Only the hidden cards are held to the first picture. A redrawn card may look
            // different or, as nothing here forbids, the same.
            EXPECT_EQ(drawn, before);
        }
    }
}

}
