#pragma once

#include "BotSession.h"

#include <set>
#include <string>
#include <vector>

namespace quillory {
class EyeSpyImage;
class EyeSpySet;
}

namespace quillory::routebot {

// Plays a visit of the eye spy scene of the current stage: answers the first scene's
// dialog, then presses each object the list names at the opaque point of its picture
// nearest its middle, and closes the collected clue dialog.
class EyeSpyPlayer {
public:
    explicit EyeSpyPlayer(BotSession& session);

    // From the map: the map's play button, then the scene until it takes presses; the
    // first scene's help must come up when `firstVisit` is set, and only then.
    void enterFromMap(bool firstVisit);
    // Presses up to `count` of the page's objects still to be found; returns the found
    // list entries they made.
    std::vector<std::string> findObjects(size_t count);
    // The objects left, then the collected clue dialog, closed with its button. At the
    // last stage the homecoming follows, otherwise the map at the next stage.
    std::vector<std::string> finish();

    // The sets of the page that had an object found since the scene was entered.
    size_t setsPlayed() const { return m_setsPlayed.size(); }

private:
    void waitUntilPlayable(bool firstVisit);
    void pressObject(EyeSpyImage& object, const std::string& name);
    void closeClue();

    BotSession& m_session;
    std::set<const EyeSpySet*> m_setsPlayed;
};

}
