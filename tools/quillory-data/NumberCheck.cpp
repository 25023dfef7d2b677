/*
 * Parses the numeric attributes of a document with parseInteger and compares each result with a
 * fixed limit, adding one entry to the report for each value outside it. checkNumbers goes through
 * the distances of every node first and then, for a level, hands the model to checkLevelNumbers
 * for the board and the piles. The report is the sole output, so a document with several bad
 * values gets several entries.
 */
#include "NumberCheck.h"

#include "CheckReport.h"
#include "DocumentModel.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/LevelLimits.h"
#include "xui/ValueParsers.h"

#include <cstdint>

namespace quillory {

namespace {

    // The attributes the loader reads as pixel distances, whatever the tag.
    constexpr const char* DistanceAttributes[] = {
        "x",
        "y",
        "w",
        "h",
        "spacing",
        "captionoffsetx",
        "captionoffsety",
        "globalcaptionoffsetx",
        "globalcaptionoffsety",
        "onoffsetx",
        "onoffsety",
        "offoffsetx",
        "offoffsety",
        "hotspotx",
        "hotspoty",
        "hotspotw",
        "hotspoth",
        "radius",
        "framew",
        "frameh",
        "baseline",
        "spacewidth",
        "leftmargin",
        "topmargin",
        "rightmargin",
        "bottommargin",
        "faceimagetopmargin",
        "undoplateleftmargin",
        "undoplatetopmargin",
    };

    // Looks at the first card board but at every card pile. Both ends of each range are allowed: a
    // value of 0 and one equal to the maximum pass.
    void checkLevelNumbers(CheckReport& report, const std::string& name, const DocumentModel& model)
    {
        if (DocumentModel::Node* board = model.findFirst(CardBoard::Kind)) {
            int cards = 0;
            for (DocumentModel::Node* child : board->list) {
                if (child->kind != Card::Kind)
                    continue;
                // Counts cards alone, so the number in the message is the place among the cards,
                // from 1. In a board holding a label and two cards, the last child is "card 2".
                ++cards;
                const int32_t value = parseInteger(child->attribute("value"));
                if (value < 0 || value > LevelLimits::MaximumCardValue) {
                    report.add(name, child->line,
                        "card " + std::to_string(cards) + " has the value " + std::to_string(value)
                            + ", outside 0 to " + std::to_string(LevelLimits::MaximumCardValue));
                }
            }
            // Tested after the loop, when the count is complete, so an overfull board gives one
            // entry at the board's own line.
            if (cards > LevelLimits::MaximumBoardCards) {
                report.add(name, board->line,
                    "the card board holds " + std::to_string(cards) + " cards, more than the "
                        + std::to_string(LevelLimits::MaximumBoardCards) + " a level may hold");
            }
        }
        for (DocumentModel::Node* pile : model.findAll(CardPile::Kind)) {
            const int32_t cards = parseInteger(pile->attribute("cards"));
            if (cards < 0 || cards > LevelLimits::MaximumPileCards) {
                report.add(name, pile->line,
                    "the card pile asks for " + std::to_string(cards) + " cards, outside 0 to "
                        + std::to_string(LevelLimits::MaximumPileCards));
            }
        }
    }

}

void checkNumbers(CheckReport& report, const std::string& name, const DocumentModel& model, bool isLevel)
{
    for (const auto& node : model.nodes()) {
        for (const char* attribute : DistanceAttributes) {
            // An attribute that is not written is skipped, so no entry is made for a value the
            // document does not state.
            if (!node->has(attribute))
                continue;
            // The parsed number decides, while the message quotes the text as written.
            const int32_t value = parseInteger(node->attribute(attribute));
            if (value < -CoordinateLimit || value > CoordinateLimit) {
                report.add(name, node->line,
                    node->tag + " " + attribute + "=\"" + node->attribute(attribute) + "\" lies outside -"
                        + std::to_string(CoordinateLimit) + " to " + std::to_string(CoordinateLimit));
            }
        }
    }
    if (isLevel)
        checkLevelNumbers(report, name, model);
}

}
