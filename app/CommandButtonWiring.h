#pragma once

namespace quillory {

class ApplicationLink;
struct EnvironmentElements;

// Gives the Application to the command buttons of the environment document as their command
// target: the first button of each command class, the first two pause buttons, the first two
// unpause hot spots and every all-button; the menu, resume game and first pause buttons also
// get the card board they hide and show. Buttons without it only rearrange their panels.
void wireCommandButtons(const EnvironmentElements& elements, ApplicationLink& application);

}
