#pragma once

#include "adventure/MapProfile.h"
#include "xui/ElementClass.h"
#include "xui/Label.h"
#include "xui/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

class Font;

// The four flags of a profile that the screens read: what is still to be shown the first time.
struct FirstVisitFlags {
    bool map { true };
    bool cardBoard { true };
    bool eyeSpy { true };
    bool gameReplayed { false };
};

// One player's progress: the stage reached, clues, score, play time, the best result of each
// card board level and the first-visit flags. It is also the widget on the map that shows
// the player's name, clues and score, and what the map reads to place its markers.
class PlayerProfile : public Widget, public MapProfile {
public:
    static constexpr ElementKind Kind = 150;
    static const ElementClass elementClass;
    // The records a new profile starts with, and the most a file may bring: more than the
    // game ever writes would be records of levels that do not exist.
    static constexpr size_t LevelRecordCount = 64;
    static constexpr int32_t MaximumClues = 12;
    // Where the profile sits on the map.
    static constexpr Rect MapRect { 10, 46, 250, 90 };

    PlayerProfile();
    bool isKindOf(ElementKind kind) const override;
    void render(Painter& painter) override;

    // The stage; the stage right after each eye spy stage also sets the clues it earns.
    void setCurrentStage(int32_t stage);
    int32_t stage() const override { return m_stage; }
    void setClues(int32_t clues);
    int32_t clues() const { return m_clues; }
    void setScore(int32_t score);
    void addScore(int32_t points);
    int32_t score() const { return m_score; }
    void addTime(float seconds);
    void setTime(float seconds);
    float time() const { return m_time; }
    void setUsername(const std::string& name);
    const std::string& username() const { return m_username; }
    void setFont(Font* font) { m_text.setFont(font); }
    Font* font() const { return m_text.font(); }
    // The map's player font for the text drawn on the map.
    void setTextFont(Font* font) override { setFont(font); }

    // The level records at index stage - clues (the card board level less one).
    void recordLevelScore(int32_t value);
    void recordLevelTime(float seconds);
    int32_t levelScore(int32_t stage) const;
    float levelTime(int32_t stage) const;
    void resetLevelRecords();
    const std::vector<int32_t>& levelScores() const { return m_levelScores; }
    const std::vector<float>& levelTimes() const { return m_levelTimes; }
    void setLevelScores(const std::vector<int32_t>& scores) { m_levelScores = scores; }
    void setLevelTimes(const std::vector<float>& times) { m_levelTimes = times; }

    void updateBestScore();
    int32_t bestScore() const { return m_bestScore; }
    void setBestScore(int32_t score) { m_bestScore = score; }
    int32_t cardSet() const { return m_cardSet; }
    void setCardSet(int32_t design) { m_cardSet = design; }
    float boardTime() const { return m_boardTime; }
    void setBoardTime(float seconds) { m_boardTime = seconds; }

    bool firstTimeMap() const { return m_firstTimeMap; }
    void setFirstTimeMap(bool value) { m_firstTimeMap = value; }
    bool firstTimeCardBoard() const { return m_firstTimeCardBoard; }
    void setFirstTimeCardBoard(bool value) { m_firstTimeCardBoard = value; }
    bool firstTimeEyeSpy() const { return m_firstTimeEyeSpy; }
    void setFirstTimeEyeSpy(bool value) { m_firstTimeEyeSpy = value; }
    bool isGameReplayed() const { return m_isGameReplayed; }
    void setGameReplayed(bool value);
    FirstVisitFlags firstVisitFlags() const
    {
        return { m_firstTimeMap, m_firstTimeCardBoard, m_firstTimeEyeSpy, m_isGameReplayed };
    }

    // The display lines as drawn: the name, the clues, the score and, on a replayed game,
    // the best score.
    std::vector<std::string> displayLines() const;

private:
    // The record index of the current stage; negative when the clues exceed the stage.
    int32_t recordIndex(int32_t stage) const { return stage - m_clues; }

    int32_t m_stage { 0 };
    int32_t m_clues { 0 };
    int32_t m_score { 0 };
    std::string m_username;
    float m_time { 0.0f };
    float m_boardTime { 0.0f };
    int32_t m_cardSet { 0 };
    int32_t m_bestScore { 0 };
    std::vector<int32_t> m_levelScores;
    std::vector<float> m_levelTimes;
    Label m_text;
    bool m_firstTimeMap { true };
    bool m_firstTimeCardBoard { true };
    bool m_firstTimeEyeSpy { true };
    bool m_isGameReplayed { false };
};

}
