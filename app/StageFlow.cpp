#include "app/StageFlow.h"

#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/CardGameAnswers.h"
#include "app/FaderCommandTable.h"
#include "app/ScreenModes.h"
#include "app/ShowElement.h"
#include "cards/CardBoard.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"
#include "xui/Image.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The transition speed the level completed dialog leaves for the fades after it.
    constexpr float StageCompleteFadeSpeed = 0.12f;

    void clearScoreAndClock(const EnvironmentElements& elements)
    {
        if (elements.score)
            elements.score->setScore(0);
        if (elements.clock)
            elements.clock->setSeconds(0.0f);
    }

}

void StageFlow::loadStage(int32_t stage)
{
    const EnvironmentElements& e = m_application.elements();
    m_level.unload();
    // FIXME: the eye spy scene is unloaded here too once the eye spy area exists.
    CardSet* design = m_application.chosenCardSet();
    if (stageKind(stage) == StageKind::EyeSpyStage) {
        // FIXME: the scene eyeSpyFileName(stage) is loaded into the eye spy area and told its
        // scene number eyeSpySceneNumber(stage) with the eye spy issue.
        if (e.levelArea)
            e.levelArea->attachLevel(design);
    } else {
        if (e.environments)
            e.environments->select(chapterOf(stage));
        if (e.cardBoard)
            m_level.load(*e.cardBoard, levelFileName(stage), design);
        if (e.levelArea)
            e.levelArea->attachLevel(design);
    }
    m_application.cardGameAnswers().forgetLevelEnd();
    m_stage = stage;
}

void StageFlow::advanceStage()
{
    if (m_stage >= FinishedStageNumber)
        return;
    loadStage(m_stage + 1);
    // FIXME: the profile records the new stage, the score and the card-board time, and the
    // map moves on, with the player roster and map issues.
    const EnvironmentElements& e = m_application.elements();
    clearScoreAndClock(e);
    if (e.screenFader)
        e.screenFader->setCommand(0);
    m_application.saveProfile();
}

void StageFlow::restartLevel()
{
    clearScoreAndClock(m_application.elements());
    loadStage(m_stage);
    if (LevelArea* area = m_application.elements().levelArea)
        area->startOpening();
}

bool StageFlow::openCardLevel(int32_t level)
{
    const int32_t stage = stageOfLevel(level);
    if (stage < 0)
        return false;
    for (Image* picture : m_application.elements().pictures)
        hideElement(picture);
    loadStage(stage);
    m_application.setMode(CardGame);
    return true;
}

void StageFlow::showStageComplete()
{
    Application& app = m_application;
    if (app.currentMode != CardGame) {
        // FIXME: the eye spy scene's ending (the collected clue dialog) comes with the eye
        // spy issue.
        return;
    }
    // FIXME: the profile records the clock's time and the score with the player roster
    // issue.
    app.autoHint().disarm();
    app.autoHint().restart();
    if (CardBoard* board = app.elements().cardBoard)
        board->recordLevelEnd();
    Dialog* dialog = app.elements().levelCompletedDialog;
    if (!dialog || !dialog->content()) {
        // FIXME: until the level completed dialog exists (dialogs issue), a cleared level
        // goes on to the next card stage by itself once the end messages have faded, so
        // that the game can be played level after level.
        goOnToNextCardStage();
        return;
    }
    // FIXME: the dialog is given the level area and its labels get the time, the score and
    // the level's best results once its class exists (dialogs and player roster issues).
    app.showDialog(dialog, 0, nullptr, nullptr);
    app.transition().setSpeed(StageCompleteFadeSpeed);
}

void StageFlow::afterStage()
{
    Application& app = m_application;
    app.stopMusic();
    if (app.currentMode == CardGame) {
        const bool beforeEyeSpy = stageKind(m_stage + 1) == StageKind::EyeSpyStage;
        // The stage before an eye spy scene moves on while still on the card board, so the
        // map opens at the scene.
        if (beforeEyeSpy)
            advanceStage();
        if (ScreenFader* fader = app.elements().screenFader)
            fader->setCommand(beforeEyeSpy ? 0 : FaderCommandAdvanceStage);
        app.setMode(Map);
        return;
    }
    // FIXME: the end of an eye spy scene (frame #4, the collected clue dialog, the
    // homecoming after the last scene) comes with the eye spy and map issues.
}

void StageFlow::goOnToNextCardStage()
{
    int32_t next = m_stage + 1;
    while (next <= LastPlayableStage && stageKind(next) == StageKind::EyeSpyStage)
        ++next;
    if (next > LastPlayableStage) {
        // FIXME: after the last card board the homecoming plays (map issue); until then
        // the cleared board stays.
        return;
    }
    // Only one fade runs at a time; while another still runs, the next level comes at once
    // rather than never.
    if (m_application.transition().running()) {
        continueWithNextCardStage(this);
        return;
    }
    m_application.fadeScreenOut(&StageFlow::continueWithNextCardStage, this);
}

void StageFlow::continueWithNextCardStage(void* flow)
{
    auto& self = *static_cast<StageFlow*>(flow);
    // FIXME: only card boards can be played so far (eye spy issue): the eye spy scenes are
    // passed over on the way to the next board.
    do
        self.advanceStage();
    while (stageKind(self.m_stage) == StageKind::EyeSpyStage);
    self.m_application.screenModes().reenterCardGame();
}

}
