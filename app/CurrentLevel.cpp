#include "app/CurrentLevel.h"

#include "cards/CardBoard.h"
#include "cards/LevelInstaller.h"
#include "xui/XuiLoader.h"

#include <cstdio>

namespace quillory {

bool CurrentLevel::load(CardBoard& board, const std::string& name, CardSet* design)
{
    unload();
    std::unique_ptr<Document> document = loadDocument(name);
    if (!document)
        return false;
    std::string problem;
    if (!LevelInstaller::install(board, *document, design, &problem)) {
        // A damaged level is skipped like a missing one, but the player's support can
        // learn why from the standard error stream.
        std::fprintf(stderr, "quillory: level %s refused: %s\n", name.c_str(), problem.c_str());
        return false;
    }
    m_document = std::move(document);
    m_board = &board;
    m_name = name;
    return true;
}

void CurrentLevel::unload()
{
    if (m_document && m_board)
        LevelInstaller::uninstall(*m_board, *m_document);
    m_document.reset();
    m_board = nullptr;
    m_name.clear();
}

}
