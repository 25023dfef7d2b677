#pragma once

#include "CheckReport.h"
#include "DocumentModel.h"

#include <string>

namespace quillory {

// Checks the main menu and the numbered dialogs of the environment document against what
// the commands use: the main menu's labels, rollover, buttons and last child; the 38
// dialogs in order with what they cover and their content; the content items the commands
// name (the player dialogs' messages and names, the options' check boxes and sliders, the
// radio choices); the player list and name box; and a command on every general button.
class MenuCheck {
public:
    MenuCheck(CheckReport& report, std::string document, const DocumentModel& model);

    void run();

private:
    using Node = DocumentModel::Node;

    void checkMainMenu();
    void checkDialogs();
    void checkContents();
    void checkOptions(int dialog);
    void checkItem(int dialog, size_t item, ElementKind kind, const char* what);
    void checkAllButtons();

    // The content of dialog #n, or null (reported by checkDialogs).
    Node* contentOf(int dialog) const;
    void problem(const Node* node, const std::string& text);

    CheckReport& m_report;
    std::string m_document;
    const DocumentModel& m_model;
    std::vector<Node*> m_dialogs;
};

}
