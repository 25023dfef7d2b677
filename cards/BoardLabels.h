#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

class Element;
class Label;

// The board's floating score texts and its two end-of-level messages, all of them labels
// beside the board in its parent. A score or bonus that is shown waits for the board's next
// drawing, then floats up as a copy in the board's parent while it fades out, and is dropped
// once it has faded. The parent owns the copies; this only keeps references to them.
class BoardLabels {
public:
    void attach(Label* score, Label* bonus, Label* firstMessage, Label* secondMessage);

    // Puts `text` at (x, y) on the score or bonus label, to float at the next drawing;
    // false when the board has no such label.
    bool showScore(int32_t x, int32_t y, const std::string& text);
    bool showBonus(int32_t x, int32_t y, const std::string& text);
    // Adds the floating copies of the labels waiting to float to `parent`; true when a copy
    // was made. A waiting label stops waiting even when `parent` is no container.
    bool floatPending(Element* parent);
    // Moves every floating copy up a step and drops the copies that have faded out.
    void advance();
    const std::vector<Label*>& floating() const { return m_floating; }

    void showEndMessages();
    // Fades out the messages when they are drawn at all.
    void hideEndMessages();
    // True once the messages have faded out, which hides them.
    bool endMessagesDone();

private:
    bool show(Label* label, bool& pending, int32_t x, int32_t y, const std::string& text);
    bool floatCopy(Label* label, bool& pending, Element* parent);

    Label* m_score { nullptr };
    Label* m_bonus { nullptr };
    Label* m_firstMessage { nullptr };
    Label* m_secondMessage { nullptr };
    bool m_scorePending { false };
    bool m_bonusPending { false };
    bool m_messagesFading { false };
    std::vector<Label*> m_floating;
};

}
