#pragma once

#include "app/CurrentLevel.h"
#include "app/EyeSpyScene.h"

#include <cstdint>

namespace quillory {

class Application;

// The way through the 75 stages: installing a stage's level into the card screen, moving on
// or starting again, the stage-complete dialogs and what follows them: the map, where the
// marker travels on, or after the last scene the homecoming.
class StageFlow {
public:
    explicit StageFlow(Application& application)
        : m_application(application)
    {
    }

    // The current stage, 0 to 74, or 75 after the homecoming.
    int32_t stage() const { return m_stage; }
    const CurrentLevel& currentLevel() const { return m_level; }
    // Puts the level's cards back into their own document, before the environment goes.
    void unloadLevel() { m_level.unload(); }
    // Puts the eye spy placeholders back and destroys the scene, before the environment goes.
    void unloadScene() { m_scene.unload(); }
    const EyeSpyScene& currentScene() const { return m_scene; }

    // Unloads the level being played and loads the one of `stage`, dressed in its chapter's
    // look, into the card board; the stage becomes current.
    void loadStage(int32_t stage);
    // On to the next stage, with the score and the clock back at 0.
    void advanceStage();
    // The current level again from its opening, with the score and the clock at 0.
    void restartLevel();
    // The board is cleared or the eye spy scene is done: the stage-complete dialog.
    void showStageComplete();
    // The stage-complete dialog was closed: on to the map.
    void afterStage();
    // Opens card level `level` (1 to 63) straight on the card board; false, with nothing
    // changed, for any other number.
    bool openCardLevel(int32_t level);
    // Starts `stage` (0 to 75) of the route: its card board, its eye spy scene, or at 75 the
    // homecoming; false, with nothing changed, for any other number.
    bool openStage(int32_t stage);

private:
    void showLevelCompleted();
    void showCollectedClue();
    void afterEyeSpy();

    Application& m_application;
    int32_t m_stage { 0 };
    CurrentLevel m_level;
    EyeSpyScene m_scene;
};

}
