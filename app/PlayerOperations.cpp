/*
 * Moves settings and player data between the files, the PlayerSession and the Application. The
 * save folder has to be computed first, because loading the configuration may extend it and the
 * options are then read from the result. Screen and video changes are not made here: they are left
 * in the Application as pending codes. Loading, creating or selecting a player ends in
 * enterProfile, which pushes the profile's state into the game, and saveProfile later takes the
 * board time back from the game's clock.
 */
#include "app/PlayerOperations.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/LeaveDialog.h"
#include "adventure/Map.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/ShowElement.h"
#include "cards/CardSet.h"
#include "platform/ProgramFolder.h"
#include "player/Configuration.h"
#include "player/OptionsDialog.h"
#include "player/OptionsFile.h"
#include "player/SaveFolder.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Frame.h"

#include <cstdlib>

namespace quillory {

PlayerOperations::PlayerOperations(Application& app)
    : m_app(app)
{
    const char* saveEveryFrame = std::getenv("QUILLORY_DEBUG_SAVE_EVERY_FRAME");
    // The first character decides: unset, empty, "0" and also "01" leave the hook off, while "1"
    // or "yes" turns it on.
    m_saveEveryFrame = saveEveryFrame && *saveEveryFrame && *saveEveryFrame != '0';
}

void PlayerOperations::computeSaveFolder()
{
    m_players.setSaveFolder(SaveFolder::computeFromEnvironment());
}

void PlayerOperations::attachElements()
{
    const EnvironmentElements& elements = m_app.elements();
    // The elements go in before the roster is loaded, since the roster drives them. With any
    // profile use but ReadAndWrite they are still handed over, but no roster is read.
    m_players.setElements({ elements.playerList, elements.playerNameBox, elements.map,
        elements.collectedClueDialog });
    if (m_app.profileUse() == ProfileUse::ReadAndWrite)
        loadRoster();
}

void PlayerOperations::runFrameHook()
{
    if (!m_saveEveryFrame || !hasCurrentPlayer())
        return;
    m_players.profile()->addTime(1.0f);
    // Both saves check the profile use themselves, so a run with ProfileUse::None writes nothing
    // here even with the hook on.
    saveProfile();
    saveRoster();
}

void PlayerOperations::loadConfiguration()
{
    const Configuration configuration = Configuration::load(programFolder() + Configuration::FileName);
    if (configuration.distributorLink)
        m_app.setDistributorLink(*configuration.distributorLink);
    if (configuration.distributorName) {
        // This changes where later files are looked for, so it must happen before loadOptions,
        // which reads from the session's folder.
        std::string folder = m_players.saveFolder();
        SaveFolder::addDistributorFolder(folder, *configuration.distributorName);
        m_players.setSaveFolder(folder);
    }
    if (configuration.fullScreen) {
        m_app.options().fullScreen = *configuration.fullScreen;
        // The code is 1 for full screen and 2 for a window. A plain 0 means that no change is
        // pending, so a false setting cannot be passed on as 0.
        m_app.pendingScreenMode = m_app.options().fullScreen ? 1 : 2;
    }
}

void PlayerOperations::loadOptions()
{
    const OptionsFile::Loaded loaded = OptionsFile::load(m_players.saveFolder(), m_app.options());
    // When the flag is not set, a request left by loadConfiguration stands.
    if (loaded.fullScreenSet)
        m_app.pendingScreenMode = m_app.options().fullScreen ? 1 : 2;
    if (loaded.hardwareAccelerationSet)
        m_app.pendingVideoDriver = m_app.options().hardwareAcceleration ? 1 : 2;
    // The volumes reach the mixer once it has started (initialise).
    if (EyeSpyArea* area = m_app.elements().eyeSpyArea)
        area->setIdleNoticeDone(!m_app.options().autoHints);
}

void PlayerOperations::saveOptions()
{
    OptionsFile::save(m_players.saveFolder(), m_app.options());
}

GameOptions PlayerOperations::optionsAsShown() const
{
    GameOptions shown = m_app.options();
    // Under "-hwoff" this run draws through the plain path whatever the option says, and
    // the box tells the player so.
    shown.hardwareAcceleration = shown.hardwareAcceleration && !m_app.hardwareOff();
    return shown;
}

void PlayerOperations::fillOptionsDialog(Dialog* dialog)
{
    OptionsDialog(dialog).fill(optionsAsShown(), &m_app);
}

void PlayerOperations::applyOptionsDialog(Dialog* dialog)
{
    // The controls are compared with what they were filled with: a hardware box left as
    // "-hwoff" showed it keeps the stored option for the runs without the word.
    GameOptions edited = optionsAsShown();
    const OptionsDialog::Applied applied = OptionsDialog(dialog).apply(edited);
    // Example: under "-hwoff" with a stored true, edited starts as false. If the player leaves the
    // box alone, no change is reported and the stored true is put back. Without this, confirming
    // the dialog for a volume change would write false to the options file.
    if (!applied.hardwareAccelerationChanged)
        edited.hardwareAcceleration = m_app.options().hardwareAcceleration;
    m_app.options() = edited;
    m_app.applyMusicVolume();
    m_app.applySoundVolume();
    if (applied.fullScreenChanged)
        m_app.pendingScreenMode = m_app.options().fullScreen ? 1 : 2;
    if (applied.hardwareAccelerationChanged)
        m_app.pendingVideoDriver = m_app.options().hardwareAcceleration ? 1 : 2;
    if (EyeSpyArea* area = m_app.elements().eyeSpyArea)
        area->setIdleNoticeDone(!m_app.options().autoHints);
    saveOptions();
}

void PlayerOperations::saveProfile()
{
    if (m_app.profileUse() == ProfileUse::None || !hasCurrentPlayer())
        return;
    // The clock holds the time of the board in play. Without one, the profile's own value is
    // passed back, so that saving does not reset it.
    const float boardSeconds = m_app.elements().clock ? m_app.elements().clock->seconds() : m_players.profile()->boardTime();
    m_players.saveProfile(boardSeconds);
}

void PlayerOperations::loadRoster()
{
    // A null result means that there is no profile to enter, and the game's stage, clock and flags
    // stay as they are.
    if (PlayerProfile* profile = m_players.loadRoster(cardDesignCount()))
        enterProfile(*profile);
}

void PlayerOperations::saveRoster()
{
    if (m_app.profileUse() == ProfileUse::ReadAndWrite)
        m_players.saveRoster();
}

bool PlayerOperations::loadProfile(const std::string& fileName)
{
    PlayerProfile* profile = m_players.loadProfile(fileName, cardDesignCount());
    if (profile)
        enterProfile(*profile);
    return profile != nullptr;
}

void PlayerOperations::unloadProfile()
{
    m_players.unloadProfile();
}

void PlayerOperations::createPlayer()
{
    if (!m_app.elements().playerNameBox)
        return;
    if (PlayerProfile* profile = m_players.createPlayer(m_app.elements().playerNameBox->text())) {
        // Entering comes before saving because saveProfile reads the clock. In the other order,
        // the new player's file would get the board time still showing from the previous player.
        enterProfile(*profile);
        saveProfile();
    }
}

void PlayerOperations::selectPlayer()
{
    // A selection that is not a player leaves the game untouched. The second check guards the
    // dereference below.
    if (m_players.selectPlayer(cardDesignCount()) == PlayerSession::Selection::Player && hasCurrentPlayer())
        enterProfile(*m_players.profile());
    // The list dialog's items for its create-player row, and its closing with the main
    // menu's texts, belong to command 3 (PlayerCommands).
}

void PlayerOperations::deletePlayer()
{
    m_players.deletePlayer();
}

void PlayerOperations::startNewGame()
{
    if (!hasCurrentPlayer())
        return;
    m_players.startNewGame();
    // This path does not go through enterProfile: the stage is loaded and the flags are copied
    // here, while the card set number and the clock are not set.
    m_app.loadStage(FirstStage);
    m_firstVisitFlags = m_players.profile()->firstVisitFlags();
    if (auto* map = m_app.elements().map)
        map->setStage(FirstStage, true);
}

void PlayerOperations::clearMapFirstVisit()
{
    // The flag lives in two places: this copy answers for the current run, and the profile's is
    // what enterProfile copies next time. Clearing one alone would let the story come back.
    // Without a player, this copy is still cleared.
    m_firstVisitFlags.map = false;
    if (PlayerProfile* profile = m_players.profile())
        profile->setFirstTimeMap(false);
}

void PlayerOperations::clearCardBoardFirstVisit()
{
    m_firstVisitFlags.cardBoard = false;
    if (PlayerProfile* profile = m_players.profile())
        profile->setFirstTimeCardBoard(false);
}

void PlayerOperations::clearEyeSpyFirstVisit()
{
    m_firstVisitFlags.eyeSpy = false;
    if (PlayerProfile* profile = m_players.profile())
        profile->setFirstTimeEyeSpy(false);
}

void PlayerOperations::useThrowAwayProfile(int32_t stage)
{
    if (PlayerProfile* profile = m_players.useThrowAwayProfile(stage))
        enterProfile(*profile);
}

void PlayerOperations::enterProfile(PlayerProfile& profile)
{
    m_app.setCardSetNumber(profile.cardSet());
    m_app.loadStage(profile.stage());
    m_firstVisitFlags = profile.firstVisitFlags();
    // saveProfile prefers this clock to the profile's value, so it must be set whenever a profile
    // becomes current.
    if (m_app.elements().clock)
        m_app.elements().clock->setSeconds(profile.boardTime());
}

int32_t PlayerOperations::cardDesignCount() const
{
    // Counted afresh on each call, so the result follows the loaded environment; with none loaded
    // it is 0.
    return m_app.environment() ? static_cast<int32_t>(Finder::findAll(m_app.environment(), CardSet::Kind).size()) : 0;
}

void PlayerOperations::openNewPlayerDialog(bool fromList)
{
    // The first two are indexes into the environment's dialogs.
    constexpr int NameDialog = 1;
    constexpr int ListDialog = 2;
    constexpr int DisabledState = 4;
    constexpr float DisabledAlpha = 0.6f;
    if (m_app.elements().playerNameBox)
        m_app.elements().playerNameBox->setText("");
    Dialog* list = m_app.elements().dialogs[ListDialog];
    // The list's buttons are disabled on both paths, also when the name dialog was not opened from
    // the list. A missing list or content skips the step.
    if (Widget* content = list ? list->content() : nullptr) {
        for (Element* found : Finder::findAll(content, Button::Kind)) {
            auto* button = static_cast<Button*>(found);
            button->setState(DisabledState);
            button->setCaptionAlpha(DisabledAlpha);
        }
    }
    // The list path passes no callback to showDialog, so no later step brings the frame up and it
    // is shown at once.
    if (fromList)
        showElement(m_app.elements().frames[0]);
    // The name dialog covers the list when the list asked for it, and the list's screen
    // otherwise, so closing it wakes what it came from.
    if (auto* nameDialog = kindCast<LeaveDialog>(m_app.elements().dialogs[NameDialog]); nameDialog && list)
        nameDialog->setUnderlying(fromList ? list->content() : list->underlying());
    if (fromList) {
        m_app.showDialog(m_app.elements().dialogs[NameDialog], 0, nullptr, nullptr);
        return;
    }
    // The growing darkening lives only while the fade runs; the main menu's frame takes
    // over at its end, as behind the main menu's other dialogs, so that nothing the menu
    // redraws later (its Quit button below the dialog) comes up undarkened.
    constexpr int32_t StepMainMenuFrameOn = 16;
    // The step code must be set before the dialog is shown, as continueSequence runs the step it
    // names when the fade ends.
    m_app.setStepCode(StepMainMenuFrameOn);
    m_app.showDialog(m_app.elements().dialogs[NameDialog], OverlayGrowingHalf, &Application::continueSequence, &m_app);
}

}
