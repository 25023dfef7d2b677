// Every frame of the game's sequences, as the running Application draws them on the real
// data pack: the card screen's opening (gathering and spreading the cards), pairs played
// with the pointer, the shuffle, undo, the end of a level, the darkening of the card menu
// coming up and going away, and the eye spy scene. Each frame is the whole of
// Application::update (update pass, game hooks, fades, invalidation and render passes)
// onto a screen laid out as SDL's X11 and dummy screens are (red at 0x00FF0000, no alpha).
//
// Each iteration runs the whole sequence once, its frames timed one by one. The counter
// "worst_ms" is the slowest frame of an iteration, the median over the iterations, which
// keeps a busy machine's stray delay in one run out of it; "mean_ms" is the mean frame and
// "frames" the length of the sequence.
//
// The pack is QUILLORY_PACK when set, else the Resources.dll of the build folder.

#include "DataPack.h"
#include "LevelModel.h"
#include "LevelSolver.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "app/Application.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "platform/InputEvent.h"
#include "cards/UndoButton.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quillory;

namespace {

constexpr float FrameSeconds = 0.033f;
constexpr int CommandOpenCardMenu = 154;
constexpr int CommandResumeBoard = 228;
constexpr int CommandCloseLevelCompleted = 153;

// The Application on the data pack, a frame at a time; frames run while `recording` is
// set are timed one by one.
class GameRun {
public:
    explicit GameRun(std::string& problem)
    {
        if (!bench::DataPack::get() || !ResourceLibrary::instance().isOpen()) {
            problem = "no data pack: build the project first or set QUILLORY_PACK";
            return;
        }
        m_app = std::make_unique<Application>();
        m_app->setProfileUse(ProfileUse::None);
        m_app->initialise();
        // The first visit's help would stand in front of the first level.
        m_app->skipFirstVisitHelp();
        if (!m_app->environment())
            problem = "the environment document did not load";
    }

    ~GameRun() { m_app.reset(); }

    bool ready() const { return m_app && m_app->environment(); }
    Application& app() { return *m_app; }

    void frames(int count)
    {
        using Clock = std::chrono::steady_clock;
        for (int n = 0; n < count; ++n) {
            if (!recording) {
                m_app->update(m_screen, FrameSeconds);
                continue;
            }
            const auto start = Clock::now();
            m_app->update(m_screen, FrameSeconds);
            const auto end = Clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }

    template <class Condition>
    bool framesUntil(Condition done, int limit)
    {
        for (int n = 0; n < limit; ++n) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }

    // Motion, press and release a frame apart, as a hand gives them.
    void click(int x, int y)
    {
        m_app->dispatchInput(pointerInput(InputPointerMotion, x, y, 0));
        frames(1);
        m_app->dispatchInput(pointerInput(InputPointerDown, x, y, 1));
        frames(1);
        m_app->dispatchInput(pointerInput(InputPointerUp, x, y, 1));
        frames(1);
    }

    void clickCentreOf(Widget& widget)
    {
        const Rect r = widget.getBounds(Space::World);
        click(r.x + r.w / 2, r.y + r.h / 2);
    }

    bool recording { false };
    std::vector<double> times;

private:
    std::unique_ptr<Application> m_app;
    Surface m_screen { SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0) };
};

// The slowest frame of each iteration, and the mean of all frames.
class FrameRecord {
public:
    void add(const std::vector<double>& times)
    {
        double slowest = 0.0;
        for (double t : times) {
            slowest = std::max(slowest, t);
            m_sum += t;
        }
        m_slowest.push_back(slowest);
        m_count += times.size();
        if (std::getenv("QUILLORY_BENCH_FRAMES"))
            list(times);
    }

    void report(benchmark::State& state) const
    {
        std::vector<double> slowest = m_slowest;
        std::sort(slowest.begin(), slowest.end());
        state.counters["worst_ms"] = slowest.empty() ? 0.0 : slowest[slowest.size() / 2];
        state.counters["mean_ms"] = m_count ? m_sum / double(m_count) : 0.0;
        state.counters["frames"] = slowest.empty() ? 0.0 : double(m_count) / double(slowest.size());
    }

private:
    // QUILLORY_BENCH_FRAMES=1 lists the time of every frame of every iteration, to find
    // the slow ones.
    static void list(const std::vector<double>& times)
    {
        std::fprintf(stderr, "frames:");
        for (size_t i = 0; i < times.size(); ++i)
            std::fprintf(stderr, " %zu:%.2f", i, times[i]);
        std::fprintf(stderr, "\n");
    }

    std::vector<double> m_slowest;
    double m_sum { 0.0 };
    size_t m_count { 0 };
};

bool boardSettled(Application& app)
{
    CardBoard* board = app.elements().cardBoard;
    LevelArea* area = app.elements().levelArea;
    UndoBox* box = board->undoBox();
    CardPile* pile = board->pile();
    return (!box || box->isIdle()) && !board->effectsRunning() && !board->keyAnimationActive()
        && (!pile || !pile->isDealing()) && !area->isShuffling() && !app.transition().running();
}

// Opens card level `level` and runs its opening to the end, timing the frames in which
// `recordWhile` holds for the level area's state.
bool openLevel(GameRun& run, int level, const std::function<bool(LevelAreaState)>& recordWhile)
{
    // Each run comes from the map, as a level is entered in the game.
    run.recording = false;
    run.framesUntil([&] { return !run.app().transition().running(); }, 400);
    run.app().setMode(Map);
    run.framesUntil([&] { return !run.app().transition().running(); }, 400);
    if (!run.app().openCardLevel(level))
        return false;
    LevelArea* area = run.app().elements().levelArea;
    if (!area)
        return false;
    bool started = false;
    for (int n = 0; n < 900; ++n) {
        started = started || area->isOpening();
        if (started && !area->isOpening() && run.app().autoHint().armed() && !run.app().transition().running())
            return true;
        run.recording = recordWhile && recordWhile(area->state());
        run.frames(1);
    }
    run.recording = false;
    return false;
}

// Presses a free pair of the board with the pointer; false when there is none.
bool pressFreePair(GameRun& run)
{
    CardBoard* board = run.app().elements().cardBoard;
    std::vector<Card*> free;
    for (Card* card : board->allCards()) {
        if (card->parent() == board && !card->isSpecial() && card->orientation() == Orientation::FaceUp
            && !board->isCovered(*card))
            free.push_back(card);
    }
    for (size_t i = 0; i < free.size(); ++i) {
        for (size_t j = i + 1; j < free.size(); ++j) {
            if (board->matchKind(free[i], *free[j]) != MatchKind::Pair)
                continue;
            run.clickCentreOf(*free[i]);
            run.clickCentreOf(*free[j]);
            return true;
        }
    }
    return false;
}

// Runs `sequence` once per iteration on a fresh opening of `level` (not timed), timing
// the frames it records.
void measureCardSequence(benchmark::State& state, int level, const std::function<bool(GameRun&)>& sequence)
{
    std::string problem;
    GameRun run(problem);
    if (!run.ready()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    FrameRecord record;
    for (auto _ : state) {
        state.PauseTiming();
        run.recording = false;
        run.times.clear();
        if (!openLevel(run, level, nullptr)) {
            state.SkipWithError("the level's opening did not finish");
            break;
        }
        state.ResumeTiming();
        if (!sequence(run)) {
            state.SkipWithError("the sequence did not run to its end");
            break;
        }
        run.recording = false;
        record.add(run.times);
    }
    record.report(state);
}

void BM_GameOpeningFrames(benchmark::State& state)
{
    std::string problem;
    GameRun run(problem);
    if (!run.ready()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    // Apart: the gathering and spreading of the cards, and the whole opening.
    const bool cardsMoving = state.range(0) == 0;
    FrameRecord record;
    for (auto _ : state) {
        run.times.clear();
        const bool opened = openLevel(run, 63, [&](LevelAreaState s) {
            return !cardsMoving || s == LevelAreaState::GatherCards || s == LevelAreaState::SpreadCards;
        });
        if (!opened) {
            state.SkipWithError("the level's opening did not finish");
            break;
        }
        record.add(run.times);
    }
    state.SetLabel(cardsMoving ? "gather and spread, level 63" : "whole opening, level 63");
    record.report(state);
}
BENCHMARK(BM_GameOpeningFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

// Three pairs pressed and flown into the undo box, each to its landing.
void BM_GamePlayFrames(benchmark::State& state)
{
    measureCardSequence(state, 63, [](GameRun& run) {
        run.recording = true;
        for (int pair = 0; pair < 3; ++pair) {
            if (!pressFreePair(run) || !run.framesUntil([&] { return boardSettled(run.app()); }, 300))
                return false;
        }
        return true;
    });
}
BENCHMARK(BM_GamePlayFrames)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_GameShuffleFrames(benchmark::State& state)
{
    measureCardSequence(state, 63, [](GameRun& run) {
        auto* button = run.app().elements().shuffleButton;
        if (!button)
            return false;
        run.recording = true;
        run.clickCentreOf(*button);
        return run.framesUntil([&] { return run.app().elements().levelArea->isShuffling(); }, 10)
            && run.framesUntil([&] { return boardSettled(run.app()); }, 600);
    });
}
BENCHMARK(BM_GameShuffleFrames)->Unit(benchmark::kMillisecond)->Iterations(9);

// A pair played (not timed), then taken back with the undo button.
void BM_GameUndoFrames(benchmark::State& state)
{
    measureCardSequence(state, 63, [](GameRun& run) {
        auto* button = run.app().elements().undoButton;
        if (!button || !pressFreePair(run) || !run.framesUntil([&] { return boardSettled(run.app()); }, 300))
            return false;
        run.recording = true;
        run.clickCentreOf(*button);
        // The button acts in the frame after its release; the pair then flies back.
        return run.framesUntil([&] { return !run.app().elements().cardBoard->undoBox()->isIdle(); }, 10)
            && run.framesUntil([&] { return boardSettled(run.app()); }, 300);
    });
}
BENCHMARK(BM_GameUndoFrames)->Unit(benchmark::kMillisecond)->Iterations(9);

// The card menu comes up over the darkening board and goes away again.
void BM_GameDialogDarkeningFrames(benchmark::State& state)
{
    measureCardSequence(state, 63, [](GameRun& run) {
        Application& app = run.app();
        run.recording = true;
        app.executeCommand(CommandOpenCardMenu);
        if (!app.transition().running() || !run.framesUntil([&] { return !app.transition().running(); }, 200))
            return false;
        run.frames(5);
        app.executeCommand(CommandResumeBoard);
        return app.transition().running() && run.framesUntil([&] { return !app.transition().running(); }, 200);
    });
}
BENCHMARK(BM_GameDialogDarkeningFrames)->Unit(benchmark::kMillisecond)->Iterations(9);

// Level 1 played to its last pair along the solver's clearing line (not timed), then the
// last pair and everything up to the level completed dialog standing on the screen.
void BM_GameLevelEndFrames(benchmark::State& state)
{
    measureCardSequence(state, 1, [](GameRun& run) {
        Application& app = run.app();
        CardBoard* board = app.elements().cardBoard;
        LevelModel model;
        std::string problem;
        if (!LevelModel::fromBoard(*board, model, problem))
            return false;
        LevelSolver::Result solution = LevelSolver(model, 400'000, LevelSolver::Goal::ClearBoardAndPile).solve();
        if (!solution.cleared || solution.moves.empty())
            return false;
        LevelCompletedDialog* shown = app.elements().levelCompletedDialog;
        if (!shown || !shown->content() || shown->content()->hasFlags(FlagRender))
            return false;
        const std::vector<Card*> cards = board->allCards();
        using Kind = LevelSolver::SolutionMove::Kind;
        for (size_t m = 0; m < solution.moves.size(); ++m) {
            const LevelSolver::SolutionMove& move = solution.moves[m];
            const bool last = m + 1 == solution.moves.size();
            run.recording = last;
            if (move.kind == Kind::DealStock || move.kind == Kind::RecycleStock) {
                CardPile* pile = board->pile();
                const std::vector<Widget*>& stock = pile->stack(0).children();
                if (!stock.empty()) {
                    run.clickCentreOf(*stock.back());
                } else {
                    const Rect at = pile->getBounds(Space::World);
                    const Rect plate = pile->plateRect(0).translated(at.x, at.y);
                    run.click(plate.x + plate.w / 2, plate.y + plate.h / 2);
                }
            } else {
                run.clickCentreOf(*cards.at(size_t(move.first)));
                run.clickCentreOf(*cards.at(size_t(move.second)));
            }
            if (!last && !run.framesUntil([&] { return boardSettled(app); }, 300))
                return false;
        }
        LevelCompletedDialog* dialog = app.elements().levelCompletedDialog;
        if (!dialog || !dialog->content()
            || !run.framesUntil([&] { return dialog->content()->hasFlags(FlagRender) && !app.transition().running(); }, 900))
            return false;
        // The dialog's button, as the player leaves it, so that the next run starts clear.
        run.recording = false;
        app.executeCommand(CommandCloseLevelCompleted);
        return run.framesUntil([&] { return !dialog->content()->hasFlags(FlagRender) && !app.transition().running(); }, 900);
    });
}
BENCHMARK(BM_GameLevelEndFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first eye spy stage opened from the map: its fade in, then the objects of the page
// pressed one after another at their middles, each given time to fly off.
void BM_GameEyeSpyFrames(benchmark::State& state)
{
    std::string problem;
    GameRun run(problem);
    if (!run.ready()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    FrameRecord record;
    for (auto _ : state) {
        state.PauseTiming();
        run.recording = false;
        run.times.clear();
        Application& app = run.app();
        run.framesUntil([&] { return !app.transition().running(); }, 400);
        app.setMode(Map);
        state.ResumeTiming();
        if (!app.openRouteStage(3)) {
            state.SkipWithError("the eye spy stage did not open");
            break;
        }
        run.recording = true;
        EyeSpyArea* area = app.elements().eyeSpyArea;
        if (!area || !run.framesUntil([&] { return !app.transition().running(); }, 400) || !area->playlist()) {
            state.SkipWithError("the eye spy scene did not come up");
            break;
        }
        for (EyeSpySet* set : area->playlist()->pageSets()) {
            for (EyeSpyImage* object : set->objects()) {
                const Rect r = object->getBounds(Space::World);
                app.dispatchInput(pointerInput(InputPointerMotion, r.x + r.w / 2, r.y + r.h / 2, 0));
                app.dispatchInput(pointerInput(InputPointerDown, r.x + r.w / 2, r.y + r.h / 2, 1));
                app.dispatchInput(pointerInput(InputPointerUp, r.x + r.w / 2, r.y + r.h / 2, 1));
                run.frames(1);
                run.framesUntil([&] { return !object->isFound() || object->isGone(); }, 200);
            }
        }
        run.recording = false;
        record.add(run.times);
    }
    state.SetLabel("eye spy stage 3");
    record.report(state);
}
BENCHMARK(BM_GameEyeSpyFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}
