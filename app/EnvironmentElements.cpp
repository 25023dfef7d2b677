/*
 * Looks up the elements the game logic works with in a loaded environment document, keeps plain
 * pointers to them, and centres the dialogs' contents. find() resets the struct and fills it from
 * the document's root; a lookup that fails or meets the wrong kind leaves null, so code using the
 * struct has to test a pointer before following it. centreDialogContents() needs a filled struct:
 * it takes the heights from dialogCentringHeight() and moves the contents through centreInArea().
 * The pointers are valid as long as the document's elements are, so a newly loaded document needs
 * another find().
 */
#include "app/EnvironmentElements.h"

#include "adventure/LevelNoLabel.h"

#include "adventure/Environments.h"
#include "cards/CardBoard.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoButton.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/Dialog.h"
#include "xui/Document.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/Image.h"
#include "xui/ListBox.h"
#include "xui/MusicPlayer.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The kinds of the game classes the Application refers to.
    enum GameKind : ElementKind {
        // The search matches these numbers against the kinds the loaded elements report, so a
        // changed value makes find() miss its element. Some classes, such as CardBoard, are
        // searched for by their own Kind constant instead.
        KindAllButton = 103,
        KindCollectedClueDialog = 109,
        KindDoneButton = 110,
        KindEnterButton = 112,
        KindEyeSpyArea = 116,
        KindEyeSpyMainMenuButton = 120,
        KindEyeSpyObjects = 121,
        KindEyeSpyOk = 122,
        KindEyeSpyPlaylist = 123,
        KindLeaveDialog = 131,
        KindLeaveEyeSpy = 132,
        KindLevelArea = 133,
        KindLevelCompletedDialog = 134,
        KindLevelNoLabel = 135,
        KindMainMenu = 137,
        KindMainMenuButton = 138,
        KindMap = 139,
        KindMapMainMenuButton = 140,
        KindMapPlayButton = 141,
        KindMenuButton = 143,
        KindOkButton = 144,
        KindPauseButton = 146,
        KindQuitButton = 151,
        KindResumeGameButton = 153,
        KindSailAnim = 154,
        KindUnpauseHotSpot = 162,
    };

    // The found element as `T` when it answers `T`'s kind, else null, so that a document
    // with a wrong element under a known kind cannot be mistaken for the class.
    template <class T>
    T* as(Element* element, ElementKind kind = T::Kind)
    {
        // The null test comes first because isKindOf() is called through the pointer, and the kind
        // test is what makes the static_cast valid.
        return element && element->isKindOf(kind) ? static_cast<T*>(element) : nullptr;
    }

    Container* containerOf(Element* element)
    {
        return as<Container>(element);
    }

    Dialog* dialogOf(Element* element)
    {
        // The kind is passed explicitly, so the test is against Dialog::ReservedKind and not the
        // default T::Kind.
        return as<Dialog>(element, Dialog::ReservedKind);
    }

    Image* lastImageAmongItems(Document& root)
    {
        // Walking backwards makes the first match the last image: with the items image, label,
        // image, button it returns the one at index 2. Images nested inside an item are not looked
        // at.
        for (int32_t i = root.count() - 1; i >= 0; --i) {
            if (Image* image = as<Image>(root.itemAt(i)))
                return image;
        }
        return nullptr;
    }

}

void EnvironmentElements::find(Document& root)
{
    // A second call depends on this: commandButtons is appended to below, and dialog slots the new
    // document does not fill would otherwise keep their old pointers.
    clear();
    for (int i = 0; i < PictureCount; ++i)
        pictures[size_t(i)] = Finder::findNth<Image>(&root, i);
    exitFullScreenImage = lastImageAmongItems(root);
    musicPlayer = Finder::findFirst<MusicPlayer>(&root);
    cursor = Finder::findFirst(&root, Cursor::Kind);

    mainMenu = containerOf(Finder::findFirst(&root, KindMainMenu));
    // An empty menu has no last child, so the logo stays null; with 6 children it is child 5.
    if (mainMenu && mainMenu->count() > 0)
        distributorLogo = mainMenu->childAt(mainMenu->count() - 1);
    map = Finder::findFirst<class Map>(&root);
    levelArea = as<LevelArea>(Finder::findFirst(&root, KindLevelArea));
    // Each level is tested before the next is entered. A bar with a single child still sets
    // levelButtonBar but leaves levelBackground null.
    if (levelArea && levelArea->count() > 0) {
        levelButtonBar = containerOf(levelArea->childAt(0));
        if (levelButtonBar && levelButtonBar->count() > 1)
            levelBackground = as<Image>(levelButtonBar->childAt(1));
    }
    eyeSpyArea = as<EyeSpyArea>(Finder::findFirst(&root, KindEyeSpyArea));
    sailAnimation = Finder::findFirst<SailAnim>(&root);
    environments = as<Environments>(Finder::findFirst(&root, Environments::Kind));

    cardBoard = as<CardBoard>(Finder::findFirst(&root, CardBoard::Kind));
    eyeSpyObjects = Finder::findFirst(&root, KindEyeSpyObjects);
    eyeSpyPlaylist = Finder::findFirst(&root, KindEyeSpyPlaylist);
    playerList = Finder::findFirst<ListBox>(&root);
    playerNameBox = Finder::findFirst<EditBox>(&root);
    screenFader = Finder::findFirst<ScreenFader>(&root);
    for (int i = 0; i < FrameCount; ++i)
        frames[size_t(i)] = Finder::findNth<Frame>(&root, i);

    levelCompletedDialog = Finder::findFirst<LevelCompletedDialog>(&root);
    collectedClueDialog = Finder::findFirst<CollectedClueDialog>(&root);
    leaveEyeSpyDialog = dialogOf(Finder::findFirst(&root, KindLeaveEyeSpy));
    const std::vector<Element*> leaveDialogs = Finder::findAll(&root, KindLeaveDialog);
    // The position in the search order is the dialog's number, so a leave dialog inserted into the
    // document shifts the numbers of those after it. Both bounds are needed: with 30 found, #30 to
    // #37 stay null, and with 40 the last two are dropped.
    for (size_t i = 0; i < leaveDialogs.size() && i < dialogs.size(); ++i)
        dialogs[i] = dialogOf(leaveDialogs[i]);

    for (ElementKind kind : { KindQuitButton, KindEnterButton, KindDoneButton, KindMainMenuButton,
             KindMapMainMenuButton, KindMapPlayButton, KindOkButton, KindEyeSpyMainMenuButton,
             KindEyeSpyOk }) {
        // A missing button is skipped, so the list holds no null entries, but a position in it
        // does not tell which kind the button has.
        if (Element* button = Finder::findFirst(&root, kind))
            commandButtons.push_back(button);
    }
    for (int i = 0; i < 2; ++i) {
        pauseButtons[size_t(i)] = Finder::findNth(&root, KindPauseButton, i);
        unpauseHotSpots[size_t(i)] = Finder::findNth(&root, KindUnpauseHotSpot, i);
    }
    allButtons = Finder::findAll(&root, KindAllButton);

    hintButton = as<HintButton>(Finder::findFirst(&root, HintButton::Kind));
    undoButton = as<UndoButton>(Finder::findFirst(&root, UndoButton::Kind));
    shuffleButton = as<ShuffleButton>(Finder::findFirst(&root, ShuffleButton::Kind));
    menuButton = Finder::findFirst(&root, KindMenuButton);
    resumeGameButton = Finder::findFirst(&root, KindResumeGameButton);
    matchesAvailableLabel = as<MatchesAvailableLabel>(Finder::findFirst(&root, MatchesAvailableLabel::Kind));
    score = as<Score>(Finder::findFirst(&root, Score::Kind));
    clock = as<Clock>(Finder::findFirst(&root, Clock::Kind));
    levelNumberLabel = as<LevelNoLabel>(Finder::findFirst(&root, KindLevelNoLabel));
}

int32_t dialogCentringHeight(int n)
{
    // The groups do not overlap, so the order of the tests does not matter. Numbers 4, 19, 29, 30
    // and 31 match none of them and end at 0, as does a number outside 0 to 37.
    if (n == 0 || (n >= 5 && n <= 8) || n == 14 || (n >= 16 && n <= 18) || n == 21 || n == 27
        || (n >= 32 && n <= 35))
        return 536;
    if (n == 15 || n == 20 || (n >= 22 && n <= 26) || n == 28)
        return 537;
    if (n == 1 || n == 3)
        return 560;
    if (n == 2 || (n >= 9 && n <= 13) || n == 36 || n == 37)
        return 600;
    return 0;
}

void centreInArea(Widget* widget, int32_t width, int32_t height)
{
    if (!widget)
        return;
    const Rect bounds = widget->getBounds(Space::Local);
    // Each half is cut to an integer before the subtraction, which can differ by a pixel from
    // halving the difference: a widget 301 wide in an area of 800 gets 400 - 150 = 250, not 249.
    widget->setPosition(width / 2 - bounds.w / 2, height / 2 - bounds.h / 2);
}

void centreDialogContents(const EnvironmentElements& elements)
{
    constexpr int32_t AreaWidth = 800;
    auto centre = [](Dialog* dialog, int32_t height) {
        // Height 0 stands for "keep the place" and must not reach centreInArea(), which would put
        // the content's top at minus half its height. A dialog without content is caught there by
        // the null test.
        if (dialog && height > 0)
            centreInArea(dialog->content(), AreaWidth, height);
    };
    centre(elements.levelCompletedDialog, LevelCompletedCentringHeight);
    centre(elements.leaveEyeSpyDialog, LeaveEyeSpyCentringHeight);
    for (int i = 0; i < EnvironmentElements::DialogCount; ++i)
        centre(elements.dialogs[size_t(i)], dialogCentringHeight(i));
}

}
