// The frames of a level's opening on the largest level (level63.kxl, 71 cards) with the real
// card screen and card design of the data pack: the update pass, the invalidation pass and
// the render pass into an 800x600 canvas, as the frame cycle runs them. Measured apart:
// the gathering frame (every card jumps to the middle, face down; the first frame that
// draws the cards after the level was attached, so it composes every card's picture), the
// spreading frames (every card moves) and the turning frames (the free cards turn face up,
// one more each frame); and attaching the level, which makes the design's turn-over
// pictures in advance. The counter "worst_ms" is the slowest single frame measured; the
// others give the mean time of each pass and how many invalid areas and pixels the render
// pass redrew.
//
// The pack is QUILLORY_PACK when set, else the Resources.dll of the build folder.

#include "adventure/LevelArea.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "cards/LevelInstaller.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/XuiLoader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace quillory;

namespace {

constexpr float FrameSeconds = 0.033f;

std::string packPath()
{
    if (const char* path = std::getenv("QUILLORY_PACK"))
        return path;
    return programFolder() + "../Resources.dll";
}

// The card screen of the environment document with the largest level installed and the
// first chapter's table and plate pictures.
class OpeningScene {
public:
    bool load(std::string& problem)
    {
        if (!ResourceLibrary::instance().open(packPath())) {
            problem = "no data pack: build the project first or set QUILLORY_PACK";
            return false;
        }
        m_environment = loadDocument("envs.kxe");
        m_level = loadDocument("level63.kxl");
        if (!m_environment || !m_level) {
            problem = "envs.kxe or level63.kxl did not load";
            return false;
        }
        m_area = Finder::findFirst<LevelArea>(m_environment.get());
        m_cardSet = Finder::findFirst<CardSet>(m_environment.get());
        CardBoard* board = Finder::findFirst<CardBoard>(m_environment.get());
        if (!m_area || !m_cardSet || !board || !LevelInstaller::install(*board, *m_level, m_cardSet)) {
            problem = "the environment document has no level area, card design or board";
            return false;
        }
        m_area->setFlags(FlagsVisible, true);
        m_area->attachLevel(m_cardSet);
        const CardScreenParts& parts = m_area->parts();
        if (!parts.complete()) {
            problem = "the level area found no layout, table picture or board";
            return false;
        }
        parts.layout->setFlags(FlagsVisible, true);
        m_table.loadImage("env0_back.jpg");
        parts.background->setTexture(&m_table);
        if (Image* plate = Finder::findNth<Image>(parts.layout, 1)) {
            m_plate.loadImage("env0_plate.png");
            plate->setTexture(&m_plate);
        }
        return true;
    }

    ~OpeningScene()
    {
        if (m_area && m_level && m_area->parts().board)
            LevelInstaller::uninstall(*m_area->parts().board, *m_level);
        m_environment.reset();
        m_level.reset();
        ResourceLibrary::instance().close();
    }

    // The time each pass of one frame took, and what the render pass had to redraw.
    struct FrameCost {
        double updateMs { 0.0 };
        double invalidationMs { 0.0 };
        double renderMs { 0.0 };
        size_t areas { 0 };
        double pixels { 0.0 };
    };

    FrameCost frame()
    {
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        FrameCost cost;
        auto start = Clock::now();
        runUpdatePass(*m_environment, FrameSeconds);
        auto updated = Clock::now();
        runInvalidationPass(*m_environment);
        auto invalidated = Clock::now();
        const RectList& areas = m_environment->invalidAreaList();
        cost.areas = areas.count();
        for (size_t i = 0; i < areas.count(); ++i)
            cost.pixels += static_cast<double>(areas.at(i).w) * areas.at(i).h;
        runRenderPass(*m_environment, m_canvas);
        auto rendered = Clock::now();
        cost.updateMs = ms(start, updated);
        cost.invalidationMs = ms(updated, invalidated);
        cost.renderMs = ms(invalidated, rendered);
        return cost;
    }

    // Starts the opening again, as a level start does, and runs frames until `state`. The
    // frames of the table's fade-in are updated but not drawn, as they draw nothing but
    // the table: the profile of a run then shows the measured frames.
    bool restartAt(LevelAreaState state)
    {
        m_area->attachLevel(m_cardSet);
        m_area->startOpening();
        for (int i = 0; i < 500; ++i) {
            if (m_area->state() == state)
                return true;
            if (m_area->state() == LevelAreaState::WaitThenFadeInTable) {
                runUpdatePass(*m_environment, FrameSeconds);
                runInvalidationPass(*m_environment);
                m_environment->validate();
            } else {
                frame();
            }
        }
        return false;
    }

    LevelAreaState state() const { return m_area->state(); }
    void attach() { m_area->attachLevel(m_cardSet); }

private:
    std::unique_ptr<Document> m_environment;
    std::unique_ptr<Document> m_level;
    LevelArea* m_area { nullptr };
    CardSet* m_cardSet { nullptr };
    Surface m_table;
    Surface m_plate;
    Surface m_canvas { Surface::createCanvas(800, 600) };
};

// Times the frames that run while `measured` holds, restarting the opening whenever it
// has gone past them; everything else is left out of the timing.
void measureFrames(benchmark::State& state, LevelAreaState first, const std::function<bool(LevelAreaState)>& measured)
{
    OpeningScene scene;
    std::string problem;
    if (!scene.load(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    double worst = 0.0;
    OpeningScene::FrameCost sum;
    bool restart = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (restart && !scene.restartAt(first)) {
            state.SkipWithError("the opening did not reach the measured step");
            break;
        }
        state.ResumeTiming();
        OpeningScene::FrameCost cost = scene.frame();
        worst = std::max(worst, cost.updateMs + cost.invalidationMs + cost.renderMs);
        sum.updateMs += cost.updateMs;
        sum.invalidationMs += cost.invalidationMs;
        sum.renderMs += cost.renderMs;
        sum.areas += cost.areas;
        sum.pixels += cost.pixels;
        restart = !measured(scene.state());
    }
    const double frames = std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["worst_ms"] = worst;
    state.counters["update_ms"] = sum.updateMs / frames;
    state.counters["invalidate_ms"] = sum.invalidationMs / frames;
    state.counters["render_ms"] = sum.renderMs / frames;
    state.counters["areas"] = static_cast<double>(sum.areas) / frames;
    state.counters["redrawn_kpx"] = sum.pixels / frames / 1000.0;
}

void BM_OpeningGatherFrame(benchmark::State& state)
{
    measureFrames(state, LevelAreaState::GatherCards, [](LevelAreaState) { return false; });
}
BENCHMARK(BM_OpeningGatherFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OpeningSpreadFrame(benchmark::State& state)
{
    measureFrames(state, LevelAreaState::SpreadCards, [](LevelAreaState s) { return s == LevelAreaState::SpreadCards; });
}
BENCHMARK(BM_OpeningSpreadFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The free cards turn one more per frame, and each turn lasts five frames: the frames of
// the turning step and of the short wait after it all draw turning cards.
void BM_OpeningTurnFrame(benchmark::State& state)
{
    measureFrames(state, LevelAreaState::TurnFreeCardsUp, [](LevelAreaState s) {
        return s == LevelAreaState::TurnFreeCardsUp || s == LevelAreaState::WaitAfterTurningUp;
    });
}
BENCHMARK(BM_OpeningTurnFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Attaching the level: the card design's cache is cleared and the turn-over pictures of
// the first card's design are made in advance, all in the frame that installs the level.
void BM_AttachLevel(benchmark::State& state)
{
    OpeningScene scene;
    std::string problem;
    if (!scene.load(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state)
        scene.attach();
}
BENCHMARK(BM_AttachLevel)->Unit(benchmark::kMillisecond);

}
