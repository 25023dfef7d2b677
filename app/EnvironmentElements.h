#pragma once

#include "adventure/CollectedClueDialog.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "xui/Element.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quillory {

class LevelNoLabel;

class CardBoard;
class Clock;
class Container;
class Dialog;
class Document;
class EditBox;
class Environments;
class Frame;
class HintButton;
class Image;
class ListBox;
class MatchesAvailableLabel;
class MusicPlayer;
class Score;
class ScreenFader;
class ShuffleButton;
class UndoButton;
class Widget;

// The elements of the environment document that the game logic drives, found by kind after
// loading (depth-first, hidden elements included). Every reference points into the
// document and is never deleted through here; all are null without a document.
//
// Classes that are not built yet are held by their base (Element, Widget, Container,
// Dialog): their kinds are already searched for, so a new class only adds its hand-over.
struct EnvironmentElements {
    static constexpr int DialogCount = 38;
    static constexpr int FrameCount = 5;
    static constexpr int PictureCount = 2;

    // Fills every reference from `root`, the environment document's root.
    void find(Document& root);
    void clear() { *this = EnvironmentElements {}; }

    // The start-up pictures: the document's first two images.
    std::array<Image*, PictureCount> pictures {};
    // The last image among the root's direct items.
    Image* exitFullScreenImage { nullptr };
    // The main menu's last child.
    Widget* distributorLogo { nullptr };
    MusicPlayer* musicPlayer { nullptr };
    Element* cursor { nullptr };

    // The screens of the four modes after start-up.
    Container* mainMenu { nullptr };
    // Named with "class": the screen mode of the same name hides the class name here.
    class Map* map { nullptr };
    LevelArea* levelArea { nullptr };
    // The level area's first item when it is a container, and that container's second item
    // when it is an image.
    Container* levelButtonBar { nullptr };
    Image* levelBackground { nullptr };
    EyeSpyArea* eyeSpyArea { nullptr };
    SailAnim* sailAnimation { nullptr };
    // The chapters' looks of the card screen.
    Environments* environments { nullptr };

    CardBoard* cardBoard { nullptr };
    Element* eyeSpyObjects { nullptr };
    Element* eyeSpyPlaylist { nullptr };
    ListBox* playerList { nullptr };
    EditBox* playerNameBox { nullptr };
    ScreenFader* screenFader { nullptr };
    // Frames #0 to #4; #2 is found but unused.
    std::array<Frame*, FrameCount> frames {};

    LevelCompletedDialog* levelCompletedDialog { nullptr };
    CollectedClueDialog* collectedClueDialog { nullptr };
    Dialog* leaveEyeSpyDialog { nullptr };
    std::array<Dialog*, DialogCount> dialogs {};

    // The command buttons, each given the Application as its command target.
    std::vector<Element*> commandButtons;
    std::array<Element*, 2> pauseButtons {};
    std::array<Element*, 2> unpauseHotSpots {};
    std::vector<Element*> allButtons;

    // The card-game controls: the board is handed to the hint, undo and shuffle buttons,
    // and the matches-available label, the score and the clock to the board.
    HintButton* hintButton { nullptr };
    UndoButton* undoButton { nullptr };
    ShuffleButton* shuffleButton { nullptr };
    Element* menuButton { nullptr };
    Element* resumeGameButton { nullptr };
    MatchesAvailableLabel* matchesAvailableLabel { nullptr };
    Score* score { nullptr };
    Clock* clock { nullptr };
    LevelNoLabel* levelNumberLabel { nullptr };
};

// Where each dialog's content is centred: in an area 800 pixels wide and this high; 0 for
// the dialogs that keep their place.
int32_t dialogCentringHeight(int dialogNumber);
// The heights for the three named dialogs.
constexpr int32_t LevelCompletedCentringHeight = 536;
constexpr int32_t LeaveEyeSpyCentringHeight = 537;

// Moves `widget` to the middle of an area `width` by `height` at the origin of its parent:
// (width / 2 - its width / 2, height / 2 - its height / 2), integer halves.
void centreInArea(Widget* widget, int32_t width, int32_t height);
// Centres every dialog content of `elements` as its dialog requires.
void centreDialogContents(const EnvironmentElements& elements);

}
