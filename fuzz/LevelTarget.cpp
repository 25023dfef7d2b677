#include "FuzzTargets.h"

#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/LevelInstaller.h"
#include "cards/PlainCardDesign.h"
#include "xui/Document.h"
#include "xui/XuiLoader.h"

namespace quillory::fuzz {

// A level file as the game plays it: installed on a card board, dealt, the stock dealt
// and taken back, and the level taken off the board again.
int fuzzLevel(const uint8_t* data, size_t size)
{
    std::unique_ptr<Document> level = loadDocumentFromMemory(data, size);
    if (!level)
        return 0;
    static PlainCardDesign design;
    CardBoard board;
    if (!LevelInstaller::install(board, *level, &design.set()))
        return 0;
    board.deal();
    if (CardPile* pile = board.pile()) {
        pile->deal();
        pile->update(CardPile::DealDuration);
        pile->recycle();
    }
    board.shuffleValues();
    LevelInstaller::uninstall(board, *level);
    return 0;
}

}
