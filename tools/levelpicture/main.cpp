// quillory-level-picture PACK N OUT.bmp
//
// Installs card level N of the pack on a card board with the first card design, deals it
// with its seed, turns the free cards face up and deals the stock's first three cards as
// the opening does, and draws the board with the game's render pass over a plain felt, for
// a look at a layout while writing it.

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/LevelInstaller.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/RectList.h"
#include "xui/XuiLoader.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace quillory;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: quillory-level-picture PACK N OUT.bmp\n");
        return 2;
    }
    if (!ResourceLibrary::instance().open(argv[1])) {
        std::fprintf(stderr, "quillory-level-picture: cannot open %s\n", argv[1]);
        return 1;
    }
    // The card designs are a fragment that the environment document includes; wrapped in a
    // root of its own it loads alone.
    const uint8_t* data = nullptr;
    int32_t size = 0;
    std::unique_ptr<Document> designs;
    if (ResourceLibrary::instance().findData("art_cardsets.xui", data, size)) {
        std::string text = "<xui>" + std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size)) + "</xui>";
        designs = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    auto* design = designs ? Finder::findFirst<CardSet>(designs.get()) : nullptr;
    std::unique_ptr<Document> level = loadDocument("level" + std::to_string(std::atoi(argv[2])) + ".kxl");
    if (!design || !level) {
        std::fprintf(stderr, "quillory-level-picture: no card design or no level %s in the pack\n", argv[2]);
        return 1;
    }

    {
        Document screen;
        auto* board = new CardBoard;
        board->setAutoBounds(false, false, false, false);
        board->setRect(0, 0, 800, 600, Notify::No);
        screen.add(board);
        if (!LevelInstaller::install(*board, *level, design)) {
            std::fprintf(stderr, "quillory-level-picture: level %s holds no card board\n", argv[2]);
            return 1;
        }
        board->deal();
        if (CardPile* pile = board->pile())
            pile->deal();
        // Enough frames for the free cards' turn-over and the stock's deal to finish.
        for (int frame = 0; frame < 40; ++frame)
            runUpdatePass(screen, 0.033f);

        Surface canvas(Surface::createCanvas(800, 600));
        SDL_FillRect(canvas.surface(), nullptr, SDL_MapRGBA(canvas.surface()->format, 40, 96, 56, 255));
        screen.invalidateAll();
        runDrawPasses(screen, canvas);
        SDL_SetClipRect(canvas.surface(), nullptr);
        const bool written = SDL_SaveBMP(canvas.surface(), argv[3]) == 0;
        LevelInstaller::uninstall(*board, *level);
        if (!written) {
            std::fprintf(stderr, "quillory-level-picture: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    level.reset();
    designs.reset();
    ResourceLibrary::instance().close();
    return 0;
}
