#pragma once

namespace quillory {

class Application;
class Dialog;

// Takes the card design chosen in a design dialog (#21 in the card game, #26 in the eye spy
// scene): a design other than the current one is stored in the Application and the profile,
// dressed onto the card board's cards, its pile and its undo box, and the chapter's look
// is selected again so that the card backs follow. False when nothing changed.
bool takeChosenCardDesign(Application& app, Dialog* dialog);

}
