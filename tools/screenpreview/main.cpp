// quillory-preview-screen PACK OUT.bmp [CHAPTER] [--paused | --cleared]
// quillory-preview-screen PACK OUT.bmp map STAGE [--first-visit | --travel FRAMES]
// quillory-preview-screen PACK OUT.bmp level-completed
// quillory-preview-screen PACK OUT.bmp collected-clue CLUE
// quillory-preview-screen PACK OUT.bmp homecoming
// quillory-preview-screen PACK OUT.bmp --eyespy SCENE [--found]
// quillory-preview-screen PACK OUT.bmp main-menu
// quillory-preview-screen PACK OUT.bmp dialog NUMBER
//
// Renders the card screen of the pack's environment document at 800x600 with the game's
// loader and render pass, dressed in one chapter's table, plate and card backs, with a few
// cards laid out on the board. Until every game class exists, the game tags of the card
// screen are shown through the framework classes they derive from (a hint button as a
// button, a matches label as a label), so the picture shows the positions and pictures the
// document gives them. With --eyespy it renders the eye spy screen with scene SCENE (1 to 3)
// at the start of a visit, or with --found just after its first object was clicked.

#include "EyeSpyPreview.h"
#include "MenuPreview.h"

#include "adventure/CollectedClueDialog.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/MapProfile.h"
#include "adventure/SailAnim.h"
#include "adventure/StageCompleteTexts.h"
#include "platform/Painter.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/RectList.h"
#include "xui/Score.h"
#include "xui/XuiLoader.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace quillory;

namespace {

constexpr ElementKind EyeSpyAreaKind = 116;

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The document with the card screen's game tags written as their framework bases, and a
// sample deal of cards on the board.
std::string previewText(std::string text)
{
    for (const char* button : { "hintbutton", "undobutton", "shufflebutton", "menubutton", "pausebutton" })
        replaceAll(text, std::string("<kx:") + button, "<button");
    replaceAll(text, "<kx:matchesavailablelabel", "<label caption=\"7\"");
    replaceAll(text, "<kx:levelnolabel", "<label caption=\"15\"");
    // Cards: two overlapping rows of backs, a face-up row and the three reserves' places.
    // The chapter's card backs are declared after the card screen; the design's own back
    // stands in for them here.
    const std::string back = "classic_back_tex";
    std::string cards;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 9; ++column) {
            const int x = 130 + column * 62 + (row % 2) * 31;
            const int y = 40 + row * 56;
            const std::string tex = row == 2 ? (column % 3 == 0 ? "classic_joker_tex" : column % 3 == 1 ? "classic_key_tex" : "classic_front_tex") : back;
            cards += "<image x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" tex=\"" + tex + "\"/>";
        }
    for (int i = 0; i < 4; ++i)
        cards += "<image x=\"" + std::to_string(200 + i * 80) + "\" y=\"330\" tex=\"classic_"
            + (i == 0 ? "pileplate" : "reserveplate") + "_tex\"/>";
    cards += "<image x=\"560\" y=\"330\" tex=\"classic_undoplate_tex\"/><image x=\"630\" y=\"330\" tex=\"classic_undoplate_tex\"/>";
    const std::string board = "<kx:cardboard id=\"cardboard\"";
    const size_t at = text.find(board);
    if (at != std::string::npos) {
        const size_t end = text.find("/>", at);
        text.replace(end, 2, ">" + cards + "</kx:cardboard>");
        text.replace(at, board.size(), "<container id=\"cardboard\"");
        replaceAll(text, "</kx:cardboard>", "</container>");
    }
    return text;
}

// Stands in for the player's profile on the map: a stage and nothing else.
struct PreviewProfile : MapProfile {
    int32_t stage() const override { return currentStage; }
    void setTextFont(Font*) override { }
    int32_t currentStage { 0 };
};

void runFrames(Document& document, int frames)
{
    for (int i = 0; i < frames; ++i)
        runUpdatePass(document, 0.033f);
}

// Shows the map at `stage` as the game does when a profile is loaded there.
Map* showMap(Document& document, PreviewProfile& profile, int32_t stage)
{
    auto* map = Finder::findFirst<Map>(&document);
    if (!map)
        return nullptr;
    map->setFlags(FlagsVisible, true);
    profile.currentStage = stage;
    map->setProfile(&profile);
    map->setStage(stage, true);
    return map;
}

void showContent(GameDialog* dialog)
{
    if (dialog && dialog->content())
        dialog->content()->setFlags(FlagsVisible, true);
}

// The route's screens and dialogs; false when the document lacks what was asked for.
bool prepareRouteScreen(Document& document, const std::string& screen, int argc, char** argv, PreviewProfile& profile,
    Container* layout)
{
    const int number = argc > 4 ? std::atoi(argv[4]) : 0;
    if (screen == "map") {
        Map* map = showMap(document, profile, number);
        if (!map)
            return false;
        const std::string option = argc > 5 ? argv[5] : "";
        if (option == "--first-visit") {
            for (int32_t child : { 79, 81, 82, 83, 84, 85, 86 })
                if (Widget* widget = map->childAt(child))
                    widget->setFlags(FlagsVisible, true);
        } else if (option == "--travel") {
            // The profile has just moved on: the marker travels for the frames given.
            profile.currentStage = number + 1;
            map->revealDots();
            runFrames(document, argc > 6 ? std::atoi(argv[6]) : 15);
        } else {
            runFrames(document, 3);
        }
        return true;
    }
    if (screen == "level-completed") {
        // The card screen stays drawn under the dialog.
        layout->setFlags(FlagsVisible, true);
        if (Element* area = layout->parent())
            area->setFlags(FlagsVisible, true);
        auto* dialog = Finder::findFirst<LevelCompletedDialog>(&document);
        if (!dialog || !dialog->content())
            return false;
        showContent(dialog);
        const std::string lines[] = { timeLine(187.4f), scoreLine(1234567), bestTimeLine(154), bestScoreLine(1250300) };
        int label = 0;
        for (Widget* child : static_cast<Container*>(dialog->content())->children()) {
            auto* caption = kindCast<Label>(child);
            if (!caption)
                continue;
            if (label >= 2 && label < 6)
                caption->setCaption(lines[label - 2]);
            ++label;
        }
        return true;
    }
    if (screen == "collected-clue") {
        auto* dialog = Finder::findFirst<CollectedClueDialog>(&document);
        if (!dialog || !dialog->content())
            return false;
        const int clue = number < 1 || number > 12 ? 1 : number;
        // The scene behind is not in this document yet; the map stands in for it.
        showMap(document, profile, 0);
        showContent(dialog);
        auto* content = static_cast<Container*>(dialog->content());
        for (int item = 1; item <= 12; ++item)
            if (Widget* picture = content->childAt(item))
                picture->setFlags(FlagsVisible, item == clue);
        dialog->setLabelText(collectedClueLine(clue));
        return true;
    }
    if (screen == "homecoming") {
        auto* sail = Finder::findFirst<SailAnim>(&document);
        if (!sail)
            return false;
        sail->setFlags(FlagsVisible, true);
        sail->prepare();
        sail->start();
        for (int frame = 0; frame < 2000 && !sail->isFinished(); ++frame)
            runFrames(document, 1);
        // What the game does at the end: the buttons appear.
        for (Widget* child : sail->children())
            if (child->isKindOf(Button::Kind))
                child->setFlags(FlagsVisible, true);
        return true;
    }
    return false;
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillory-preview-screen PACK OUT.bmp [CHAPTER] [--paused | --cleared]\n"
                             "       quillory-preview-screen PACK OUT.bmp map STAGE [--first-visit | --travel FRAMES]\n"
                             "       quillory-preview-screen PACK OUT.bmp level-completed | collected-clue CLUE | homecoming\n"
                             "       quillory-preview-screen PACK OUT.bmp --eyespy SCENE [--found]\n"
                             "       quillory-preview-screen PACK OUT.bmp main-menu | dialog NUMBER\n");
        return 2;
    }
    const std::string screen = argc > 3 ? argv[3] : "";
    const bool menus = isMenuScreen(screen);
    const bool route = screen == "map" || screen == "level-completed" || screen == "collected-clue"
        || screen == "homecoming";
    const bool eyeSpy = argc > 4 && screen == "--eyespy";
    const int eyeSpyScene = eyeSpy ? std::atoi(argv[4]) : 0;
    const bool eyeSpyFound = eyeSpy && argc > 5 && std::string(argv[5]) == "--found";
    const int chapter = argc > 3 && !route && !eyeSpy && !menus ? std::atoi(argv[3]) % 12 : 0;
    const std::string state = argc > 4 && !eyeSpy ? argv[4] : "";
    const bool paused = state == "--paused";
    const bool cleared = state == "--cleared";
    if (!ResourceLibrary::instance().open(argv[1])) {
        std::fprintf(stderr, "quillory-preview-screen: cannot open %s\n", argv[1]);
        return 1;
    }
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!ResourceLibrary::instance().findData("envs.kxe", data, size)) {
        std::fprintf(stderr, "quillory-preview-screen: no envs.kxe in %s\n", argv[1]);
        return 1;
    }
    const std::string text = previewText(std::string(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<Document> document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!document) {
        std::fprintf(stderr, "quillory-preview-screen: the environment document does not load\n");
        return 1;
    }

    // The start-up pictures are hidden once the start-up sequence is over.
    for (int i = 0; i < 2; ++i)
        if (Element* picture = Finder::findNth(document.get(), Image::Kind, i))
            picture->clearFlags(FlagsVisible);
    std::unique_ptr<Document> scene;
    if (eyeSpy && !dressEyeSpyScreen(*document, eyeSpyScene, eyeSpyFound, scene)) {
        std::fprintf(stderr, "quillory-preview-screen: no eye spy screen or no scene %d\n", eyeSpyScene);
        return 1;
    }
    // The layout is the level area's child 0; the chapter dresses its table and plate.
    auto* levelArea = Finder::findFirst<LevelArea>(document.get());
    auto* layout = levelArea ? dynamic_cast<Container*>(levelArea->childAt(0)) : nullptr;
    if (!layout || layout->count() < 3) {
        std::fprintf(stderr, "quillory-preview-screen: no card screen layout\n");
        return 1;
    }
    PreviewProfile profile;
    // The card screen's dressing; the back and plate pictures live until the drawing.
    Surface back;
    Surface plate;
    if (!eyeSpy) {
        // Entering the card game shows the button bar.
        if (!route && !menus) {
            levelArea->setFlags(FlagsVisible, true);
            layout->setFlags(FlagsVisible, true);
        }
        back.loadImage("env" + std::to_string(chapter) + "_back.jpg");
        plate.loadImage("env" + std::to_string(chapter) + "_plate.png");
        if (auto* backImage = kindCast<Image>(layout->childAt(1)))
            backImage->setTexture(&back);
        // The plate is the first image of the table container at child 2.
        auto* table = layout->childAt(2);
        if (auto* plateImage = static_cast<Image*>(Finder::findFirst(table, Image::Kind)))
            plateImage->setTexture(&plate);
        if (auto* score = Finder::findFirst<Score>(document.get()))
            score->setScore(123450);
        if (paused) {
            // What the pause button does: the board and the table go, the pause panel shows.
            table->clearFlags(FlagsVisible);
            if (Widget* overlay = levelArea->childAt(1))
                overlay->setFlags(FlagsVisible, true);
            // The board stands in the layout as the container holding the sample cards.
            for (Widget* child : layout->children())
                if (auto* container = kindCast<Container>(child); container && container->count() >= 30)
                    child->clearFlags(FlagsVisible);
        }

        if (cleared) {
            // The two end messages as the board shows them when it is cleared.
            for (Element* element : Finder::findAll(document.get(), Label::Kind)) {
                auto* label = static_cast<Label*>(element);
                if (label->caption().rfind("Board", 0) == 0 || label->caption().rfind("+ 10", 0) == 0)
                    label->setFlags(FlagsVisible, true);
            }
        }
    }

    if (route && !prepareRouteScreen(*document, screen, argc, argv, profile, layout)) {
        std::fprintf(stderr, "quillory-preview-screen: the document has no %s\n", screen.c_str());
        return 1;
    }

    if (menus && !prepareMenuScreen(*document, screen, argc, argv, layout)) {
        std::fprintf(stderr, "quillory-preview-screen: the document has no %s\n", screen.c_str());
        return 1;
    }

    Surface canvas(Surface::createCanvas(800, 600));
    SDL_FillRect(canvas.surface(), nullptr, SDL_MapRGBA(canvas.surface()->format, 0, 0, 0, 255));
    document->invalidateAll();
    runFramePasses(*document, canvas, 0.0f);
    SDL_SetClipRect(canvas.surface(), nullptr);
    if (SDL_SaveBMP(canvas.surface(), argv[2]) != 0) {
        std::fprintf(stderr, "quillory-preview-screen: cannot write %s\n", argv[2]);
        return 1;
    }
    document.reset();
    scene.reset();
    ResourceLibrary::instance().close();
    return 0;
}
