// Card game timings: finding the free cards of a crowded layout, composing a card on each
// step of its turn-over with the x-scaled variants made in advance or on first use, and
// one frame of play on the card screen while a matched pair flies into the undo box.

#include "DataPack.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/LevelInstaller.h"
#include "cards/UndoBox.h"
#include "platform/Font.h"
#include "platform/InputEvent.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/EventTraversal.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/Score.h"
#include "xui/XuiLoader.h"

#include <SDL/SDL.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// A design with card-sized textures (52 x 80) in every slot a playing card composes from.
struct BenchDesign {
    std::vector<std::unique_ptr<Surface>> textures;
    CardSet set;

    BenchDesign()
    {
        auto make = [&](int slot, int w, int h) {
            textures.push_back(std::make_unique<Surface>(Surface::createCanvas(w, h)));
            SDL_Surface* s = textures.back()->surface();
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 180, 160, 255));
            set.setSlot(slot, textures.back().get());
        };
        make(CardSlot::Back, 52, 80);
        make(CardSlot::Front, 52, 80);
        make(CardSlot::Hover, 52, 80);
        make(CardSlot::Select, 60, 88);
        make(CardSlot::Values, 24, 13 * 14);
        make(CardSlot::Suits, 14, 5 * 14);
        for (int slot : { CardSlot::Jack, CardSlot::Queen, CardSlot::King })
            make(slot, 44, 4 * 50);
        set.setMargin(0, 3);
        set.setMargin(1, 3);
        set.setMargin(2, 3);
        set.setMargin(3, 3);
    }
};

// 144 cards in four layers of 6 x 6, each layer shifted half a card and some turned, as
// the densest layouts stack them.
void fillBoard(CardBoard& board, CardSet& set)
{
    for (int layer = 0; layer < 4; ++layer) {
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                auto* card = new Card;
                int cx = 120 + column * 60 + layer * 14;
                int cy = 100 + row * 70 + layer * 20;
                card->setRect(cx, cy, 0, 0, Notify::No);
                card->setCategory(CardCategory::Random);
                card->setValue(1 + (row * 6 + column) % 13);
                card->setSuit(layer);
                board.add(card);
                card->setCardSet(&set);
                if ((row + column + layer) % 5 == 0)
                    card->setRotation(15.0f * static_cast<float>(layer + 1));
            }
        }
    }
}

void BM_RefreshFreeCards(benchmark::State& state)
{
    BenchDesign design;
    CardBoard board;
    board.setAutoBounds(false, false, false, false);
    board.setRect(0, 0, 800, 600, Notify::No);
    fillBoard(board, design.set);
    for (auto _ : state) {
        int covered = 0;
        for (Widget* child : board.children())
            covered += board.isCovered(*static_cast<Card*>(child)) ? 1 : 0;
        benchmark::DoNotOptimize(covered);
    }
    state.SetItemsProcessed(state.iterations() * board.count());
}
BENCHMARK(BM_RefreshFreeCards)->Unit(benchmark::kMicrosecond);

// One whole turn-over (five updates and a compose after each); argument 1 makes the
// variants in advance as the level area does, 0 makes them on first use every time.
void BM_TurnOver(benchmark::State& state)
{
    BenchDesign design;
    const bool prepared = state.range(0) == 1;
    Card card;
    card.setCategory(CardCategory::Fixed);
    card.setValue(13);
    card.setSuit(2);
    card.setCardSet(&design.set);
    for (auto _ : state) {
        if (prepared) {
            state.PauseTiming();
            design.set.prepareTurnOverVariants();
            state.ResumeTiming();
        } else {
            design.set.clearCache();
        }
        card.turnOver();
        for (int i = 0; i < 5; ++i) {
            card.update(0.033f);
            card.compose();
        }
    }
}
BENCHMARK(BM_TurnOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The card screen as the game lays it out: the chapter's table picture over the canvas,
// the felt plate, the board of 800 x 488 with the largest level installed and dealt, and
// the labels the board drives right after it; the opening's end state (free cards face up,
// the first three stock cards dealt to the reserves).
class CardScreenScene {
public:
    explicit CardScreenScene(bench::DataPack& pack)
        : m_pack(pack)
    {
        m_back.loadImage("env0_back.jpg");
        m_plate.loadImage("env0_plate.png");
        auto* layout = new Container;
        layout->setAutoBounds(false, false, false, false);
        layout->setRect(0, 0, 800, 600, Notify::No);
        m_document.add(layout);
        auto* back = new Image;
        back->setTexture(&m_back);
        back->setRect(0, 0, 800, 600, Notify::No);
        layout->add(back);
        auto* plate = new Image;
        plate->setTexture(&m_plate);
        plate->setRect(20, 8, 760, 456, Notify::No);
        layout->add(plate);
        m_board = new CardBoard;
        m_board->setAutoBounds(false, false, false, false);
        m_board->setRect(0, 0, 800, 488, Notify::No);
        layout->add(m_board);
        Font* font = Finder::findFirst<Font>(pack.environment.get());
        for (int i = 0; i < 2; ++i) {
            auto* label = new Label;
            label->setFont(font);
            label->setRect(0, 0, 160, 40, Notify::No);
            label->clearFlags(FlagsVisible);
            layout->add(label);
        }
        auto* keyImage = new Image;
        keyImage->clearFlags(FlagsVisible);
        layout->add(keyImage);
        for (int i = 0; i < 2; ++i) {
            auto* label = new Label;
            label->setFont(font);
            label->clearFlags(FlagsVisible);
            layout->add(label);
        }
        m_board->setScore(&m_score);
        deal();
    }

    ~CardScreenScene()
    {
        if (m_level)
            LevelInstaller::uninstall(*m_board, *m_level);
    }

    // Selects one free pair and presses its second card; false when none is left. A deal
    // that leaves no pair among the free cards of the board (the largest level opens on
    // its stock) gets one: the second free card takes the first one's value.
    bool pressFreePair(bool makeOne = false)
    {
        std::vector<Card*> free;
        for (Widget* child : m_board->children()) {
            auto* card = kindCast<Card>(child);
            if (!card)
                continue;
            if (!card->isSpecial() && card->orientation() == Orientation::FaceUp && !m_board->isCovered(*card))
                free.push_back(card);
        }
        // The top cards of the stock's three reserves play too.
        if (CardPile* pile = m_board->pile()) {
            for (int reserve = 1; reserve <= 3; ++reserve) {
                const std::vector<Widget*>& cards = pile->stack(reserve).children();
                if (auto* top = cards.empty() ? nullptr : kindCast<Card>(cards.back()); top && !top->isSpecial())
                    free.push_back(top);
            }
        }
        for (size_t i = 0; i < free.size(); ++i) {
            for (size_t j = i + 1; j < free.size(); ++j) {
                if (free[i]->value() != free[j]->value())
                    continue;
                // The frame that shows the selection is drawn here; the pair takes off
                // in the next one, which is the first one measured.
                click(*free[i]);
                frame();
                click(*free[j]);
                return !m_board->undoBox()->isIdle();
            }
        }
        if (!makeOne || free.size() < 2)
            return false;
        free[1]->setValue(free[0]->value());
        return pressFreePair();
    }

    void frame()
    {
        runFramePasses(m_document, m_canvas, 0.033f);
    }

    bool pairFlying() const { return !m_board->undoBox()->isIdle(); }

    // What the canvas shows, for checking the scene by eye.
    void writeCanvas(const std::string& path) { writePng(m_canvas.surface(), path); }

    // Puts the level back as it came and deals it again.
    void deal()
    {
        if (m_level)
            LevelInstaller::uninstall(*m_board, *m_level);
        m_level = loadDocument(m_pack.largestLevel);
        m_pack.design->clearCache();
        LevelInstaller::install(*m_board, *m_level, m_pack.design);
        m_pack.design->prepareTurnOverVariants();
        m_board->deal();
        for (Widget* child : m_board->children()) {
            if (auto* card = kindCast<Card>(child); card && !m_board->isCovered(*card))
                card->setOrientation(Orientation::FaceUp);
        }
        if (CardPile* pile = m_board->pile()) {
            pile->deal();
            for (int i = 0; i < 200 && pile->isDealing(); ++i)
                frame();
        }
        m_document.invalidateAll();
        frame();
    }

private:
    void click(Card& card)
    {
        const Rect r = card.getBounds(Space::World);
        int x = r.x + r.w / 2;
        int y = r.y + r.h / 2;
        EventTraversal(pointerInput(InputPointerMotion, x, y, 0)).run(&m_document);
        EventTraversal(pointerInput(InputPointerDown, x, y, 1)).run(&m_document);
        EventTraversal(pointerInput(InputPointerUp, x, y, 1)).run(&m_document);
    }

    bench::DataPack& m_pack;
    Surface m_back;
    Surface m_plate;
    Surface m_canvas { Surface::createCanvas(800, 600) };
    Document m_document;
    CardBoard* m_board { nullptr };
    Score m_score;
    std::unique_ptr<Document> m_level;
};

// One frame of play (update pass, invalidation pass, drawing of the invalid areas) while a
// matched pair flies into the undo box. Whenever a pair has landed, the next free pair is
// pressed between measured frames, and the level is dealt afresh when none is left.
void BM_PairFlyingFrame(benchmark::State& state)
{
    bench::DataPack* pack = bench::DataPack::get();
    if (!pack) {
        state.SkipWithError("no data pack: build the project first or set QUILLORY_PACK");
        return;
    }
    CardScreenScene scene(*pack);
    int64_t pairs = 0;
    for (auto _ : state) {
        if (!scene.pairFlying()) {
            state.PauseTiming();
            if (!scene.pressFreePair()) {
                scene.deal();
                if (!scene.pressFreePair(true)) {
                    state.SkipWithError("the level offers no free pair");
                    break;
                }
            }
            ++pairs;
            state.ResumeTiming();
        }
        scene.frame();
    }
    // QUILLORY_BENCH_SCREENSHOT=file.png keeps the last frame drawn, to see the scene.
    if (const char* path = std::getenv("QUILLORY_BENCH_SCREENSHOT"))
        scene.writeCanvas(path);
    state.SetLabel(pack->largestLevel);
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_PairFlyingFrame)->Unit(benchmark::kMicrosecond);

}
