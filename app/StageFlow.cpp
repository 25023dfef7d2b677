#include "app/StageFlow.h"

#include "adventure/CollectedClueDialog.h"
#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "adventure/StageCompleteTexts.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/CardGameAnswers.h"
#include "app/FaderCommandTable.h"
#include "app/ScreenModes.h"
#include "app/ShowElement.h"
#include "cards/CardBoard.h"
#include "player/PlayerProfile.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The transition speed the level completed dialog leaves for the fades after it.
    constexpr float StageCompleteFadeSpeed = 0.12f;
    // The step that arms the clue-found effect once the clue dialog is shown.
    constexpr int32_t StepClueFound = 14;
    // The greeting the map shows once the route is finished.
    constexpr size_t GameEndDialog = 36;

    // The content's labels in order; the level completed dialog fills the third to sixth.
    std::vector<Label*> labelsOf(Container* content)
    {
        std::vector<Label*> labels;
        for (Widget* child : content->children()) {
            if (auto* label = kindCast<Label>(child))
                labels.push_back(label);
        }
        return labels;
    }

    void setCaption(const std::vector<Label*>& labels, size_t index, const std::string& text)
    {
        if (index < labels.size())
            labels[index]->setCaption(text);
    }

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
    m_scene.unload();
    CardSet* design = m_application.chosenCardSet();
    if (stageKind(stage) == StageKind::EyeSpyStage) {
        if (e.eyeSpyArea)
            m_scene.load(*e.eyeSpyArea, eyeSpyFileName(stage), eyeSpySceneNumber(stage));
        // The card screen keeps its design, so the board is ready when the route returns.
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
    const EnvironmentElements& e = m_application.elements();
    const int32_t score = e.score ? e.score->score() : 0;
    const float seconds = e.clock ? e.clock->seconds() : 0.0f;
    loadStage(m_stage + 1);
    if (PlayerProfile* profile = m_application.players().profile()) {
        profile->setCurrentStage(m_stage);
        profile->addScore(score);
        profile->addTime(seconds);
        profile->setBoardTime(0.0f);
    }
    // The newest dot appears; the marker sets off by itself once it sees the new stage.
    if (e.map)
        e.map->revealDots();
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

bool StageFlow::openStage(int32_t stage)
{
    Application& app = m_application;
    if (stage < FirstStage || stage > FinishedStageNumber)
        return false;
    for (Image* picture : app.elements().pictures)
        hideElement(picture);
    loadStage(stage);
    if (stage == FinishedStageNumber) {
        // The homecoming from its start, over the map, as after the last scene: the
        // end-of-game greeting waits for the next visit of the map, which stays frozen
        // under the homecoming as the greeting left it.
        app.setMode(Map);
        if (Dialog* greeting = app.elements().dialogs[GameEndDialog])
            hideElement(greeting->content());
        if (SailAnim* sail = app.elements().sailAnimation) {
            sail->prepare();
            showElement(sail);
            sail->start();
        }
        return true;
    }
    app.setMode(stageKind(stage) == StageKind::EyeSpyStage ? EyeSpy : CardGame);
    return true;
}

void StageFlow::showStageComplete()
{
    if (m_application.currentMode == CardGame)
        showLevelCompleted();
    else if (m_application.currentMode == EyeSpy)
        showCollectedClue();
}

void StageFlow::showLevelCompleted()
{
    Application& app = m_application;
    const EnvironmentElements& e = app.elements();
    LevelCompletedDialog* dialog = e.levelCompletedDialog;
    if (dialog)
        dialog->setUnderlying(e.levelArea);
    const float seconds = e.clock ? e.clock->seconds() : 0.0f;
    const int32_t score = e.score ? e.score->score() : 0;
    PlayerProfile* profile = app.players().profile();
    // The level's result is recorded first, so the best results shown include it.
    if (profile) {
        profile->recordLevelTime(seconds);
        profile->recordLevelScore(score);
    }
    app.autoHint().disarm();
    app.autoHint().restart();
    if (CardBoard* board = e.cardBoard)
        board->recordLevelEnd();
    Widget* content = dialog ? dialog->content() : nullptr;
    if (auto* items = kindCast<Container>(content)) {
        const std::vector<Label*> labels = labelsOf(items);
        const float bestSeconds = profile ? profile->levelTime(m_stage) : seconds;
        const int64_t bestScore = profile ? profile->levelScore(m_stage) : score;
        setCaption(labels, 2, timeLine(seconds));
        setCaption(labels, 3, scoreLine(score));
        setCaption(labels, 4, bestTimeLine(static_cast<int64_t>(bestSeconds)));
        setCaption(labels, 5, bestScoreLine(bestScore));
    }
    app.showDialog(dialog, 0, nullptr, nullptr);
    app.transition().setSpeed(StageCompleteFadeSpeed);
}

void StageFlow::showCollectedClue()
{
    Application& app = m_application;
    const EnvironmentElements& e = app.elements();
    CollectedClueDialog* dialog = e.collectedClueDialog;
    const int32_t clue = clueNumberOfStage(m_stage);
    if (dialog)
        dialog->setLabelText(collectedClueLine(clue));
    Widget* content = dialog ? dialog->content() : nullptr;
    auto* items = kindCast<Container>(content);
    // The clue's picture comes up through the picture fader once the clue-found effect fires.
    Widget* picture = items && clue > 0 ? items->childAt(clue) : nullptr;
    if (auto* clueImage = kindCast<Image>(picture)) {
        clueImage->setFlags(FlagsVisible, true);
        clueImage->setAlpha(0.0f);
        clueImage->clearFlags(FlagRender);
        app.pictureFader().setPicture(clueImage);
        app.pictureFader().setCommand(FaderCommandClueButtons);
    }
    app.setStepCode(StepClueFound);
    if (e.eyeSpyArea)
        e.eyeSpyArea->clearFlags(FlagUpdate | FlagEvents);
    if (items) {
        for (Widget* child : items->children()) {
            if (auto* label = kindCast<Label>(child))
                label->setAlpha(0.0f);
            else if (child->isKindOf(Button::Kind))
                hideElement(child);
        }
    }
    app.showDialog(dialog, OverlayGrowingDark, &Application::continueSequence, &app);
}

void StageFlow::afterStage()
{
    Application& app = m_application;
    app.stopMusic();
    if (app.currentMode == CardGame) {
        // The dialog's content lies outside the card screen: it goes with the screen rather
        // than staying over the map.
        if (LevelCompletedDialog* dialog = app.elements().levelCompletedDialog)
            hideElement(dialog->content());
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
    if (app.currentMode == EyeSpy)
        afterEyeSpy();
}

void StageFlow::afterEyeSpy()
{
    Application& app = m_application;
    const EnvironmentElements& e = app.elements();
    hideElement(e.frames[4]);
    if (e.collectedClueDialog)
        hideElement(e.collectedClueDialog->content());
    hideElement(e.eyeSpyArea);
    ScreenFader* fader = e.screenFader;
    if (m_stage == LastPlayableStage) {
        // The last clue: the homecoming fades in at its start, without a mode change; the
        // fader's command then sets the ship sailing and finishes the route.
        if (SailAnim* sail = e.sailAnimation) {
            sail->prepare();
            showElement(sail);
        }
        if (fader) {
            fader->setCommand(FaderCommandStartHomecoming);
            fader->start(true);
        }
        return;
    }
    if (fader)
        fader->setCommand(FaderCommandAdvanceStage);
    app.setMode(Map);
}

}
