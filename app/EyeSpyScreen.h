#pragma once

#include <cstdint>
#include <string>

namespace quillory {

class Application;
class EyeSpyArea;
struct EnvironmentElements;

// The button states the eye spy screen uses: normal and disabled.
constexpr int EyeSpyButtonsNormal = 0;
constexpr int EyeSpyButtonsDisabled = 4;

// The panel's label at an eye spy stage: "Find these objects to collect your" followed by
// the stage's clue (" 1st clue." to " final clue."); any other stage gets the words alone.
std::string findObjectsCaption(int32_t stage);

// The eye spy buttons (the buttons among the panel's children) all get `state`.
void setEyeSpyButtonsState(const EnvironmentElements& elements, int state);

// A visit of the loaded scene begins: the panel shown with its buttons normal and its
// label naming the clue, the player's found list handed to the area, the sets already
// played taken off the list, the first page of six shown and the scene reset.
void startEyeSpyVisit(Application& application);

// Whether any set of the area's play list has not been played in the area's found list.
// When none has, taking the played sets off would leave a page that can never be
// finished, so the visit offers the scene's sets again instead.
bool hasUnplayedSet(const EyeSpyArea& area);

}
