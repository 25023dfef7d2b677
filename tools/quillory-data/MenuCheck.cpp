/*
 * Verifies the main menu and the numbered dialogs of a document against the places, kinds and
 * order the game's commands expect, working on the parsed model alone. A dialog's number is its
 * position among the kx:leavedialog elements, which the dialog test collects into m_dialogs; the
 * content and options tests look dialogs up there. Each mismatch becomes a report entry, and the
 * remaining groups of tests still run.
 */
#include "MenuCheck.h"

#include <algorithm>

namespace quillory {

namespace {

    constexpr size_t DialogCount = 38;

    constexpr ElementKind KindCheckBox = 4;
    constexpr ElementKind KindFrame = 7;
    constexpr ElementKind KindImage = 8;
    constexpr ElementKind KindLabel = 9;
    constexpr ElementKind KindAllButton = 103;
    constexpr ElementKind KindEnterButton = 112;
    constexpr ElementKind KindEyeSpyArea = 116;
    constexpr ElementKind KindImageFader = 126;
    constexpr ElementKind KindLabelRollover = 130;
    constexpr ElementKind KindLeaveDialog = 131;
    constexpr ElementKind KindEditBox = 111;
    constexpr ElementKind KindListBox = 136;
    constexpr ElementKind KindMainMenu = 137;
    constexpr ElementKind KindMap = 139;
    constexpr ElementKind KindQuitButton = 151;
    constexpr ElementKind KindRadioButton = 152;
    constexpr ElementKind KindVolumeSlider = 156;

    // The dialogs shown over the eye spy screen and, at the end, over the map: what they
    // cover can only be named once that screen is in the document.
    const int EyeSpyDialogs[] = { 15, 19, 20, 22, 23, 24, 25, 26, 28, 32 };
    constexpr int EndOfGameDialog = 36;

    template <size_t N>
    bool isOneOf(const int (&list)[N], int value)
    {
        return std::find(std::begin(list), std::end(list), value) != std::end(list);
    }

    // Null means either that the attribute is absent or that it finds no element.
    DocumentModel::Node* reference(const DocumentModel::Node* node, const char* name)
    {
        auto found = node->references.find(name);
        return found == node->references.end() ? nullptr : found->second;
    }

    std::string textureUri(const DocumentModel::Node* image)
    {
        const DocumentModel::Node* texture = reference(image, "tex");
        return texture ? texture->attribute("uri") : std::string {};
    }

    std::string dialogName(int n)
    {
        return "dialog #" + std::to_string(n);
    }

}

MenuCheck::MenuCheck(CheckReport& report, std::string document, const DocumentModel& model)
    : m_report(report)
    , m_document(std::move(document))
    , m_model(model)
{
}

// checkDialogs must precede checkContents: while m_dialogs is empty, contentOf gives null for
// every number and the content tests are skipped without a message.
void MenuCheck::run()
{
    checkMainMenu();
    checkDialogs();
    checkContents();
    checkAllButtons();
}

void MenuCheck::problem(const Node* node, const std::string& text)
{
    m_report.add(m_document, node ? node->line : 0, text);
}

void MenuCheck::checkMainMenu()
{
    Node* menu = m_model.findFirst(KindMainMenu);
    if (!menu) {
        problem(nullptr, "no kx:mainmenu (the main menu screen)");
        return;
    }
    if (DocumentModel::findAllBelow(menu, KindLabel).size() < 2)
        problem(menu, "the main menu needs two labels (the welcome text first, then the subtitle)");
    if (DocumentModel::findAllBelow(menu, KindLabelRollover).size() != 1)
        problem(menu, "the main menu needs one kx:labelrollover (the player rollover)");
    if (DocumentModel::findAllBelow(menu, KindImageFader).empty())
        problem(menu, "the main menu has no kx:imagefader");
    const struct {
        ElementKind kind;
        const char* tag;
    } buttons[] = { { KindEnterButton, "kx:enterbutton" }, { KindQuitButton, "kx:quitbutton" } };
    for (const auto& button : buttons) {
        // The first button of the kind in the whole document has to be below the menu, so a copy
        // placed earlier in the tree fails this even if the menu has its own.
        const Node* first = m_model.findFirst(button.kind);
        const std::vector<Node*> below = DocumentModel::findAllBelow(menu, button.kind);
        if (!first || std::find(below.begin(), below.end(), first) == below.end())
            problem(menu, std::string("the first ") + button.tag + " must be the main menu's");
    }
    // Only the very last child is examined, so anything appended after the logo is reported. The
    // emptiness test comes first because back() needs an element.
    Node* logo = menu->list.empty() ? nullptr : menu->list.back();
    if (!logo || !logo->isKindOf(KindImage) || textureUri(logo) != "distributormm.png")
        problem(logo ? logo : menu, "the main menu's last child must be the distributor logo (an image of "
                                    "\"distributormm.png\")");
}

void MenuCheck::checkDialogs()
{
    m_dialogs = m_model.findAll(KindLeaveDialog);
    if (m_dialogs.size() != DialogCount)
        problem(m_dialogs.empty() ? nullptr : m_dialogs.back(), "the document must hold "
                + std::to_string(DialogCount) + " kx:leavedialog (#0 to #37), it holds "
                + std::to_string(m_dialogs.size()));
    const bool hasEyeSpy = m_model.findFirst(KindEyeSpyArea) != nullptr;
    const bool hasMap = m_model.findFirst(KindMap) != nullptr;
    // Stops at the smaller of the real number and 38: with 36 dialogs #0 to #35 are tested, with
    // 40 the last two are left alone.
    for (size_t i = 0; i < m_dialogs.size() && i < DialogCount; ++i) {
        const int n = static_cast<int>(i);
        Node* dialog = m_dialogs[i];
        // Dialog 15 may lack an underlay while the document has no eye spy area, but needs one
        // once that area is present. Dialog 36 depends on the map in the same way.
        const bool coversLaterScreen = (isOneOf(EyeSpyDialogs, n) && !hasEyeSpy) || (n == EndOfGameDialog && !hasMap);
        if (!dialog->has("underlay") && !coversLaterScreen)
            problem(dialog, dialogName(n) + " has no underlay (the element it covers)");
        // The overlay must find an element, whereas for the underlay the presence of the attribute
        // is enough.
        if (!reference(dialog, "overlay"))
            problem(dialog, dialogName(n) + " has no content (overlay)");
    }
    // The frames the commands lay behind the pages come before the dialogs' contents.
    if (m_model.findAll(KindFrame).size() < 5)
        problem(nullptr, "the commands need the five frames #0 to #4 before the screen fader");
}

// Gives null for a number out of range and for an overlay that finds nothing. Callers can skip
// quietly, because checkDialogs has already reported both cases.
DocumentModel::Node* MenuCheck::contentOf(int dialog) const
{
    if (dialog < 0 || static_cast<size_t>(dialog) >= m_dialogs.size())
        return nullptr;
    return reference(m_dialogs[static_cast<size_t>(dialog)], "overlay");
}

// Kind 0 accepts any element, so only its presence is tested. Items are counted from 0 among the
// content's direct children.
void MenuCheck::checkItem(int dialog, size_t item, ElementKind kind, const char* what)
{
    Node* content = contentOf(dialog);
    if (!content)
        return;
    Node* element = content->at(item);
    if (!element || (kind != 0 && !element->isKindOf(kind)))
        problem(content, dialogName(dialog) + " content item " + std::to_string(item) + " must be " + what);
}

void MenuCheck::checkContents()
{
    checkItem(1, 19, KindLabel, "a label (the name is taken)");
    checkItem(1, 20, KindLabel, "a label (the name is empty)");
    checkItem(2, 24, 0, "present (the commands hide it)");
    checkItem(2, 29, 0, "present (the commands hide it)");
    checkItem(3, 15, KindLabel, "a label (the player's name)");
    checkItem(37, 15, KindLabel, "a label (the player's name)");
    for (int options : { 13, 27, 28 })
        checkOptions(options);
    // At any depth, one radio button is enough here; for 21 and 26 EnvironmentCheck also compares
    // the number of choices with the card designs.
    for (int choice : { 16, 17, 21, 26 }) {
        Node* content = contentOf(choice);
        if (content && DocumentModel::findAllBelow(content, KindRadioButton).empty())
            problem(content, dialogName(choice) + " needs a kx:radiobutton in its content");
    }

    // The name box belongs to the new player dialog and the list to the player list.
    const struct {
        ElementKind kind;
        int dialog;
        const char* tag;
    } players[] = { { KindEditBox, 1, "kx:editbox" }, { KindListBox, 2, "kx:listbox" } };
    for (const auto& player : players) {
        Node* first = m_model.findFirst(player.kind);
        Node* content = contentOf(player.dialog);
        if (!first) {
            problem(nullptr, std::string("no ") + player.tag + " (the player dialogs)");
            continue;
        }
        // Without content there is nothing to search, and the condition below then stays silent
        // about the place of the element.
        const std::vector<Node*> below = content ? DocumentModel::findAllBelow(content, player.kind) : std::vector<Node*> {};
        if (content && std::find(below.begin(), below.end(), first) == below.end())
            problem(first, std::string("the first ") + player.tag + " must be in " + dialogName(player.dialog) + "'s content");
    }
}

void MenuCheck::checkOptions(int dialog)
{
    Node* content = contentOf(dialog);
    if (!content)
        return;
    // In document order: full screen, auto hints, hardware acceleration, then music and sound.
    std::vector<Node*> controls;
    for (Node* node : DocumentModel::findAllBelow(content, KindCheckBox))
        controls.push_back(node);
    const std::vector<Node*> sliders = DocumentModel::findAllBelow(content, KindVolumeSlider);
    const bool checkBoxesFirst = controls.size() == 3 && sliders.size() == 2
        && std::all_of(sliders.begin(), sliders.end(), [&](Node* slider) { return slider->line >= controls.back()->line; });
    if (!checkBoxesFirst) {
        problem(content, dialogName(dialog) + " needs three check boxes and then two kx:slider");
        return;
    }
    // Both indexes exist because any count other than two sliders returned above. Swapping the
    // sliders in the document gives 2 and then 1, which is reported.
    if (sliders[0]->integer("typevalue") != 1 || sliders[1]->integer("typevalue") != 2)
        problem(content, dialogName(dialog) + "'s sliders must have typevalue 1 (music) and then 2 (sound)");
}

void MenuCheck::checkAllButtons()
{
    // Zero and negative values are both reported, so a valid command number starts at 1.
    for (Node* button : m_model.findAll(KindAllButton))
        if (button->integer("command") <= 0)
            problem(button, "kx:allbutton has no command");
}

}
