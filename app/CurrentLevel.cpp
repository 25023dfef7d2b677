#include "app/CurrentLevel.h"

#include "cards/CardBoard.h"
#include "cards/LevelInstaller.h"
#include "xui/XuiLoader.h"

namespace quillory {

bool CurrentLevel::load(CardBoard& board, const std::string& name, CardSet* design)
{
    unload();
    std::unique_ptr<Document> document = loadDocument(name);
    if (!document || !LevelInstaller::install(board, *document, design))
        return false;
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
