/*
 * Checks where centring puts dialog contents. A full table of dialogs, plus two held outside it,
 * is centred in one call, and the contents' rectangles are then compared with expected positions.
 */
#include "app/EnvironmentElements.h"
#include "xui/Container.h"
#include "xui/Dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quillory;

namespace {

class ContentDialog : public Dialog {
public:
    explicit ContentDialog(int32_t w, int32_t h)
        : Dialog(131)
    {
        m_content.setAutoBounds(false, false, false, false);
        // Starts at (7, 9), where no centred case here lands, so a content still there afterwards
        // was not moved.
        m_content.setRect({ 7, 9, w, h }, Notify::No);
    }
    Widget* content() override { return &m_content; }
    Container m_content;
};

// Each content lands at (400 - width / 2, height / 2 - content height / 2) of its area,
// with integer halves; the four tutorial and message dialogs keep their place.
TEST(EnvironmentElements, DialogContentsAreCentredInTheirAreas)
{
    // Missing dialogs are skipped.
    centreDialogContents(EnvironmentElements {});
    centreInArea(nullptr, 800, 600);

    EnvironmentElements elements;
    // Owns the dialogs while elements gets raw pointers, so it must outlive the centring call.
    std::vector<std::unique_ptr<ContentDialog>> dialogs;
    for (int i = 0; i < EnvironmentElements::DialogCount; ++i) {
        dialogs.push_back(std::make_unique<ContentDialog>(301, 201));
        elements.dialogs[size_t(i)] = dialogs.back().get();
    }
    LevelCompletedDialog completed;
    Container completedContent;
    completedContent.setAutoBounds(false, false, false, false);
    completedContent.setRect({ 7, 9, 100, 51 }, Notify::No);
    completed.setContent(&completedContent);
    ContentDialog leave(100, 51);
    elements.levelCompletedDialog = &completed;
    elements.leaveEyeSpyDialog = &leave;
    centreDialogContents(elements);

    struct Case {
        int dialog;
        int32_t x, y;
    };
    // Each half is cut separately: width 301 gives x = 400 - 150 = 250, while (800 - 301) / 2
    // would give 249. For dialog 15, y = 537 / 2 - 201 / 2 = 268 - 100 = 168.
    const Case cases[] = {
        { 0, 250, 168 }, { 1, 250, 180 }, { 2, 250, 200 }, { 3, 250, 180 }, { 4, 7, 9 },
        { 8, 250, 168 }, { 13, 250, 200 }, { 15, 250, 168 }, { 19, 7, 9 }, { 20, 250, 168 },
        { 28, 250, 168 }, { 29, 7, 9 }, { 30, 7, 9 }, { 31, 7, 9 }, { 35, 250, 168 }, { 37, 250, 200 },
    };
    for (const Case& c : cases) {
        const Rect r = dialogs[size_t(c.dialog)]->m_content.rect();
        EXPECT_EQ(r.x, c.x) << "dialog #" << c.dialog;
        EXPECT_EQ(r.y, c.y) << "dialog #" << c.dialog;
    }
    // Here x = 400 - 50 and y = 268 - 25, the same half height as dialog 15.
    EXPECT_EQ(completedContent.rect(), (Rect { 350, 243, 100, 51 }));
    EXPECT_EQ(leave.m_content.rect(), (Rect { 350, 243, 100, 51 }));
    EXPECT_EQ(dialogCentringHeight(15), 537);
    EXPECT_EQ(dialogCentringHeight(24), 537);
}

}
