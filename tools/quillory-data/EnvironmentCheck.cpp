/*
 * Compares an environment document with the kinds, places and attributes the game looks up, and
 * adds a report entry for each mismatch instead of stopping at the first. The tests read the
 * parsed model by numeric kind; the studio picture and the music tracks are also looked up in the
 * loaded tree, which shows whether their data arrived. A test that lacks its starting element
 * returns early, while the other groups still run. The card screen test stores the background node
 * that the chapter test compares later, so their order matters. The model must have a root,
 * because the picture test uses it directly.
 */
#include "EnvironmentCheck.h"

#include "ResourceCheck.h"

#include "platform/Surface.h"
#include "xui/AudioStream.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/MusicPlayer.h"
#include "xui/MusicTrack.h"

#include <algorithm>

namespace quillory {

namespace {

    constexpr int ChapterCount = 12;

    const char* const TrackNames[] = { "mainmenu", "ispy", "solitaire1", "solitaire2" };

    // The sounds of the card board, slots 0 to 13.
    const char* const BoardSounds[] = { "cardfreesfx", "cardnotfreesfx", "undosfx", "magnetsfx",
        "jokersfx", "keysfx", "locksfx", "shufflesfx", "cardpilesfx", "stockpilesfx", "cardloadsfx",
        "matchsfx", "bonussfx", "completedsfx" };

    const char* const ButtonStates[] = { "texnormal", "texhover", "texpushed", "texdisabled" };

    // Walks the parent links upwards, starting at the node itself, so a node counts as within
    // itself. A null node gives false.
    bool isWithin(const DocumentModel::Node* node, const DocumentModel::Node* ancestor)
    {
        for (const DocumentModel::Node* at = node; at; at = at->parent)
            if (at == ancestor)
                return true;
        return false;
    }

    // Returns the first container in tree order with this id, or null; a later container with the
    // same id is never reached. The node stays owned by the model.
    DocumentModel::Node* containerWithId(const DocumentModel& model, const std::string& id)
    {
        for (DocumentModel::Node* node : model.findAll(5))
            if (node->attribute("id") == id)
                return node;
        return nullptr;
    }

    // Gives an empty string both when the image has no tex reference and when that reference finds
    // no element, so callers need a single test for the two cases. The image itself must not be
    // null.
    std::string textureUri(const DocumentModel::Node* image)
    {
        auto found = image->references.find("tex");
        if (found == image->references.end() || !found->second)
            return {};
        return found->second->attribute("uri");
    }

}

// The report, the model and the loaded document are kept as references and must outlive this
// object; only the document's name is stored here.
EnvironmentCheck::EnvironmentCheck(CheckReport& report, std::string document, const DocumentModel& model,
    Document& loaded)
    : m_report(report)
    , m_document(std::move(document))
    , m_model(model)
    , m_loaded(loaded)
{
}

// checkCardScreen must come before checkChapters: it sets m_background, and while that is null
// even a correct backimage would be reported.
void EnvironmentCheck::run()
{
    checkPictures();
    checkCursorAndMusic();
    checkCardSets();
    checkCardScreen();
    checkChapters();
    checkEyeSpyScreen();
    checkFaderAndFrames();
    checkMap();
    checkHomecoming();
    checkStageDialogs();
}

void EnvironmentCheck::problem(const Node* node, const std::string& text)
{
    m_report.add(m_document, node ? node->line : 0, text);
}

// Reports the absence itself, so a caller that gets null can return or skip without a second
// message.
EnvironmentCheck::Node* EnvironmentCheck::required(ElementKind kind, const std::string& what)
{
    Node* node = m_model.findFirst(kind);
    if (!node)
        problem(nullptr, "no " + what);
    return node;
}

void EnvironmentCheck::checkPictures()
{
    // The start-up sequence shows the document's first two images.
    Node* studio = m_model.findNth(8, 0);
    // Both pictures are counted over the whole tree, so an image placed before them, even one
    // nested in a container, takes number 0 or 1 and moves them along.
    Node* distributor = m_model.findNth(8, 1);
    if (!studio || !distributor) {
        problem(nullptr, "the two start-up pictures (the first two images) are missing");
    } else {
        const std::string studioUri = textureUri(studio);
        if (studioUri.empty() || ResourceCheck::isOptionalPicture(studioUri))
            problem(studio, "start-up picture 0 must show the studio splash from the pack");
        if (textureUri(distributor) != "distributor.jpg")
            problem(distributor, "start-up picture 1 must use the texture uri \"distributor.jpg\"");
        // The model knows only what the text says; whether picture data was really read shows in
        // the loaded tree, where a width of zero or less counts as no picture. The cast relies on
        // the search returning kind 8, the image class.
        auto* loadedStudio = static_cast<Image*>(Finder::findNth(&m_loaded, 8, 0));
        if (!loadedStudio || !loadedStudio->texture() || loadedStudio->texture()->width() <= 0)
            problem(studio, "start-up picture 0 has no picture once loaded");
    }

    // The exit-full-screen image is the last image among the root's own items.
    Node* root = m_model.root();
    // Searches backwards through the root's direct items only. If those are the two start-up
    // pictures and a container, the search ends at the second picture, and comparing it with
    // studio and distributor is what reveals that the third image is missing.
    auto last = std::find_if(root->list.rbegin(), root->list.rend(), [](Node* item) { return item->isKindOf(8); });
    if (last == root->list.rend() || *last == studio || *last == distributor)
        problem(nullptr, "no exit-full-screen image after the start-up pictures among the root's items");
    else if (textureUri(*last).empty())
        problem(*last, "the exit-full-screen image has no texture");
}

void EnvironmentCheck::checkCursorAndMusic()
{
    // With several cursors the message points at the second, the first surplus one; with none it
    // has no line.
    const std::vector<Node*> cursors = m_model.findAll(11);
    if (cursors.size() != 1)
        problem(cursors.empty() ? nullptr : cursors[1], "the document must hold exactly one cursor, it holds "
            + std::to_string(cursors.size()));

    // The music classes exist, so the loaded tree shows what the music player was given.
    auto* player = static_cast<MusicPlayer*>(Finder::findFirst(&m_loaded, MusicPlayer::Kind));
    if (!player) {
        problem(nullptr, "no musicplayer");
        return;
    }
    // The model's node only gives the messages a line number; the tracks themselves come from the
    // loaded player.
    Node* playerNode = m_model.findFirst(19);
    // Each name is counted over the complete track list, so duplicates show up as well as gaps:
    // two tracks called "ispy" give a count of 2 and a message. Tracks with other names are
    // ignored.
    for (const char* name : TrackNames) {
        int found = 0;
        for (int i = 0; i < player->trackCount(); ++i) {
            MusicTrack* track = player->trackAt(i);
            if (!track || track->name() != name)
                continue;
            ++found;
            // A track without a playable stream still counts as found, so it gets this message and
            // not the one about the track count as well.
            if (!track->audioStream() || !track->audioStream()->isLoaded())
                problem(playerNode, std::string("music track \"") + name + "\" has no playable audiostream");
        }
        if (found != 1)
            problem(playerNode, std::string("the first musicplayer must have one track \"") + name + "\", it has "
                + std::to_string(found));
    }
}

void EnvironmentCheck::checkCardSets()
{
    const size_t designs = m_model.findAll(101).size();
    if (designs == 0) {
        problem(nullptr, "no kx:cardset: the game has no card design");
        return;
    }
    // The card design dialogs offer one radio button per design.
    for (int dialog : { 21, 26 }) {
        // 21 and 26 are positions among the kx:leavedialog elements. A document with too few
        // dialogs is passed over here; MenuCheck reports a wrong number of them.
        Node* leave = m_model.findNth(131, dialog);
        if (!leave)
            continue;
        auto content = leave->references.find("overlay");
        if (content == leave->references.end() || !content->second) {
            problem(leave, "dialog #" + std::to_string(dialog) + " has no content (overlay)");
            continue;
        }
        // One radio choice (a check box of the content's radio button) per design.
        const std::vector<Node*> radios = DocumentModel::findAllBelow(content->second, 152);
        // Only the first radio button of the content is examined. With three card sets and two
        // check boxes the dialog is reported as offering 2 designs against 3. No radio button
        // gives 0, which cannot equal designs because zero designs returned above.
        const size_t buttons = radios.empty() ? 0 : DocumentModel::findAllBelow(radios.front(), 4).size();
        if (buttons != designs)
            problem(leave, "dialog #" + std::to_string(dialog) + " offers " + std::to_string(buttons)
                + " card designs, the document has " + std::to_string(designs));
    }
}

void EnvironmentCheck::checkChapters()
{
    Node* environments = required(114, "kx:environments");
    if (!environments)
        return;
    int chapters = 0;
    for (Node* item : environments->list) {
        // Children of other kinds are allowed and do not use up a chapter number.
        if (item->kind != 113)
            continue;
        ++chapters;
        // The counter was already raised, so the message subtracts one: the first chapter is
        // called 0 and the twelfth 11.
        for (const char* slot : { "texback", "texplate", "texcardback" })
            if (item->attribute(slot).empty())
                problem(item, std::string("chapter ") + std::to_string(chapters - 1) + " has no " + slot);
    }
    if (chapters != ChapterCount)
        problem(environments, "kx:environments must hold " + std::to_string(ChapterCount)
            + " kx:environment children, it holds " + std::to_string(chapters));

    // Uses find because operator[] would add an entry to the node's map. An absent attribute and
    // one that finds no element both give null.
    auto reference = [&](const char* name) {
        auto found = environments->references.find(name);
        return found == environments->references.end() ? nullptr : found->second;
    };
    Node* back = reference("backimage");
    // Compared by identity with the node checkCardScreen stored, not by kind or id. If that test
    // found no background, m_background is null and this message appears too.
    if (!back || back != m_background)
        problem(environments, "backimage must name the card screen's background image (child 1 of its layout)");
    Node* plate = reference("plateimage");
    Node* levelArea = m_model.findFirst(133);
    // The plate may sit at any depth below the first level area, unlike the background, whose
    // place is fixed.
    if (!plate || !levelArea || !isWithin(plate, levelArea))
        problem(environments, "plateimage must name an image of the card screen");
    if (!reference("cardset"))
        problem(environments, "cardset must name a card set");
}

void EnvironmentCheck::checkCardScreen()
{
    Node* levelArea = required(133, "kx:levelarea (the card screen)");
    if (!levelArea)
        return;
    for (const char* sound : { "cardloadsfx", "cardsturnoversfx" })
        if (levelArea->attribute(sound).empty())
            problem(levelArea, std::string("the level area has no ") + sound);

    // The board, control and panel tests all start from this layout, so without a container at
    // place 0 they are left out.
    Node* layout = levelArea->at(0);
    if (!layout || !layout->isKindOf(5)) {
        problem(levelArea, "child 0 of the level area must be the layout container");
        return;
    }
    Node* background = layout->at(1);
    if (!background || !background->isKindOf(8))
        problem(layout, "child 1 of the card screen's layout must be the background image");
    else
        m_background = background;

    // The board may stand anywhere in the layout, but must be a direct child of exactly this kind;
    // its position then fixes where the next five elements are expected.
    auto board = std::find_if(layout->list.begin(), layout->list.end(), [](Node* child) { return child->kind == 104; });
    if (board == layout->list.end()) {
        problem(layout, "no kx:cardboard among the children of the card screen's layout");
    } else {
        for (const char* sound : BoardSounds)
            if ((*board)->attribute(sound).empty())
                problem(*board, std::string("the card board has no ") + sound);
        // The board drives the five elements after it by their place.
        const struct {
            ElementKind kind;
            const char* what;
        } after[] = { { 9, "the score-label template (a label)" }, { 9, "the bonus label" },
            { 8, "the key animation image" }, { 9, "the first end-message label" },
            { 9, "the second end-message label" } };
        const size_t index = static_cast<size_t>(board - layout->list.begin());
        // With the board at index 4, indexes 5 and 6 must be labels, 7 an image, and 8 and 9
        // labels again. Inserting anything between them shifts the rest. An index past the end
        // gives null, and the message then points at the board.
        for (size_t i = 0; i < 5; ++i) {
            Node* element = layout->at(index + 1 + i);
            if (!element || !element->isKindOf(after[i].kind))
                problem(element ? element : *board, "element " + std::to_string(i + 1) + " after the card board must be "
                    + after[i].what);
        }
    }
    // These run even when the board is missing, since they need only the level area and the
    // layout.
    checkControls(levelArea, layout);
    checkPanels(levelArea);
}

void EnvironmentCheck::checkControls(Node* levelArea, Node* layout)
{
    const struct {
        ElementKind kind;
        const char* tag;
    } buttons[] = { { 125, "kx:hintbutton" }, { 161, "kx:undobutton" }, { 159, "kx:shufflebutton" },
        { 143, "kx:menubutton" }, { 146, "kx:pausebutton" } };
    for (const auto& button : buttons) {
        // The first element of the kind in the whole document is the one tested. A kx:undobutton
        // earlier in the tree would be reported even if the layout held another.
        Node* node = required(button.kind, button.tag);
        if (!node)
            continue;
        if (std::find(layout->list.begin(), layout->list.end(), node) == layout->list.end())
            problem(node, std::string("the first ") + button.tag + " must be a direct child of the card screen's layout");
        for (const char* state : ButtonStates)
            if (node->attribute(state).empty())
                problem(node, std::string(button.tag) + " has no " + state);
    }
    const struct {
        ElementKind kind;
        const char* tag;
    } displays[] = { { 142, "kx:matchesavailablelabel" }, { 155, "kx:score" }, { 106, "kx:clock" },
        { 135, "kx:levelnolabel" } };
    for (const auto& display : displays) {
        Node* node = required(display.kind, display.tag);
        // The displays may be nested at any depth, while the buttons above must be direct children
        // of the layout.
        if (node && !isWithin(node, levelArea))
            problem(node, std::string("the first ") + display.tag + " must belong to the card screen");
    }
}

void EnvironmentCheck::checkPanels(Node* levelArea)
{
    // The pause and menu panels: each needs the element that closes it again.
    if (Node* pause = containerWithId(m_model, "pauseoverlay")) {
        // Reached only when a container has the id "pauseoverlay"; a document without that panel
        // gets no message here. The menu panel below is optional in the same way.
        Node* hotSpot = m_model.findFirst(162);
        if (!hotSpot || !isWithin(hotSpot, pause))
            problem(pause, "the pause panel must hold the first kx:unpausehotspot");
        if (!isWithin(pause, levelArea))
            problem(pause, "the pause panel belongs to the level area");
    }
    if (Node* menu = containerWithId(m_model, "menudlg")) {
        Node* resume = m_model.findFirst(153);
        if (!resume || !isWithin(resume, menu))
            problem(menu, "the card-game menu panel must hold the first kx:resumegamebutton");
    }
    // Pause buttons are told apart by order alone: number 0 is the card screen's and number 1 the
    // eye spy screen's. Moving the eye spy screen ahead of the card screen in the tree could swap
    // them and fail both tests.
    Node* pause = m_model.findFirst(146);
    if (pause && !isWithin(pause, levelArea))
        problem(pause, "kx:pausebutton #0 belongs to the card screen");
    if (Node* eyeSpy = m_model.findFirst(116)) {
        Node* second = m_model.findNth(146, 1);
        if (!second || !isWithin(second, eyeSpy))
            problem(eyeSpy, "kx:pausebutton #1 belongs to the eye spy screen");
    }
}

void EnvironmentCheck::checkFaderAndFrames()
{
    Node* fader = required(157, "kx:screenfader");
    const std::vector<Node*> frames = m_model.findAll(7);
    // The list can also hold game elements built on a frame, such as the fader, so the exact kind
    // is compared to learn whether a plain frame exists.
    const bool hasBackgrounds = std::any_of(frames.begin(), frames.end(), [](Node* frame) { return frame->kind == 7; });
    // The commands use frames #0, #1, #3 and #4 as full-screen backgrounds; until the
    // dialogs bring their frames, the fader is the only one and nothing uses them.
    if (!hasBackgrounds)
        return;
    // The numbering includes the fader: placed first, it becomes frame #0 and pushes the plain
    // frames to #1 onwards. Frame #2 is not tested.
    for (size_t n : { 0, 1, 3, 4 }) {
        Node* frame = n < frames.size() ? frames[n] : nullptr;
        if (!frame) {
            problem(nullptr, "no frame #" + std::to_string(n) + " (a full-screen background of the commands)");
            continue;
        }
        // Decided before the size test, so a misplaced fader gets only the message about its
        // place.
        if (frame == fader) {
            problem(frame, "the screen fader is frame #" + std::to_string(n)
                + ", which the commands use as a background: place it after frame #4");
            continue;
        }
        if (frame->integer("x") != 0 || frame->integer("y") != 0 || frame->integer("w") != 800
            || frame->integer("h") != 600)
            problem(frame, "frame #" + std::to_string(n) + " must cover the whole screen (0, 0, 800, 600)");
    }
}

}

namespace quillory {

// The message points at the wrong child if there is one, otherwise at the parent, which must not
// be null. The callers below ignore the result and carry on, so later children are still tested
// after a mismatch.
EnvironmentCheck::Node* EnvironmentCheck::requiredChild(Node* parent, size_t index, ElementKind kind,
    const std::string& what)
{
    Node* child = parent->at(index);
    if (!child || !child->isKindOf(kind)) {
        problem(child ? child : parent, "child " + std::to_string(index) + " of the " + parent->tag + " must be " + what);
        return nullptr;
    }
    return child;
}

void EnvironmentCheck::checkMap()
{
    Node* map = required(139, "kx:map (the adventure map)");
    if (!map)
        return;
    // The map's children are addressed by number, so adding or removing one moves all that follow:
    // with one dot fewer, the player marker slides from 76 to 75. Places 77, 80 and 87 are not
    // tested.
    requiredChild(map, 0, 8, "the background image");
    for (size_t dot = 1; dot <= 75; ++dot)
        requiredChild(map, dot, 8, "path dot " + std::to_string(dot) + " (an image)");
    requiredChild(map, 76, 8, "the player marker (an image)");
    requiredChild(map, 78, 8, "the eye spy marker (an image)");
    requiredChild(map, 79, 8, "the first-visit picture (an image)");
    for (size_t label = 81; label <= 86; ++label)
        requiredChild(map, label, 9, "a first-visit label");
    requiredChild(map, 88, 3, "a button");
    requiredChild(map, 89, 3, "the button shown at the end of the route");
    for (const char* attribute : { "playerfont", "markersound", "scrollsfx" })
        if (map->attribute(attribute).empty())
            problem(map, std::string("the map has no ") + attribute);
}

void EnvironmentCheck::checkHomecoming()
{
    Node* sail = required(154, "kx:sailanim (the homecoming)");
    if (!sail)
        return;
    requiredChild(sail, 1, 8, "the ship (an image)");
    // Any kind of element will do for child 2; only its presence counts. Children 0 and 5 are not
    // tested.
    if (!sail->at(2))
        problem(sail, "the kx:sailanim has no child 2 (hidden at the start)");
    for (size_t label : { 3, 4, 6, 7 })
        requiredChild(sail, label, 9, "a label");
    // The lookup uses exactly these spellings, including the three c's in the first, so the
    // document must write them the same way.
    for (const char* attribute : { "sfxsucccess", "sfxtheend" })
        if (sail->attribute(attribute).empty())
            problem(sail, std::string("the kx:sailanim has no ") + attribute);
}

void EnvironmentCheck::checkStageDialogs()
{
    // Reports missing content itself and returns null, on which the callers skip their tests. An
    // overlay that names something other than a container is treated as missing.
    auto contentOf = [this](Node* dialog) -> Node* {
        auto found = dialog->references.find("overlay");
        Node* content = found == dialog->references.end() ? nullptr : found->second;
        if (!content || !content->isKindOf(5)) {
            problem(dialog, "the " + dialog->tag + " has no content container (\"overlay\")");
            return nullptr;
        }
        return content;
    };
    if (Node* completed = required(134, "kx:levelcompleteddialog")) {
        if (Node* content = contentOf(completed)) {
            // Six labels must be direct children of the content. Five direct ones plus one in a
            // nested container satisfy the first count but fail the second.
            if (DocumentModel::findAllBelow(content, 9).size() < 6 || std::count_if(content->list.begin(),
                    content->list.end(), [](Node* child) { return child->isKindOf(9); }) < 6)
                problem(content, "the level completed dialog's content needs at least six labels");
        }
    }
    if (Node* clue = required(109, "kx:collectedcluedialog")) {
        if (Node* content = contentOf(clue)) {
            // Each clue picture sits at the place of its own number; item 0 is not tested.
            for (size_t item = 1; item <= 12; ++item)
                requiredChild(content, item, 8, "clue picture " + std::to_string(item) + " (an image)");
            // The label may take any place among the direct children, but one nested deeper does
            // not count.
            if (std::none_of(content->list.begin(), content->list.end(), [](Node* child) { return child->isKindOf(9); }))
                problem(content, "the collected clue dialog's content has no label for the clue's words");
        }
    }
}

}
