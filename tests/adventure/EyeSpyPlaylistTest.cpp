/*
 * Exercises eye spy sets and the play list that pages them, mostly on the small scene that
 * EyeSpyScene builds in code. A test adds objects and sets, calls start() to drop played sets and
 * lay out the first page, then clicks objects and runs frames. Finding an object changes the name
 * its set shows and adds an entry to the area's found list, and a finished set leaves the page.
 * Entries of that same form, given back to the area, decide which sets are removed before a visit.
 * The last test loads a document instead and checks how a set's lists are read.
 */
#include "EyeSpyFixtures.h"

#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

TEST(EyeSpySetNames, SplitAtCommasSkippingEmptyPartsAndTrimmingNothing)
{
    struct Case {
        const char* list;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        { ",a,,b,", { "a", "b" } },
        { "", {} },
        { ",,,", {} },
        { "Key", { "Key" } },
        { "Key,2 Keys,3 Keys", { "Key", "2 Keys", "3 Keys" } },
        { " a , b", { " a ", " b" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EyeSpySet::splitList(c.list), c.parts) << '"' << c.list << '"';
}

// The object flies off after its wait and is gone some frames later.
void findAndLetFlyOff(EyeSpyScene& s, EyeSpyImage* object)
{
    // The offset of 10 hits the middle of the 20 x 20 picture, clear of its transparent 5 x 5
    // corner. The click finds the object, yet handleEvent returns false.
    ASSERT_FALSE(s.click(object->x() + 10, object->y() + 10));
    ASSERT_TRUE(object->isFound());
    // 120 frames of 0.033 s are about 4 s, enough for both the wait and the flight.
    s.frames(120);
    ASSERT_TRUE(object->isGone());
}

TEST(EyeSpySetCountdown, AThreeObjectSetCountsDownAndLeavesThePageAfterItsLastObject)
{
    EyeSpyScene s;
    EyeSpyImage* k1 = s.addObject(10, 10);
    EyeSpyImage* k2 = s.addObject(60, 10);
    EyeSpyImage* k3 = s.addObject(110, 10);
    // The name shown is picked by how many objects are still to find: three left show the third
    // name, two left the second, one left the first.
    EyeSpySet* keys = s.addSet({ k1, k2, k3 }, { "Key", "2 Keys", "3 Keys" });
    EyeSpySet* other = s.addSet({ s.addObject(200, 200) }, { "Anchor" });
    s.start();
    ASSERT_EQ(s.playlist->pageCount(), 2);

    struct Step {
        EyeSpyImage* object;
        const char* shownAfter;
        int pageCountAfter;
    };
    // The page count stays at 2 while the set still has objects and drops to 1 with the last one,
    // when the shown name also becomes empty.
    const Step steps[] = { { k1, "2 Keys", 2 }, { k2, "Key", 2 }, { k3, "", 1 } };
    EXPECT_EQ(keys->shownName(), "3 Keys");
    for (const Step& step : steps) {
        findAndLetFlyOff(s, step.object);
        EXPECT_EQ(keys->shownName(), step.shownAfter);
        EXPECT_EQ(s.playlist->pageCount(), step.pageCountAfter);
    }
    EXPECT_FALSE(keys->hasFlags(FlagRender));
    // The page closes up behind a finished set, so the other set is at index 0 wherever the
    // shuffle had put it.
    EXPECT_EQ(s.playlist->pageSet(0), other);
    // Every found object left one entry, each with the name shown when it was clicked.
    EXPECT_EQ(s.area->foundList(), (std::vector<std::string> { "3 Keys (0)", "2 Keys (0)", "Key (0)" }));
    // Gone objects are back, hidden, in the scene container.
    for (EyeSpyImage* object : { k1, k2, k3 }) {
        EXPECT_EQ(object->parent(), s.scene);
        EXPECT_FALSE(object->hasFlags(FlagRender));
    }
}

TEST(EyeSpySetCountdown, FewerNamesThanObjectsShowAnEmptyName)
{
    EyeSpyScene s;
    EyeSpySet* set = s.addSet({ s.addObject(10, 10), s.addObject(50, 10) }, { "Cup" });
    // Two objects are left, so the second name is wanted, but the list holds one. The result is an
    // empty name, not the last one available.
    EXPECT_EQ(set->shownName(), "");
    EXPECT_EQ(set->nameCount(), 1);
}

TEST(EyeSpyPageLayout, TheGapIsTheRowLeftOverSplitInFive)
{
    // The widths add up to 600, so the gap is (766 - 600) / 5 = 33.2, cut to 33. The second set
    // then starts at 17 + 100 + 33 = 150 and the third at 150 + 120 + 33 = 303.
    EXPECT_EQ(EyeSpyPlaylist::layOut({ 100, 120, 80, 90, 110, 100 }),
        (std::vector<int32_t> { 17, 150, 303, 416, 539, 682 }));
    // (766 - 603) / 5 = 32.6: the fraction is dropped.
    EXPECT_EQ(EyeSpyPlaylist::layOut({ 100, 100, 100, 100, 100, 103 }),
        (std::vector<int32_t> { 17, 149, 281, 413, 545, 677 }));
}

TEST(EyeSpyPageLayout, APageIsLaidOutShownAndItsObjectsActivated)
{
    EyeSpyScene s;
    const int widths[] = { 100, 120, 80, 90, 110, 100, 70 };
    // Seven sets are one more than a page takes. The objects may share one place because none is
    // clicked here.
    for (int w : widths)
        s.addSet({ s.addObject(10, 10) }, { "Thing" })->setSize(w, 40);
    s.start();
    ASSERT_EQ(s.playlist->pageCount(), 6);
    std::vector<int32_t> pageWidths;
    // The widths are read back from the page because start() shuffles the list, so the order of
    // the array above no longer holds.
    for (EyeSpySet* set : s.playlist->pageSets())
        pageWidths.push_back(set->width());
    const std::vector<int32_t> xs = EyeSpyPlaylist::layOut(pageWidths);
    for (int i = 0; i < 6; ++i) {
        EyeSpySet* set = s.playlist->pageSet(i);
        EXPECT_EQ(set->x(), xs[static_cast<size_t>(i)]);
        EXPECT_TRUE(set->hasFlags(FlagsVisible));
        EXPECT_TRUE(set->objects()[0]->hasFlags(FlagsVisible));
    }
    // The seventh set stays off the page with its object hidden.
    int hidden = 0;
    for (Widget* child : s.playlist->children()) {
        auto* set = static_cast<EyeSpySet*>(child);
        if (!set->hasFlags(FlagRender)) {
            ++hidden;
            EXPECT_FALSE(set->objects()[0]->hasFlags(FlagRender));
        }
    }
    EXPECT_EQ(hidden, 1);
}

TEST(EyeSpyPages, FewerThanSixSetsGiveAShorterPageWithEachSetOnce)
{
    // A total of 0 is included: starting with an empty list must give an empty page.
    for (int total : { 0, 1, 4, 5 }) {
        EyeSpyScene s;
        for (int i = 0; i < total; ++i)
            s.addSet({ s.addObject(10, 10) }, { "Thing" });
        s.start();
        const std::vector<EyeSpySet*> page = s.playlist->pageSets();
        EXPECT_EQ(static_cast<int>(page.size()), total);
        // The std::set drops repeated pointers, so equal sizes prove that no set was used twice to
        // fill the page.
        EXPECT_EQ(std::set<EyeSpySet*>(page.begin(), page.end()).size(), page.size());
    }
}

TEST(EyeSpyPages, ThePageAfterTheEndOfTheListWrapsRound)
{
    EyeSpyScene s;
    for (int i = 0; i < 8; ++i)
        s.addSet({ s.addObject(10, 10) }, { "Thing" });
    s.start();
    // Shuffled once, at the start of the list; the order stays for the next page.
    std::vector<Widget*> order = s.playlist->children();
    // The first page took indexes 0 to 5 of the eight sets, so the next one begins at 6.
    EXPECT_EQ(s.playlist->nextIndex(), 6);
    s.area->showNextPage();
    const std::vector<EyeSpySet*> page = s.playlist->pageSets();
    ASSERT_EQ(page.size(), 6u);
    // Two sets are left at the end of the list, 6 and 7, and the page is filled up with 0 to 3
    // from its start.
    const int expected[] = { 6, 7, 0, 1, 2, 3 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page[static_cast<size_t>(i)], order[static_cast<size_t>(expected[i])]);
    // After a page that wrapped, the index goes back to 0 and does not carry on at 4, where this
    // page stopped.
    EXPECT_EQ(s.playlist->nextIndex(), 0);
    // The sets of the first page that are not on this one were put away.
    EXPECT_FALSE(static_cast<EyeSpySet*>(order[4])->hasFlags(FlagRender));
    EXPECT_EQ(order[4]->x(), EyeSpyPlaylist::RowLeft);
}

TEST(EyeSpyPlayedSets, RemovedByTheExactEntryOfTheirFullNameAndSceneNumber)
{
    struct Case {
        const char* entry;
        int sceneNumber;
        bool removed;
    };
    const Case cases[] = {
        { "3 Keys (1)", 1, true },
        { "3 Keys (0)", 1, false }, // another scene's set of the same name
        { "Key (1)", 1, false },    // not the name a fresh set shows
        { "3 keys (1)", 1, false }, // case counts
        { "3 Keys(1)", 1, false },
        { "3 Keys (2)", 2, true },
    };
    for (const Case& c : cases) {
        EyeSpyScene s;
        EyeSpyImage* k1 = s.addObject(10, 10);
        EyeSpySet* keys = s.addSet({ k1, s.addObject(40, 10), s.addObject(70, 10) }, { "Key", "2 Keys", "3 Keys" });
        EyeSpySet* anchor = s.addSet({ s.addObject(100, 10) }, { "Anchor" });
        s.area->setSceneNumber(c.sceneNumber);
        // The entry for scene 9 matches no case's scene number, so the anchor set must survive in
        // each of them.
        s.area->setFoundList({ "Anchor (9)", c.entry });
        // showNextPage is not called, so the list is not shuffled and the indexes checked below
        // follow the order of adding.
        s.area->setPlaylist(s.playlist);
        s.area->removePlayedSets();
        // A removed set has been deleted, so keys must not be dereferenced from here on; its
        // address is merely looked up.
        const bool keysLeft = s.playlist->indexOf(keys) >= 0;
        EXPECT_EQ(!keysLeft, c.removed) << c.entry;
        // The anchor set was added second. It stays at index 1 while the keys are there and moves
        // to 0 when they go.
        EXPECT_EQ(s.playlist->indexOf(anchor), keysLeft ? 1 : 0) << c.entry;
        // An object of a deleted set belongs to no set any more.
        EXPECT_EQ(k1->ownerSet() == nullptr, c.removed) << c.entry;
    }
}

TEST(EyeSpyPlayedSets, AllSetsOfAPlayedListGoOneAfterAnother)
{
    EyeSpyScene s;
    // One entry removes both sets named Cup. When the second goes from index 2, Lamp moves into
    // its place, so a removal that stepped on without looking at index 2 again would miss it.
    for (const char* name : { "Cup", "Bell", "Cup", "Lamp" })
        s.addSet({ s.addObject(10, 10) }, { name });
    s.area->setFoundList({ "Cup (0)", "Lamp (0)" });
    s.area->setPlaylist(s.playlist);
    s.area->removePlayedSets();
    ASSERT_EQ(s.playlist->count(), 1);
    EXPECT_EQ(static_cast<EyeSpySet*>(s.playlist->childAt(0))->shownName(), "Bell");
}

// A scene document as the loader reads it: the set's ids resolve to eye spy objects read
// before it, other ids are skipped, and the scene's resources belong to its objects element.
TEST(EyeSpyDocument, SetsResolveTheirObjectsAndTheObjectsElementKeepsItsResources)
{
    // The object list mixes usable ids with an unknown one, a plain image and an empty part, and
    // the name list has empty parts at both ends and in the middle.
    const std::string xml = R"(<xui>
      <kx:eyespyobjects x="0" y="0" w="800" h="500">
        <font id="f"/>
        <kx:container x="0" y="0" w="800" h="500">
          <image id="plain" x="0" y="0" w="10" h="10"/>
          <kx:eyespyimage id="k1" x="10" y="10" w="20" h="20"/>
          <kx:eyespyimage id="k2" x="40" y="10" w="20" h="20"/>
        </kx:container>
      </kx:eyespyobjects>
      <kx:eyespyplaylist x="0" y="0" w="800" h="600">
        <kx:eyespyset x="0" y="540" w="100" h="40" font="f" itemnamelist=",Key,,2 Keys," objects="k2,missing,plain,,k1"/>
      </kx:eyespyplaylist>
    </xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
    ASSERT_TRUE(document);
    auto* objects = Finder::findFirst<EyeSpyObjects>(document.get());
    auto* set = Finder::findFirst<EyeSpySet>(document.get());
    ASSERT_TRUE(objects && set);
    // The font counts as a resource and not as a child, which leaves the container as the one
    // child.
    EXPECT_EQ(objects->resources().size(), 1u);
    EXPECT_EQ(objects->count(), 1);
    ASSERT_EQ(set->objects().size(), 2u);
    // Index 1 is the second eye spy image of the document, k2. It comes first in the set because
    // the set keeps the order of its own list.
    EXPECT_EQ(set->objects()[0], Finder::findNth<EyeSpyImage>(document.get(), 1));
    EXPECT_EQ(set->objects()[0]->ownerSet(), set);
    EXPECT_EQ(set->nameCount(), 2);
    EXPECT_EQ(set->shownName(), "2 Keys");
}

}
