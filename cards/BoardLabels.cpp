/*
 * Runs two separate effects on labels: texts that rise and fade, and a pair of messages that fade
 * in and out. For the first, showing a text sets a pending flag, floatPending turns it into a copy
 * in the parent, and repeated calls of advance lift the copy until it is transparent and can be
 * deleted. For the second, hideEndMessages starts the fade and endMessagesDone has to be polled,
 * as it is what finally hides the labels.
 */
#include "cards/BoardLabels.h"

#include "platform/Font.h"
#include "xui/Container.h"
#include "xui/Label.h"

#include <algorithm>
#include <memory>

namespace quillory {

namespace {

    // Floating labels keep their right edge left of this column of the canvas.
    constexpr int FloatingLabelRightLimit = 798;
    // How far a floating label rises each update.
    constexpr int FloatStep = 4;

    int32_t textWidth(const Font* font, const std::string& text)
    {
        // Without a font the width is 0, which floatCopy later raises to 1.
        if (!font)
            return 0;
        int32_t width = 0;
        for (char c : text)
            width += font->advance(c);
        return width;
    }

    Container* asContainer(Element* element)
    {
        return kindCast<Container>(element);
    }

}

void BoardLabels::attach(Label* score, Label* bonus, Label* firstMessage, Label* secondMessage)
{
    // Any of the four may be null; the methods check before use. Pending flags and copies already
    // floating are left as they are.
    m_score = score;
    m_bonus = bonus;
    m_firstMessage = firstMessage;
    m_secondMessage = secondMessage;
}

bool BoardLabels::showScore(int32_t x, int32_t y, const std::string& text)
{
    return show(m_score, m_scorePending, x, y, text);
}

bool BoardLabels::showBonus(int32_t x, int32_t y, const std::string& text)
{
    return show(m_bonus, m_bonusPending, x, y, text);
}

bool BoardLabels::show(Label* label, bool& pending, int32_t x, int32_t y, const std::string& text)
{
    if (!label)
        return false;
    label->setCaption(text);
    label->setPosition(x, y);
    label->setAlpha(1.0f);
    // A single flag, not a queue: a second text shown before the next floatPending replaces the
    // first, and only the later one floats.
    pending = true;
    return true;
}

bool BoardLabels::floatPending(Element* parent)
{
    // Both are tried: each one that waits stops waiting.
    const bool scoreFloated = floatCopy(m_score, m_scorePending, parent);
    const bool bonusFloated = floatCopy(m_bonus, m_bonusPending, parent);
    return scoreFloated || bonusFloated;
}

bool BoardLabels::floatCopy(Label* label, bool& pending, Element* parent)
{
    if (!pending || !label)
        return false;
    pending = false;
    Container* container = asContainer(parent);
    if (!container)
        return false;
    Font* font = label->font();
    int32_t w = textWidth(font, label->caption());
    int32_t h = font ? font->height() : 0;
    // The label's x is the middle of the text. At x 790 with a width of 40 the left edge would be
    // 770 and the right 810, past the limit, so the text moves left to 758.
    int32_t left = label->x() - w / 2;
    if (left + w > FloatingLabelRightLimit)
        left = FloatingLabelRightLimit - w;
    // The copy starts a quarter of the text height above the label: y 100 with a height of 20
    // gives 95.
    int32_t top = label->y() - h / 4;
    auto copy = std::make_unique<Label>();
    copy->setCaption(label->caption());
    copy->setFont(font);
    // A missing font or an empty caption would give a side of 0, so each side is at least one
    // pixel.
    copy->setRect(left, top, std::max(w, 1), std::max(h, 1), Notify::No);
    Label* floating = copy.get();
    // The container owns the copy from here on.
    container->add(copy.release());
    // The fade has to end at zero, because advance recognises a finished copy by its alpha.
    floating->fadeTo(0.0f, 1.0f);
    floating->setFlags(FlagsVisible, true);
    floating->invalidateSelf();
    m_floating.push_back(floating);
    return true;
}

void BoardLabels::advance()
{
    std::vector<Label*> kept;
    for (Label* label : m_floating) {
        // A copy that is still visible rises 4 pixels per call, so ten calls lift it by 40.
        if (label->alpha() != 0.0f) {
            label->setPosition(label->x(), label->y() - FloatStep);
            kept.push_back(label);
            continue;
        }
        label->clearFlags(FlagsVisible);
        // Taken back from its container, the faded copy is ours to delete.
        std::unique_ptr<Label> faded(label);
        if (Container* container = asContainer(label->parent()))
            container->remove(label);
    }
    // Only the survivors are kept, so the list holds no pointer to a copy deleted in the loop.
    m_floating = std::move(kept);
}

void BoardLabels::showEndMessages()
{
    for (Label* label : { m_firstMessage, m_secondMessage }) {
        if (!label)
            continue;
        // Made transparent before it becomes visible, so that the fade starts from nothing.
        label->setAlpha(0.0f);
        label->setFlags(FlagsVisible, true);
        label->fadeTo(1.0f, 1.0f);
    }
}

void BoardLabels::hideEndMessages()
{
    // Unlike showing, hiding needs both messages; with one missing no fade starts.
    if (!m_firstMessage || !m_secondMessage)
        return;
    // The first message stands for both here, as showEndMessages turns them on together.
    if (m_firstMessage->hasFlags(FlagRender)) {
        m_firstMessage->fadeTo(0.0f, 1.0f);
        m_secondMessage->fadeTo(0.0f, 1.0f);
        m_messagesFading = true;
    } else {
        m_messagesFading = false;
    }
}

bool BoardLabels::endMessagesDone()
{
    // Both fades must have finished before either label is hidden. The flag is cleared in the same
    // call, which therefore already returns true; it also returns true when no fade was under way.
    if (m_messagesFading && m_firstMessage && m_secondMessage && m_firstMessage->fadeFinished()
        && m_secondMessage->fadeFinished()) {
        m_firstMessage->clearFlags(FlagsVisible);
        m_secondMessage->clearFlags(FlagsVisible);
        m_messagesFading = false;
    }
    return !m_messagesFading;
}

}
