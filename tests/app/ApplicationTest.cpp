// The Application over a small environment document of its own: wiring by kind, the frame
// cycle, fades asked for by dialogs and the screen fader, input during fades, the start-up
// pictures, the pointer shape and the volumes.

#include "../xui/TestPng.h"
#include "app/Application.h"
#include "platform/Audio.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Image.h"
#include "xui/ScreenFader.h"
#include "xui/VolumeSlider.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;
using namespace quillory::test;

namespace {

// Picture 0 is the studio splash; picture 1 names the distributor's logo, which is not
// there, so it has no size. The cursor sits inside a container, as documents write it.
const char* EnvironmentText = R"xui(<xui>
  <texture id="studio" uri="studio.png"/>
  <texture id="distributor" uri="distributor.jpg"/>
  <frame color="rgba(0, 0, 0, 255)" x="0" y="0" w="800" h="600"/>
  <image id="picture0" tex="studio" x="300" y="250"/>
  <image tex="distributor"/>
  <container x="100" y="100">
    <cursor shape="arrow"/>
    <button x="0" y="0" w="50" h="50"/>
    <kx:editbox x="60" y="0" w="100" h="20"/>
  </container>
  <kx:slider typevalue="1" min="0" max="100" value="50" x="0" y="500" w="1" h="1"/>
  <frame x="0" y="0" w="1" h="1"/>
  <frame x="0" y="0" w="1" h="1"/>
  <frame x="0" y="0" w="1" h="1"/>
  <kx:screenfader color="rgba(0, 0, 0, 0)" x="0" y="0" w="800" h="600" speed="3"/>
  <image id="exit" tex="studio" x="700" y="0"/>
</xui>)xui";

// A dialog whose content is an element of the test's choosing, recording its notifications.
class TestDialog : public Dialog {
public:
    // The code 131 is passed only because the base class asks for one; the tests below reach the
    // dialog by pointer and do not use it.
    TestDialog()
        : Dialog(131)
    {
    }
    // Returning null is a valid state here: it is how a test gets a dialog that has nothing to
    // fade.
    Widget* content() override { return m_content; }
    void onShow(int code) override { shown.push_back(code); }
    void onHide(int code) override { hidden.push_back(code); }

    // Borrowed, not owned. A test points it at a widget of the loaded environment, so the
    // Application has to outlive its use.
    Widget* m_content { nullptr };
    std::vector<int> shown;
    std::vector<int> hidden;
};

// Counts the completions of fades. It is a global because the callback is a plain function
// pointer, and SetUp puts it back to 0 so that one test's calls do not leak into the next.
int g_calls = 0;
void countCall(void*)
{
    ++g_calls;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder's name keeps test programs that run at the same time out of
        // each other's files.
        m_folder = std::filesystem::temp_directory_path() / ("quillory-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // The size and colour are relied on below: the images give no size of their own, so their
        // rectangles become 40 by 30, and the drawing checks expect red 200.
        ASSERT_TRUE(writeSolidPng((m_folder / "studio.png").string(), 40, 30, { 200, 120, 40, 255 }));
        std::ofstream(m_folder / "envs.kxe") << EnvironmentText;
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
        g_calls = 0;
    }

    void TearDown() override
    {
        // The Application goes first, while the library it loaded from is still open; the folder
        // is deleted last, when neither is using it.
        m_app.reset();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
    }

    // Kept apart from SetUp so that a test can first prepare what initialise() will find, as the
    // logo test does with an extra file and the volume test with the audio library.
    Application& start()
    {
        m_app = std::make_unique<Application>();
        m_app->initialise();
        return *m_app;
    }

    // Runs whole update cycles at about thirty frames a second. Tests count in frames: a plain
    // screen fade is still running after six of these and has ended after seven.
    void frames(int count, float seconds = 0.033f)
    {
        for (int n = 0; n < count; ++n)
            m_app->update(m_screen, seconds);
    }

    int redAt(int x, int y) const { return m_screen.channelAt(x, y, 0); }

    std::filesystem::path m_folder;
    std::unique_ptr<Application> m_app;
    // One canvas is kept for the whole test, so a pixel read after several frames shows what they
    // have left on the screen together.
    Surface m_screen { Surface::createCanvas(800, 600) };
};

TEST_F(ApplicationTest, EnvironmentElementsAreFoundAndWired)
{
    Application& app = start();
    ASSERT_NE(app.environment(), nullptr);
    const EnvironmentElements& e = app.elements();
    ASSERT_NE(e.pictures[0], nullptr);
    ASSERT_NE(e.pictures[1], nullptr);
    EXPECT_EQ(e.pictures[0]->x(), 300);
    ASSERT_NE(e.exitFullScreenImage, nullptr);
    EXPECT_EQ(e.exitFullScreenImage->x(), 700) << "the last image among the root's items";
    // The document gives only x and y; the 40 by 30 comes from the picture file.
    EXPECT_EQ(app.exitFullScreenImageRect(), (Rect { 700, 0, 40, 30 }));
    // The screen fader is a frame too, and counts as frame #4.
    ASSERT_NE(e.screenFader, nullptr);
    // The document has four plain frames before the fader, taking indices 0 to 3. Both pointers
    // are brought to Element so that the same object is compared whatever type each is held as.
    EXPECT_EQ(static_cast<Element*>(e.frames[4]), static_cast<Element*>(e.screenFader));
    EXPECT_EQ(e.screenFader->application(), &app);
    EXPECT_EQ(e.screenFader->speed(), 3);
    ASSERT_NE(e.playerNameBox, nullptr);
    auto* slider = Finder::findFirst<VolumeSlider>(app.environment());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->application(), &app);
    // The pointer left its container and is the Application's now.
    ASSERT_NE(app.cursor(), nullptr);
    // Having no parent and no longer being found in the document together show that the cursor was
    // moved out, not merely referred to.
    EXPECT_EQ(app.cursor()->parent(), nullptr);
    EXPECT_EQ(Finder::findFirst(app.environment(), Cursor::Kind), nullptr);
    EXPECT_EQ(app.cursorCanvas().width(), 32);
    EXPECT_EQ(app.cursorCanvas().height(), 32);
    EXPECT_EQ(app.scene().itemAt(0), app.environment());

    // Unloading has to clear the shortcuts as well as the document, since they point at its
    // elements and would otherwise outlive them.
    app.unloadEnvironment();
    EXPECT_EQ(app.environment(), nullptr);
    EXPECT_EQ(app.scene().count(), 0);
    EXPECT_EQ(app.cursor(), nullptr);
    EXPECT_EQ(app.elements().screenFader, nullptr);
    EXPECT_EQ(app.elements().pictures[0], nullptr);
    EXPECT_FALSE(app.exitFullScreenImageRect());
}

TEST_F(ApplicationTest, MissingOrBrokenEnvironmentLeavesEveryReferenceNull)
{
    // The frame is never closed, so the file exists but is not well-formed XML.
    std::ofstream(m_folder / "broken.kxe") << "<xui><frame></xui>";
    Application& app = start();
    for (const char* name : { "missing.kxe", "broken.kxe" }) {
        SCOPED_TRACE(name);
        // The good document from start() is loaded before the first pass, so a failed load must
        // also drop what was there and not just leave it standing.
        app.loadEnvironment(name);
        EXPECT_EQ(app.environment(), nullptr);
        EXPECT_EQ(app.elements().exitFullScreenImage, nullptr);
        EXPECT_EQ(app.cursor(), nullptr);
        // The game still runs: the start-up fade runs its course over an empty scene.
        app.begin();
        // 120 frames of 0.033 come to nearly four seconds, well beyond the seven frames of a plain
        // fade.
        frames(120);
        EXPECT_FALSE(app.transition().running());
    }
}

TEST_F(ApplicationTest, InputDuringAFadeIsLost)
{
    Application& app = start();
    auto* button = Finder::findFirst<Button>(app.environment());
    ASSERT_NE(button, nullptr);
    InputEvent motion;
    motion.kind = InputPointerMotion;
    // The container lies at 100, 100 and the button at its origin, 50 by 50, so 110, 110 is inside
    // the button.
    motion.x = 110;
    motion.y = 110;
    app.fadeScreenIn(nullptr, nullptr);
    app.dispatchInput(motion);
    frames(7);
    EXPECT_FALSE(app.transition().running());
    EXPECT_EQ(button->state(), 0) << "the motion during the fade never reached the button";
    // The very same event is sent again, so the end of the fade is the one thing that can account
    // for the different result.
    app.dispatchInput(motion);
    EXPECT_EQ(button->state(), 1);
}

TEST_F(ApplicationTest, DialogsFadeTheirContentAndNeedOne)
{
    Application& app = start();
    TestDialog withoutContent;
    // A null dialog and a dialog without content are both refused before anything happens: no fade
    // starts and onShow is not called.
    app.showDialog(nullptr, 0, countCall, nullptr);
    app.showDialog(&withoutContent, 0, countCall, nullptr);
    EXPECT_FALSE(app.transition().running());
    EXPECT_TRUE(withoutContent.shown.empty());

    TestDialog dialog;
    dialog.m_content = app.elements().pictures[0];
    // The step code in force is what the dialog receives in onShow and onHide, hence the 7 in both
    // lists below.
    app.setStepCode(7);
    app.showDialog(&dialog, OverlayFixedHalf, countCall, nullptr);
    ASSERT_TRUE(app.transition().running());
    EXPECT_EQ(app.transition().element(), dialog.m_content);
    EXPECT_FLOAT_EQ(app.transition().speed(), Application::DialogFadeSpeed);
    EXPECT_EQ(app.transition().overlayFlags(), uint32_t(OverlayFixedHalf));
    // No frame has run yet, so onShow comes when the fade is started and not when it ends.
    EXPECT_EQ(dialog.shown, std::vector<int> { 7 });
    frames(7);
    // The total also covers the two refused calls above: had either run its callback, the count
    // would be more than 1.
    EXPECT_EQ(g_calls, 1);
    app.hideDialog(&dialog, 0, nullptr, nullptr);
    EXPECT_EQ(dialog.hidden, std::vector<int> { 7 });
    EXPECT_FLOAT_EQ(app.transition().value(), 1.0f) << "hiding fades from 1 to 0";
}

TEST_F(ApplicationTest, ScreenFaderFadesThenDisappearsAndSendsItsCommand)
{
    Application& app = start();
    ScreenFader* fader = app.elements().screenFader;
    ASSERT_NE(fader, nullptr);
    fader->start(true);
    ASSERT_TRUE(app.transition().running());
    EXPECT_FLOAT_EQ(app.transition().value(), 1.0f) << "direction 0 fades in from black";
    // Six frames stop just short of the end, and the single frame after the checks finishes the
    // fade. A change to the fade's length moves this border.
    frames(6);
    EXPECT_TRUE(fader->active());
    EXPECT_TRUE(fader->hasFlags(FlagsVisible));
    frames(1);
    EXPECT_FALSE(fader->active());
    // The mask asks that no bit of FlagsVisible is left, so neither drawing nor input can still be
    // switched on by a part of it.
    EXPECT_EQ(fader->flags() & FlagsVisible, 0u) << "it disappears and lets input through";
    EXPECT_EQ(app.currentMode, Startup) << "command 0 sends nothing";

    fader->setCommand(160);
    fader->start(true);
    frames(7);
    EXPECT_EQ(app.currentMode, MainMenu) << "command 160 goes to the main menu";
    // The command is used up when it is sent; left in place, it would be sent again by the fade
    // that the main menu has just started.
    EXPECT_EQ(fader->command(), 0);
    // Entering the main menu starts the fader again, after the entry pause.
    EXPECT_TRUE(fader->active());
    EXPECT_TRUE(app.transition().running());
    EXPECT_FLOAT_EQ(app.transition().delay(), 0.9f);
}

TEST_F(ApplicationTest, ScreenFaderStartedDuringAnotherFadeStaysActiveAndVisible)
{
    Application& app = start();
    ScreenFader* fader = app.elements().screenFader;
    ASSERT_NE(fader, nullptr);
    // This fade holds the one running transition, and the fader's request below does not replace
    // it.
    app.fadeScreenOut(countCall, nullptr);
    fader->setDirection(1);
    fader->setCommand(160);
    fader->start(true);
    // Twenty frames are far more than a fade needs. The first fade reports its end once, but the
    // fader's own end never comes, so its command stays waiting and the mode does not change.
    frames(20);
    EXPECT_EQ(g_calls, 1);
    EXPECT_TRUE(fader->active());
    EXPECT_TRUE(fader->hasFlags(FlagsVisible));
    EXPECT_EQ(app.currentMode, Startup);
    EXPECT_EQ(fader->command(), 160);
}

TEST_F(ApplicationTest, UnknownFaderCommandsOnlyClear)
{
    Application& app = start();
    ScreenFader* fader = app.elements().screenFader;
    ASSERT_NE(fader, nullptr);
    // Set beforehand so that the 0 expected below can only come from the command being cleared.
    fader->setCommand(999);
    app.executeFaderCommand(999);
    EXPECT_EQ(fader->command(), 0);
    EXPECT_EQ(app.currentMode, Startup);
    // The fader is shrunk first, so that the full 800 by 600 rectangle afterwards is seen to be
    // the work of command 155.
    fader->setRect(5, 5, 5, 5, Notify::No);
    app.executeFaderCommand(155);
    EXPECT_EQ(fader->rect(), (Rect { 0, 0, 800, 600 }));
}

// The first screen: black while the screen darkens, then, as the distributor's logo is
// missing, the studio picture fades in over black at once and stays.
TEST_F(ApplicationTest, StartUpPicturesFadeInFromBlack)
{
    Application& app = start();
    Image* studio = app.elements().pictures[0];
    ASSERT_NE(studio, nullptr);
    app.begin();
    EXPECT_EQ(app.transition().kind(), TransitionScreen);
    EXPECT_FALSE(studio->hasFlags(FlagRender)) << "the picture waits for its own fade";
    m_app->update(m_screen, 0.0f);
    // With the update of zero seconds this makes seven updates, the number a plain screen fade
    // takes in the other tests. The point read, 310, 260, lies inside the picture, which covers
    // 300 to 340 by 250 to 280.
    frames(6);
    EXPECT_EQ(redAt(310, 260), 0);
    // The screen fade has ended and handed over to the studio picture's fade, with no pause
    // kept for the missing logo.
    ASSERT_EQ(app.transition().kind(), TransitionElement);
    EXPECT_EQ(app.transition().element(), studio);
    EXPECT_FLOAT_EQ(app.transition().speed(), 0.05f);
    EXPECT_LE(app.transition().delay(), 0.0f);
    frames(11);
    // Drawn at value 0.5: alpha 127 over black.
    EXPECT_EQ(redAt(310, 260), (200 * ((255 * 127) >> 8)) >> 8);
    frames(12);
    // Exactly 200 means the finished picture is drawn without the blend above, which even at alpha
    // 255 would give 198.
    EXPECT_EQ(redAt(310, 260), 200);
    EXPECT_EQ(app.transition().kind(), TransitionScreen) << "the picture stays, then the screen darkens";
    EXPECT_EQ(studio->parent(), app.environment());
    EXPECT_TRUE(studio->hasFlags(FlagsVisible));
}

// A distributor's logo beside the program comes first, centred, and keeps the screen for its
// pauses before the studio's picture; the studio's picture is not shown meanwhile.
TEST_F(ApplicationTest, DistributorLogoComesBeforeTheStudioPicture)
{
    // The file has a .jpg name but PNG contents, so the test counts on pictures being recognised
    // by what they hold and not by their extension.
    ASSERT_TRUE(writeSolidPng((m_folder / "distributor.jpg").string(), 100, 50, { 20, 220, 60, 255 }));
    // SetUp opened the folder before the logo was written, so it is opened again with the logo in
    // it.
    ResourceLibrary::instance().close();
    ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
    Application& app = start();
    Image* studio = app.elements().pictures[0];
    Image* logo = app.elements().pictures[1];
    ASSERT_NE(logo, nullptr);
    app.begin();
    m_app->update(m_screen, 0.0f);
    frames(6);
    ASSERT_EQ(app.transition().kind(), TransitionElement);
    EXPECT_EQ(app.transition().element(), logo);
    // The document gives the logo no position. Centred on the screen, 100 by 50 lands at (800 -
    // 100) / 2 = 350 and (600 - 50) / 2 = 275.
    EXPECT_EQ(logo->x(), 350);
    EXPECT_EQ(logo->y(), 275);
    EXPECT_GT(app.transition().delay(), 2.3f) << "the logo keeps its pause before it shows";
    // A pause of about 2.4 seconds takes some 73 frames of 0.033, which leaves about 22 for the
    // fade itself.
    frames(95);
    EXPECT_EQ(m_screen.channelAt(400, 300, 1), 220) << "the logo has faded in";
    EXPECT_EQ(app.transition().kind(), TransitionScreen);
    // The full pause is still there, so the run above has to stop right where the next transition
    // is set up; further frames would start counting it down.
    EXPECT_FLOAT_EQ(app.transition().delay(), 2.4f) << "and stays for its pause";
    EXPECT_FALSE(studio->hasFlags(FlagRender));
}

TEST_F(ApplicationTest, PointerShapeFollowsWhatIsUnderIt)
{
    Application& app = start();
    Cursor* cursor = app.cursor();
    ASSERT_NE(cursor, nullptr);
    // The screen fader covers the screen until its fade has ended.
    app.elements().screenFader->clearFlags(FlagsVisible);
    struct Case {
        int x, y;
        const char* shape;
    };
    // The points are on the screen: the edit box, for example, starts at 100 + 60 = 160 across and
    // 100 down. The arrow cases follow the others on purpose, to show that the shape goes back and
    // does not stick.
    const Case cases[] = {
        { 710, 10, "hand" }, // the exit-full-screen image
        { 170, 105, "ibeam" }, // the edit box
        { 110, 110, "arrow" }, // a plain button does not set it
        { 400, 500, "arrow" },
    };
    for (const Case& c : cases) {
        app.updateCursorShapeAt(c.x, c.y);
        EXPECT_EQ(cursor->systemShape(), c.shape) << c.x << ", " << c.y;
    }
    // During a fade the shape stays as it was.
    app.updateCursorShapeAt(710, 10);
    // The shape is the hand at this point, while 400, 500 would give the arrow, so an update that
    // was not ignored would show.
    app.fadeScreenOut(nullptr, nullptr);
    app.updateCursorShapeAt(400, 500);
    EXPECT_EQ(cursor->systemShape(), "hand");
}

TEST_F(ApplicationTest, ExitImageIsDrawnOnlyInFullScreenOutsideStartUp)
{
    Application& app = start();
    Image* exit = app.elements().exitFullScreenImage;
    ASSERT_NE(exit, nullptr);
    // Cleared by hand so that the image's initial state cannot decide the first check.
    exit->clearFlags(FlagRender);
    app.setFullScreenState(true);
    EXPECT_FALSE(exit->hasFlags(FlagRender)) << "the start-up pictures own the screen";
    // Writing the mode directly changes nothing else, whereas setMode would also carry out the
    // entry into the map.
    app.currentMode = Map;
    // The same state is set a second time and must still be applied, because the mode has changed
    // since.
    app.setFullScreenState(true);
    EXPECT_TRUE(exit->hasFlags(FlagRender));
    app.setFullScreenState(false);
    EXPECT_FALSE(exit->hasFlags(FlagRender));
}

TEST_F(ApplicationTest, IdleFramesDrawNothing)
{
    Application& app = start();
    frames(1);
    EXPECT_TRUE(app.takeScreenChanged()) << "the first frame draws the whole scene";
    frames(1);
    EXPECT_FALSE(app.takeScreenChanged());
    EXPECT_TRUE(app.isIdle());
    app.fadeScreenOut(nullptr, nullptr);
    // A fade counts as activity from the moment it is asked for, before a frame has run.
    EXPECT_FALSE(app.isIdle());
}

TEST_F(ApplicationTest, VolumesGoToTheAudioLibrary)
{
    // The library has to be running before start(), so that the volumes set by the Application
    // have somewhere to go.
    ASSERT_TRUE(audio::init(-1, audio::OutputFrequency, 0, nullptr));
    Application& app = start();
    EXPECT_EQ(audio::streamVolume(), 50);
    EXPECT_EQ(audio::sampleVolume(), 75);
    app.previewMusicVolume(20);
    app.previewSoundVolume(130);
    EXPECT_EQ(audio::streamVolume(), 20);
    // The preview of 130 is held to the top of the range, 100.
    EXPECT_EQ(audio::sampleVolume(), 100);
    EXPECT_EQ(app.options().musicVolume, 50) << "a preview is not stored";
    app.applyMusicVolume();
    // Applying goes back to the stored 50, which undoes the preview of 20.
    EXPECT_EQ(audio::streamVolume(), 50);
    audio::shutdown();
}


// The frame cycle runs the countdown only in the card game with automatic hints on.
TEST_F(ApplicationTest, AutoHintCountdownRunsInTheFrameCycle)
{
    Application& app = start();
    // Armed once for the whole test; the frames that do not count leave it armed with its full
    // period.
    app.autoHint().arm();
    frames(10);
    EXPECT_FLOAT_EQ(app.autoHint().remaining(), AutoHintCountdown::Period) << "not in the card game";
    app.currentMode = CardGame;
    // This is a copy, so a change takes effect only when setOptions hands it back.
    GameOptions options = app.options();
    options.autoHints = false;
    app.setOptions(options);
    frames(10);
    EXPECT_FLOAT_EQ(app.autoHint().remaining(), AutoHintCountdown::Period) << "automatic hints off";
    options.autoHints = true;
    app.setOptions(options);
    // Ten frames of 0.1 take one second off. The comparison allows a small difference because 0.1
    // has no exact binary form and the error adds up.
    frames(10, 0.1f);
    EXPECT_NEAR(app.autoHint().remaining(), AutoHintCountdown::Period - 1.0f, 1e-4f);
}

}
