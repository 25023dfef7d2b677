#include "adventure/LevelNoLabel.h"

#include "adventure/StageRoute.h"
#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"
#include "platform/Font.h"

#include <string>

namespace quillory {

LevelNoLabel::LevelNoLabel()
    : ValueDisplay(Kind)
{
    // The label's own alignment, left and top, is the one the number is drawn with.
}

bool LevelNoLabel::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

int32_t LevelNoLabel::levelNumber(int32_t stage)
{
    // If chapterOf gives 2 for stage 7, the label shows 7 - 2 + 1 = 6.
    return stage - chapterOf(stage) + 1;
}

int32_t LevelNoLabel::currentStage() const
{
    // Without an Application the label falls back to stage 0.
    return m_application ? m_application->currentStage() : 0;
}

std::string LevelNoLabel::text() const
{
    return std::to_string(levelNumber(currentStage()));
}

void LevelNoLabel::setApplication(const ApplicationLink* application)
{
    m_application = application;
    // Recording the stage now keeps the next update from redrawing for a stage already shown.
    m_shownStage = currentStage();
    invalidateSelf();
}

void LevelNoLabel::update(float dt)
{
    ValueDisplay::update(dt);
    const int32_t stage = currentStage();
    if (stage != m_shownStage) {
        m_shownStage = stage;
        invalidateSelf();
    }
}

float LevelNoLabel::stillFor() const
{
    // The stage changes only through the game's own steps, which run in frames anyway.
    return StillForever;
}

namespace {

void applyLevelNoLabelAttributes(AttributeContext& a)
{
    static_cast<LevelNoLabel&>(a.element).setFont(a.reference<Font>("font"));
}

}

const ElementClass LevelNoLabel::elementClass { "kx", "levelnolabel", LevelNoLabel::Kind,
    createElement<LevelNoLabel>, applyLevelNoLabelAttributes };

}
