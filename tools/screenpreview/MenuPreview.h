#pragma once

#include <string>

namespace quillory {

class Container;
class Document;

// Whether `screen` names one of the menu previews: "main-menu", or "dialog" followed by a
// dialog number.
bool isMenuScreen(const std::string& screen);

// Prepares the main menu, or dialog #n over the screen it covers, as the game shows it:
// the main menu with a player's welcome, the dialog's content centred and shown over its
// frame or darkening, with sample names and settings in the player and options dialogs.
// `layout` is the card screen, shown under the dialogs that cover it. False when the
// document has no such screen or dialog.
bool prepareMenuScreen(Document& document, const std::string& screen, int argc, char** argv, Container* layout);

}
