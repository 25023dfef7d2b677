#pragma once

// A small card design whose every texture is filled with colours that say where they came
// from, cards built on it, and a card screen (level area, board, labels) to play on.

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardGameHost.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/UndoBox.h"
#include "cards/WorldBounds.h"
#include "xui/Clock.h"
#include "xui/Document.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/Score.h"
#include "xui/EventTraversal.h"
#include "xui/WidgetFixtures.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace quillory::testing {

// Card sizes of the design: back 20 x 30, selection highlight 24 x 34.
constexpr int BackW = 20;
constexpr int BackH = 30;
constexpr int SelectW = 24;
constexpr int SelectH = 34;

inline void fillCell(Surface& surface, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    SDL_Surface* pixels = surface.surface();
    SDL_Rect cell { static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h) };
    SDL_FillRect(pixels, &cell, SDL_MapRGBA(pixels->format, r, g, b, a));
}

struct Rgba8 {
    int r, g, b, a;
    bool operator==(const Rgba8& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline Rgba8 pixelOf(const Surface& surface, int x, int y)
{
    return { surface.channelAt(x, y, 0), surface.channelAt(x, y, 1), surface.channelAt(x, y, 2),
        surface.channelAt(x, y, 3) };
}

// Value glyphs are 4 x 5 cells: red = 10 + 10 * row, green = 50 + 100 * column. Suit glyphs
// are 4 x 5: green = 40 * row. Face pictures 10 x 10 per suit row: red = 50 * row.
struct CardDesign {
    std::vector<std::unique_ptr<Surface>> textures;
    CardSet set;

    Surface* make(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        textures.push_back(solidSurface(w, h, r, g, b, a));
        set.setSlot(slot, textures.back().get());
        return textures.back().get();
    }

    CardDesign()
    {
        make(CardSlot::Back, BackW, BackH, 0, 0, 255);
        make(CardSlot::Front, BackW, BackH, 255, 255, 255);
        make(CardSlot::Hover, BackW, BackH, 255, 255, 0);
        make(CardSlot::Select, SelectW, SelectH, 0, 255, 0, 128);
        Surface* values = make(CardSlot::Values, 8, 65, 0, 0, 0);
        for (int row = 0; row < 13; ++row) {
            for (int column = 0; column < 2; ++column)
                fillCell(*values, column * 4, row * 5, 4, 5, static_cast<uint8_t>(10 + 10 * row),
                    static_cast<uint8_t>(50 + 100 * column), 0);
        }
        Surface* suits = make(CardSlot::Suits, 4, 25, 0, 0, 0);
        for (int row = 0; row < 5; ++row)
            fillCell(*suits, 0, row * 5, 4, 5, 200, static_cast<uint8_t>(40 * row), 77);
        for (int slot : { CardSlot::Jack, CardSlot::Queen, CardSlot::King }) {
            Surface* face = make(slot, 10, 40, 0, 0, 0);
            for (int row = 0; row < 4; ++row)
                fillCell(*face, 0, row * 10, 10, 10, static_cast<uint8_t>(50 * row), static_cast<uint8_t>(slot), 200);
        }
        make(CardSlot::Joker, BackW, BackH, 10, 20, 30);
        make(CardSlot::Key, BackW, BackH, 11, 21, 31);
        make(CardSlot::Lock, BackW, BackH, 12, 22, 32);
        make(CardSlot::Magnet, BackW, BackH, 13, 23, 33);
        make(CardSlot::KeyBack, 52, 80, 14, 24, 34);
        for (int slot : { CardSlot::JokerSelect, CardSlot::KeySelect, CardSlot::MagnetSelect, CardSlot::KeyLockAnim }) {
            int frames = slot == CardSlot::KeyLockAnim ? 18 : 6;
            Surface* strip = make(slot, 52 * frames, 80, 0, 0, 0);
            for (int frame = 0; frame < frames; ++frame)
                fillCell(*strip, frame * 52, 0, 52, 80, static_cast<uint8_t>(frame), static_cast<uint8_t>(slot), 99);
        }
        make(CardSlot::PilePlate, SelectW, SelectH, 60, 60, 60);
        make(CardSlot::ReservePlate, SelectW, SelectH, 70, 70, 70);
        make(CardSlot::UndoPlate, SelectW, SelectH, 80, 80, 80);
        make(CardSlot::UndoBar, SelectW, 4, 90, 90, 90);
        set.setMargin(0, 1);
        set.setMargin(1, 1);
        set.setMargin(2, 1);
        set.setMargin(3, 1);
        set.setFaceImageTopMargin(8);
    }
};

// Centre of a card placed with makeCard.
inline std::unique_ptr<Card> makeCard(CardSet* set, int cx, int cy, CardCategory category, int value = 0,
    int suit = Suit::None, Orientation orientation = Orientation::FaceUp, float rotation = 0.0f)
{
    auto card = std::make_unique<Card>();
    card->setRect(cx, cy, 0, 0, Notify::No);
    card->setCategory(category);
    card->setValue(value);
    card->setSuit(suit);
    card->setOrientation(orientation);
    card->setCardSet(set);
    if (rotation != 0.0f)
        card->setRotation(rotation);
    return card;
}

// The level area's kind, so that shake doubles find a home.
class TestLevelArea : public Container {
public:
    TestLevelArea()
        : Container(133)
    {
        setAutoBounds(false, false, false, false);
        setRect(0, 0, 800, 600, Notify::No);
    }
    bool isKindOf(ElementKind kind) const override { return kind == 133 || Container::isKindOf(kind); }
};

// Records what the board asked of the Application.
struct RecordingHost : CardGameHost {
    int autoHintResets = 0;
    int playDisabled = 0;
    int completed = 0;
    std::vector<std::string> messages;

    void resetAutoHintCountdown() override { ++autoHintResets; }
    void disablePlay() override { ++playDisabled; }
    void completeLevel() override { ++completed; }
    void showUseSpecialCardMessage() override { messages.push_back("use special"); }
    void showNoMoreMatchesMessage() override { messages.push_back("no more matches"); }
    void showSingleCardMessage() override { messages.push_back("single card"); }
    void startShuffleSequence() override { ++shuffles; }
    void onLevelStarted() override { ++levelStarts; }
    int shuffles = 0;
    int levelStarts = 0;
};

// A card screen: document > level area > layout > board, then the score label, bonus label,
// key image and two message labels that follow the board; a score display; an undo box.
struct CardScreen {
    CardDesign design;
    EvenFont font { 5, 8 };
    Document document;
    TestLevelArea* area { new TestLevelArea };
    Container* layout { new Container };
    CardBoard* board { new CardBoard };
    Label* scoreLabel { new Label };
    Label* bonusLabel { new Label };
    Image* keyImage { new Image };
    Label* messageA { new Label };
    Label* messageB { new Label };
    Score score;
    Clock clock;
    UndoBox* undoBox { nullptr };
    RecordingHost host;

    explicit CardScreen(bool withUndoBox = true)
    {
        document.add(area);
        area->add(layout);
        layout->setAutoBounds(false, false, false, false);
        layout->setRect(0, 0, 800, 600, Notify::No);
        board->setAutoBounds(false, false, false, false);
        board->setRect(0, 0, 800, 600, Notify::No);
        layout->add(board);
        for (Label* label : { scoreLabel, bonusLabel, messageA, messageB }) {
            label->setFont(&font.font);
            label->clearFlags(FlagsVisible);
        }
        layout->add(scoreLabel);
        layout->add(bonusLabel);
        keyImage->clearFlags(FlagsVisible);
        layout->add(keyImage);
        layout->add(messageA);
        layout->add(messageB);
        board->setScore(&score);
        board->setClock(&clock);
        board->setHost(&host);
        if (withUndoBox) {
            undoBox = new UndoBox;
            undoBox->setRect(600, 500, 0, 0, Notify::No);
            undoBox->setCardSet(&design.set);
            board->add(undoBox);
            board->setUndoBox(undoBox);
        }
    }

    // Puts a card on the board, below the undo box and pile.
    Card* place(int cx, int cy, CardCategory category, int value = 0, int suit = Suit::None,
        Orientation orientation = Orientation::FaceUp, float rotation = 0.0f)
    {
        auto card = makeCard(&design.set, cx, cy, category, value, suit, orientation, rotation);
        Card* raw = card.release();
        int index = board->count();
        for (int i = 0; i < board->count(); ++i) {
            if (!board->childAt(i)->isKindOf(Card::Kind)) {
                index = i;
                break;
            }
        }
        board->insertAt(raw, index);
        return raw;
    }

    CardPile* addPile(int stockCards, int x = 100, int y = 450)
    {
        auto* pile = new CardPile;
        pile->setRect(x, y, 0, 0, Notify::No);
        pile->setCardSet(&design.set);
        pile->setCardCount(stockCards);
        pile->setBoard(board);
        board->add(pile);
        board->setPile(pile);
        return pile;
    }

    // One frame as the game runs it: update, then redraw what became invalid.
    void frame(float dt = 0.033f)
    {
        runFramePasses(document, canvas, dt);
    }

    void send(const InputEvent& event) { EventTraversal(event).run(&document); }
    // The pointer moves to (x, y), presses and lets go there.
    void click(int x, int y)
    {
        send(motion(x, y));
        send(press(x, y));
        send(release(x, y));
    }

    // Clicks the middle of a card where it lies on the canvas now.
    void clickCard(const Card& card)
    {
        Rect world = worldBounds(card);
        click(world.x + world.w / 2, world.y + world.h / 2);
    }

    // Selects `a`, then presses `b`: a match when the two go together.
    void match(const Card& a, const Card& b)
    {
        clickCard(a);
        clickCard(b);
    }

    Surface canvas { Surface::createCanvas(800, 600) };
    void frames(int n, float dt = 0.033f)
    {
        for (int i = 0; i < n; ++i)
            frame(dt);
    }
};

}
