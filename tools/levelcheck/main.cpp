// quillory-levelcheck [--verbose] [--budget POSITIONS] [--sweep] LEVEL.kxl...: installs each level on a card board, deals
// it with its own seed (the playability pass included), deals the stock's first three
// cards as the opening does, searches for a way to clear it, and plays the line it found
// on that board with the pointer, frame by frame, until the board completes the level.
// With --sweep the line must clear the pile as well, the sweep that earns the end messages.
// Each level must also open as a player should find it: every card inside the table's
// frame, no special card under another, and a pair or a special card to play at once; the
// line names the opening's matches and the first move of the clearing line.
// Prints one line per level; exits with 1 when any level cannot be shown to clear.

#include "LevelModel.h"
#include "LevelReplay.h"
#include "LevelSolver.h"
#include "OpeningCheck.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/LevelInstaller.h"
#include "cards/PlainCardDesign.h"
#include "xui/Document.h"
#include "xui/XuiLoader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using namespace quillory;

namespace {

// Positions the search may look at per level before it gives up. Shipped levels clear
// well within it; a level that needs more is too tangled to be sure of.
constexpr uint64_t DefaultBudget = 400'000;

struct Checked {
    bool ok { false };
    std::string text;
};

struct Options {
    bool verbose { false };
    uint64_t budget { DefaultBudget };
    LevelSolver::Goal goal { LevelSolver::Goal::ClearBoard };
};

Checked checkLevel(const std::string& path, const Options& options)
{
    std::string absolute = std::filesystem::absolute(path).string();
    std::unique_ptr<Document> level = loadDocument(absolute);
    if (!level)
        return { false, "cannot be loaded" };

    PlainCardDesign design;
    LevelReplay::makeOpaque(design.set());
    LevelReplay replay;
    CardBoard* board = &replay.board();
    std::string refused;
    if (!LevelInstaller::install(*board, *level, &design.set(), &refused))
        return { false, refused };
    if (board->seed() == 0)
        return { false, "has seed 0, so every deal differs" };
    // The board matches nothing without a box to take the pairs.
    if (!board->undoBox())
        return { false, "has no undo box, so no pair can be taken" };

    // As the opening does: the deal, then the stock's first three cards onto the reserves.
    board->deal();
    int stock = 0;
    if (CardPile* pile = board->pile()) {
        stock = pile->cardCount();
        pile->deal();
        pile->update(CardPile::DealDuration);
    }
    int undealt = 0;
    for (Card* card : board->allCards())
        undealt += card->category() == CardCategory::Random && card->value() == 0;

    // What the player sees first: every card inside the table's frame, every special card
    // whole, and a move to make.
    std::vector<std::string> sightProblems = OpeningCheck::cardsOverFrame(*board);
    for (std::string& covered : OpeningCheck::coveredSpecials(*board))
        sightProblems.push_back(std::move(covered));
    const int openingMatches = OpeningCheck::openingMatches(*board);
    const bool visibleMove = OpeningCheck::opensWithVisibleMove(*board);

    LevelModel model;
    std::string problem;
    if (!LevelModel::fromBoard(*board, model, problem))
        return { false, problem };
    LevelSolver solver(model, options.budget, options.goal);
    LevelSolver::Result result = solver.solve();

    const int boardCards = static_cast<int>(model.placeCards.size());
    int faceUp = 0;
    for (const std::vector<int>& over : model.coveredBy)
        faceUp += over.empty();
    std::string text = std::to_string(boardCards) + " cards (" + std::to_string(faceUp) + " free), " + std::to_string(stock) + " in the stock, depth "
        + std::to_string(model.stackingDepth) + ", seed " + std::to_string(board->seed()) + ", difficulty "
        + std::to_string(board->difficulty()) + ", " + std::to_string(result.positions) + " positions searched: ";
    if (undealt > 0)
        text += std::to_string(undealt) + " card left without a value; ";
    for (const std::string& sight : sightProblems)
        text += sight + "; ";
    text += "opens with " + std::to_string(openingMatches) + " matches";
    if (!visibleMove)
        text += " and NO VISIBLE MOVE";
    if (!result.line.empty())
        text += ", first move " + result.line.front();
    text += "; ";
    if (result.cleared) {
        text += "clears in " + std::to_string(result.line.size()) + " moves";
    } else {
        text += result.exhausted ? "NOT SHOWN to clear (search budget used up)" : "CANNOT be cleared";
    }
    bool replayed = false;
    if (result.cleared) {
        // The line is only trusted once the board itself has carried it out.
        const std::vector<Card*> cards = board->allCards();
        LevelReplay::Outcome outcome;
        if (replay.settleOpening()) {
            outcome = replay.play(result.moves, cards, options.goal);
        } else {
            outcome.problem = "the dealt board did not settle";
        }
        replayed = outcome.ok;
        if (outcome.ok) {
            text += ", replayed on the board in " + std::to_string(outcome.frames) + " frames";
        } else {
            text += ", but the replay on the board FAILED at " + outcome.problem;
        }
    }
    if (options.verbose && result.cleared) {
        for (const std::string& move : result.line)
            text += "\n    " + move;
    }
    LevelInstaller::uninstall(*board, *level);
    return { replayed && undealt == 0 && sightProblems.empty() && visibleMove, text };
}

}

int main(int argc, char** argv)
{
    Options options;
    int failures = 0;
    int checked = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
            continue;
        }
        if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
            options.budget = std::strtoull(argv[++i], nullptr, 10);
            continue;
        }
        if (std::strcmp(argv[i], "--sweep") == 0) {
            options.goal = LevelSolver::Goal::ClearBoardAndPile;
            continue;
        }
        Checked result = checkLevel(argv[i], options);
        std::printf("%s: %s\n", std::filesystem::path(argv[i]).filename().c_str(), result.text.c_str());
        ++checked;
        failures += result.ok ? 0 : 1;
    }
    if (checked == 0) {
        std::fprintf(stderr, "usage: quillory-levelcheck [--verbose] [--budget POSITIONS] [--sweep] LEVEL.kxl...\n");
        return 2;
    }
    std::printf("%d of %d levels clear\n", checked - failures, checked);
    return failures == 0 ? 0 : 1;
}
