// Card game timings: finding the free cards of a crowded layout, and composing a card on
// each step of its turn-over with the x-scaled variants made in advance or on first use.

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>

#include <benchmark/benchmark.h>

#include <memory>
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

}
