/*
 * Checks that the level label turns the application's current stage into a card level and asks for
 * a repaint just when that stage changes. Both tests drive the label through a stub whose stage
 * they set directly. The drawing test reads the document's invalid area list after each update.
 */
#include "adventure/LevelNoLabel.h"
#include "xui/ApplicationLink.h"
#include "xui/Container.h"
#include "xui/Document.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

struct StageOnly : ApplicationLink {
    int32_t stage = 0;
    void executeCommand(int) override { }
    void openNewPlayerDialog(bool) override { }
    void previewMusicVolume(int) override { }
    void previewSoundVolume(int) override { }
    int32_t currentStage() const override { return stage; }
};

}

TEST(LevelNoLabel, ShowsTheCardLevelOfTheCurrentStage)
{
    // The eye spy stages before a stage do not count: stage 4 comes after the first scene.
    struct Case {
        // Stage 73 has eleven eye spy stages before it, so its level is 73 + 1 - 11 = 63.
        int32_t stage;
        const char* text;
    } cases[] = { { 0, "1" }, { 2, "3" }, { 4, "4" }, { 10, "9" }, { 73, "63" } };
    StageOnly application;
    LevelNoLabel label;
    // Without an application the label still reads as the first level.
    EXPECT_EQ(label.text(), "1");
    label.setApplication(&application);
    for (const Case& c : cases) {
        application.stage = c.stage;
        EXPECT_EQ(label.text(), c.text) << c.stage;
    }
}

TEST(LevelNoLabel, RedrawsOnlyWhenTheStageChanges)
{
    StageOnly application;
    Document document;
    auto* holder = new Container;
    holder->setAutoBounds(false, false, false, false);
    holder->setRect(0, 0, 800, 600, Notify::Yes);
    document.add(holder);
    auto* label = new LevelNoLabel;
    holder->add(label);
    label->setRect(10, 10, 60, 30, Notify::Yes);
    label->setApplication(&application);
    // Clears the areas left by the setup, so that what follows comes from update alone.
    document.validate();

    label->update(0.033f);
    EXPECT_TRUE(document.invalidAreaList().isEmpty());
    application.stage = 1;
    label->update(0.033f);
    EXPECT_FALSE(document.invalidAreaList().isEmpty());
    document.validate();
    label->update(0.033f);
    EXPECT_TRUE(document.invalidAreaList().isEmpty());
}
