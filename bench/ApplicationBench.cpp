#include "app/Application.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Finder.h"
#include "xui/Container.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;

namespace {

// A screen of the size the game shows: a full-screen background picture, a panel of
// pictures and buttons, and a dialog panel of 400 by 300 to fade.
const char* EnvironmentText = R"xui(<xui>
  <texture id="back" uri="back.bmp"/>
  <texture id="tile" uri="tile.bmp"/>
  <texture id="panel" uri="panel.bmp"/>
  <image tex="back" x="0" y="0"/>
  <container x="20" y="20">
    <image tex="tile" x="0" y="0"/> <image tex="tile" x="70" y="0"/> <image tex="tile" x="140" y="0"/>
    <image tex="tile" x="0" y="70"/> <image tex="tile" x="70" y="70"/> <image tex="tile" x="140" y="70"/>
    <button x="0" y="200" w="100" h="40"/> <button x="120" y="200" w="100" h="40"/>
    <label x="0" y="260" w="200" h="20" caption="Welcome"/>
  </container>
  <container x="200" y="150">
    <image tex="panel" x="0" y="0"/>
    <button x="20" y="240" w="100" h="40"/> <button x="280" y="240" w="100" h="40"/>
  </container>
</xui>)xui";

void writePicture(const std::filesystem::path& path, int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    SDL_Surface* surface = Surface::createCanvas(width, height);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// The environment in a temporary folder library, the Application initialised over it.
class BenchScene {
public:
    BenchScene()
    {
        m_folder = std::filesystem::temp_directory_path() / ("quillory-app-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        writePicture(m_folder / "back.bmp", 800, 600, 30, 60, 90);
        writePicture(m_folder / "tile.bmp", 64, 64, 200, 100, 50);
        writePicture(m_folder / "panel.bmp", 400, 300, 220, 210, 180);
        std::ofstream(m_folder / "envs.kxe") << EnvironmentText;
        ResourceLibrary::instance().open(m_folder.string());
        m_app.initialise();
        // The first frame draws everything; later frames start from a valid scene.
        m_app.update(m_screen, 0.033f);
    }
    ~BenchScene()
    {
        m_app.unloadEnvironment();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
    }

    Application& app() { return m_app; }
    Surface& screen() { return m_screen; }
    Element* dialogPanel() { return Finder::findNth<Container>(m_app.environment(), 1); }

private:
    std::filesystem::path m_folder;
    Application m_app;
    Surface m_screen { Surface::createCanvas(800, 600) };
};

// A fade that never ends: a speed this small keeps the value short of its end for the
// whole run, so every measured frame is an ordinary transition frame.
constexpr float EndlessSpeed = 1e-9f;

void BM_ElementTransitionFrame(benchmark::State& state)
{
    BenchScene scene;
    Application& app = scene.app();
    app.fadeElementIn(scene.dialogPanel(), OverlayGrowingHalf, nullptr, nullptr, EndlessSpeed);
    app.update(scene.screen(), 0.033f); // the frame that captures the scene
    for (auto _ : state)
        app.update(scene.screen(), 0.033f);
    if (!app.transition().running())
        state.SkipWithError("the fade ended during the run");
}
BENCHMARK(BM_ElementTransitionFrame)->Unit(benchmark::kMicrosecond);

void BM_ScreenTransitionFrame(benchmark::State& state)
{
    BenchScene scene;
    Application& app = scene.app();
    app.transition().setSpeed(EndlessSpeed);
    app.fadeScreenOut(nullptr, nullptr);
    app.update(scene.screen(), 0.033f);
    for (auto _ : state)
        app.update(scene.screen(), 0.033f);
    if (!app.transition().running())
        state.SkipWithError("the fade ended during the run");
}
BENCHMARK(BM_ScreenTransitionFrame)->Unit(benchmark::kMicrosecond);

// Nothing moves and nothing is invalid: the update pass and the invalidation pass only.
void BM_IdleFrame(benchmark::State& state)
{
    BenchScene scene;
    Application& app = scene.app();
    app.update(scene.screen(), 0.033f);
    app.takeScreenChanged();
    for (auto _ : state)
        app.update(scene.screen(), 0.033f);
    if (app.takeScreenChanged() || !app.isIdle())
        state.SkipWithError("the idle frames drew something");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}
