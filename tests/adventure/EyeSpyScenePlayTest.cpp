// Each shipped eye spy scene played through whole visits on the real data pack, without the
// Application: the scene document is loaded and swapped into the eye spy screen of the
// environment document as a visit does it, and every listed object is clicked at a visible
// pixel near its middle, found from the object's own picture. Frames advance 33 ms each.

#include "EyeSpyFixtures.h"
#include "helpers/DataPackTest.h"

#include "xui/Document.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

class EyeSpyScenePlay : public DataPackTest {
protected:
    void SetUp() override
    {
        DataPackTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_environment = loadDocument("envs.kxe");
        ASSERT_TRUE(m_environment);
        m_area = Finder::findFirst<EyeSpyArea>(m_environment.get());
        ASSERT_TRUE(m_area);
        m_panel = static_cast<Container*>(m_area->childAt(0));
        ASSERT_TRUE(m_panel && m_panel->isKindOf(Container::Kind));
        m_area->setApplication(&m_host);
        m_area->resolveParts();
        // The eye spy screen is shown as the Application's mode change shows it.
        m_area->setFlags(FlagsVisible, true);
    }

    void TearDown() override
    {
        m_environment.reset();
        DataPackTest::TearDown();
    }

    // Swaps the loaded scene's objects and play list into the placeholders' places.
    void enterScene(const std::string& file, int sceneNumber)
    {
        m_scene = loadDocument(file);
        ASSERT_TRUE(m_scene) << file;
        auto* objects = Finder::findFirst<EyeSpyObjects>(m_scene.get());
        auto* playlist = Finder::findFirst<EyeSpyPlaylist>(m_scene.get());
        ASSERT_TRUE(objects && playlist) << file;
        m_scene->remove(objects);
        m_scene->remove(playlist);
        Widget* placeholderObjects = m_panel->childAt(0);
        Widget* placeholderPlaylist = Finder::findFirst<EyeSpyPlaylist>(m_panel);
        m_panel->replace(placeholderObjects, objects);
        m_panel->replace(placeholderPlaylist, playlist);
        m_placeholders = { placeholderObjects, placeholderPlaylist };
        m_loaded = { objects, playlist };
        m_area->setPlaylist(playlist);
        m_area->setSceneNumber(sceneNumber);
        m_area->removePlayedSets();
        m_area->showNextPage();
        m_area->resetScene();
        m_host.commands.clear();
    }

    // The placeholders go back and the loaded scene is deleted, as leaving the screen does.
    void leaveScene()
    {
        for (size_t i = 0; i < 2; ++i) {
            m_panel->replace(m_loaded[i], m_placeholders[i]);
            delete m_loaded[i];
        }
        m_scene.reset();
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            UpdateTraversal(0.033f).run(m_environment.get());
    }

    void click(int x, int y)
    {
        EventTraversal traversal(press(x, y));
        traversal.run(m_environment.get());
    }

    // Plays the page: each object clicked once it is the next to find, then given time to
    // fly off. Returns the names the page showed at the start.
    std::vector<std::string> playPage(std::vector<std::string>& expectedEntries, int sceneNumber)
    {
        std::vector<std::string> shown;
        const std::vector<EyeSpySet*> page = m_area->playlist()->pageSets();
        EXPECT_EQ(page.size(), 6u);
        for (EyeSpySet* set : page) {
            shown.push_back(set->shownName());
            for (EyeSpyImage* object : set->objects()) {
                EXPECT_TRUE(object->hasFlags(FlagsVisible)) << set->shownName();
                int x = 0, y = 0;
                EXPECT_TRUE(visibleCentre(*object, x, y));
                expectedEntries.push_back(set->shownName() + " (" + std::to_string(sceneNumber) + ")");
                click(x, y);
                EXPECT_TRUE(object->isFound()) << set->shownName() << " at " << x << "," << y;
                for (int i = 0; i < 200 && !object->isGone(); ++i)
                    frames(1);
                EXPECT_TRUE(object->isGone()) << set->shownName();
            }
        }
        return shown;
    }

    std::unique_ptr<Document> m_environment;
    std::unique_ptr<Document> m_scene;
    EyeSpyArea* m_area { nullptr };
    Container* m_panel { nullptr };
    EyeSpyRecordingHost m_host;
    std::vector<Widget*> m_placeholders;
    std::vector<Widget*> m_loaded;
};

TEST_F(EyeSpyScenePlay, EachSceneIsPlayedThroughAWholeVisit)
{
    for (int scene = 0; scene < 3; ++scene) {
        const std::string file = "ispy" + std::to_string(scene + 1) + ".kxl";
        m_area->clearFoundList();
        enterScene(file, scene);
        std::vector<std::string> expected;
        playPage(expected, scene);
        EXPECT_EQ(m_area->foundList(), expected) << file;
        EXPECT_TRUE(m_host.commands.empty()) << file << ": the notice comes in the next frame";
        frames(30);
        EXPECT_EQ(m_host.commands, (std::vector<int> { EyeSpyArea::SceneFinishedCommand })) << file;
        EXPECT_EQ(m_area->playlist()->pageCount(), 0) << file;
        leaveScene();
    }
}

TEST_F(EyeSpyScenePlay, FourVisitsOfOneSceneShowFourDifferentPages)
{
    m_area->clearFoundList();
    std::set<std::string> seen;
    for (int visit = 0; visit < 4; ++visit) {
        enterScene("ispy2.kxl", 1);
        std::vector<std::string> expected = m_area->foundList();
        const std::vector<std::string> page = playPage(expected, 1);
        for (const std::string& name : page)
            EXPECT_TRUE(seen.insert(name).second) << "visit " << visit << " showed " << name << " again";
        EXPECT_EQ(m_area->foundList(), expected);
        frames(30);
        EXPECT_EQ(m_host.commands, (std::vector<int> { EyeSpyArea::SceneFinishedCommand })) << "visit " << visit;
        leaveScene();
    }
    EXPECT_EQ(seen.size(), 24u);
}

}
