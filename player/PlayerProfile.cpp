/*
 * Holds a player's progress and draws it as a few lines of text. Setters that change a displayed
 * value also invalidate the widget, so that it is painted again. Level scores and times live in
 * two lists indexed through recordIndex(), where 0 stands for no record. When a profile is read
 * from a document, the attribute function passes its values through the same setters the game can
 * use, so their side effects, above all the clue count set by the stage, apply there too.
 */
#include "player/PlayerProfile.h"

#include "platform/Font.h"
#include "xui/AttributeContext.h"
#include "xui/Score.h"

#include <algorithm>
#include <array>

namespace quillory {

namespace {

    // The stage right after each eye spy stage, in clue order: reaching it earns the clue.
    constexpr std::array<int32_t, 12> ClueStages { 4, 10, 16, 22, 28, 34, 40, 46, 53, 60, 67, 75 };
    // Equals the last entry of ClueStages, so the final clue can still be earned.
    constexpr int32_t LastStage = 75;
    constexpr int32_t LineSpacing = 18;
    constexpr int32_t FirstLineHeight = 30;

    // A time read from a file; negative times no play can produce become 0.
    float timeFromFile(const AttributeContext& a, const char* name)
    {
        // With 0.0f as the first argument a NaN also becomes 0, because the comparison with it is
        // false.
        return std::max(0.0f, a.number(name));
    }

}

PlayerProfile::PlayerProfile()
    : Widget(Kind)
{
    m_text.setHorizontalAlignment(static_cast<int>(TextAlign::Left));
    m_text.setVerticalAlignment(static_cast<int>(TextVAlign::Top));
}

bool PlayerProfile::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

// Reaching a stage listed in ClueStages sets the clue count to its position: stage 16 is the third
// entry, so the count becomes 3. Other stages leave the count alone. The count is set and not
// increased, so entering the same stage again does not add a clue.
void PlayerProfile::setCurrentStage(int32_t stage)
{
    m_stage = stage;
    for (size_t i = 0; i < ClueStages.size(); ++i) {
        if (ClueStages[i] == stage)
            m_clues = static_cast<int32_t>(i) + 1;
    }
    invalidateSelf();
}

void PlayerProfile::setClues(int32_t clues)
{
    m_clues = clues;
    invalidateSelf();
}

void PlayerProfile::setScore(int32_t score)
{
    m_score = score;
    invalidateSelf();
}

void PlayerProfile::addScore(int32_t points)
{
    // Goes through setScore() so that the widget is invalidated as well.
    setScore(m_score + points);
}

void PlayerProfile::addTime(float seconds)
{
    m_time += seconds;
    invalidateSelf();
}

void PlayerProfile::setTime(float seconds)
{
    m_time = seconds;
    invalidateSelf();
}

void PlayerProfile::setUsername(const std::string& name)
{
    m_username = name;
    invalidateSelf();
}

void PlayerProfile::setGameReplayed(bool value)
{
    m_isGameReplayed = value;
    invalidateSelf();
}

void PlayerProfile::recordLevelScore(int32_t value)
{
    const int32_t index = recordIndex(m_stage);
    // A negative index means the stage has no level record, so there is nothing to store.
    if (index < 0)
        return;
    // An existing score can only rise; an index past the end of the list appends the value
    // instead.
    if (static_cast<size_t>(index) < m_levelScores.size())
        m_levelScores[index] = std::max(m_levelScores[index], value);
    else
        m_levelScores.push_back(value);
}

void PlayerProfile::recordLevelTime(float seconds)
{
    const int32_t index = recordIndex(m_stage);
    if (index < 0)
        return;
    if (static_cast<size_t>(index) < m_levelTimes.size()) {
        float& stored = m_levelTimes[index];
        // A stored 0 means no time yet and must give way, or no real time could ever beat it: 0
        // becomes 42.5, a later 50 is ignored and a later 40 replaces it.
        if (seconds < stored || stored == 0.0f)
            stored = seconds;
    } else {
        m_levelTimes.push_back(seconds);
    }
}

int32_t PlayerProfile::levelScore(int32_t stage) const
{
    const int32_t index = recordIndex(stage);
    // A list may be shorter than the range of stages, so a missing entry reads as 0, the same as a
    // level without a record.
    if (index < 0 || static_cast<size_t>(index) >= m_levelScores.size())
        return 0;
    return m_levelScores[index];
}

float PlayerProfile::levelTime(int32_t stage) const
{
    const int32_t index = recordIndex(stage);
    if (index < 0 || static_cast<size_t>(index) >= m_levelTimes.size())
        return 0.0f;
    return m_levelTimes[index];
}

void PlayerProfile::resetLevelRecords()
{
    // Gives both lists their full length, so that later records overwrite entries in place instead
    // of being appended.
    m_levelScores.assign(LevelRecordCount, 0);
    m_levelTimes.assign(LevelRecordCount, 0.0f);
}

void PlayerProfile::updateBestScore()
{
    // The best score follows the current one when this is called, not on each change of the score.
    m_bestScore = std::max(m_bestScore, m_score);
}

std::vector<std::string> PlayerProfile::displayLines() const
{
    std::vector<std::string> lines {
        "Player: " + m_username,
        "Clues Collected: " + std::to_string(m_clues) + "/12",
        "Score: " + Score::format(m_score),
    };
    if (m_isGameReplayed)
        lines.push_back("Best: " + Score::format(m_bestScore));
    return lines;
}

void PlayerProfile::render(Painter& painter)
{
    const std::vector<std::string> lines = displayLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line has a fixed height and the others take the widget's own. Rows are placed
        // by LineSpacing alone: with y() at 100 they start at 118, 136 and, for a replayed game,
        // 154.
        const int32_t height = i == 0 ? FirstLineHeight : this->height();
        m_text.setRect(x(), y() + LineSpacing * static_cast<int32_t>(i), width(), height, Notify::No);
        // One label serves all lines, so it must be placed, filled and rendered for each line
        // before the next one overwrites it.
        m_text.setCaption(lines[i]);
        m_text.render(painter);
    }
}

namespace {

    // Values no play can reach (a stage past the homecoming, more clues than there are,
    // negative times) are brought into their ranges here, so a hand-edited file cannot put
    // the game into an impossible state.
    void applyPlayerProfileAttributes(AttributeContext& a)
    {
        auto& profile = static_cast<PlayerProfile&>(a.element);
        // The clues must come before the level, because setCurrentStage() may replace them: a file
        // with clues 2 and level 16 ends with 3 clues. In the other order the count from the file
        // would win over the stage.
        profile.setClues(std::clamp(a.integer("clues"), 0, PlayerProfile::MaximumClues));
        profile.setCurrentStage(std::clamp(a.integer("level"), 0, LastStage));
        profile.setUsername(a.text("username"));
        profile.setScore(a.integer("score"));
        profile.setFont(a.reference<Font>("font"));
        profile.setFirstTimeCardBoard(a.boolean("firsttimecardboard"));
        profile.setFirstTimeEyeSpy(a.boolean("firsttimeeyespy"));
        profile.setFirstTimeMap(a.boolean("firsttimemap"));
        profile.setTime(timeFromFile(a, "time"));
        profile.setBoardTime(timeFromFile(a, "cardboardtime"));
        // A negative card set becomes 0; there is no upper limit at this point.
        profile.setCardSet(std::max(0, a.integer("cardset")));
        profile.setGameReplayed(a.boolean("isgamereplayed"));
        profile.setBestScore(a.integer("bestscore"));
    }

}

const ElementClass PlayerProfile::elementClass { "kx", "playerprofile", PlayerProfile::Kind,
    createElement<PlayerProfile>, applyPlayerProfileAttributes };

}
