#pragma once

#include "xui/Document.h"

#include <memory>
#include <string>

namespace quillory {

class CardBoard;
class CardSet;

// The level document being played. While it is loaded its cards, pile and undo box live in
// the card screen's board; unloading puts them back into the document before it goes, so
// that each element is destroyed by the tree that made it.
class CurrentLevel {
public:
    CurrentLevel() = default;
    ~CurrentLevel() { unload(); }
    CurrentLevel(const CurrentLevel&) = delete;
    CurrentLevel& operator=(const CurrentLevel&) = delete;

    // Loads the level document `name` from the data pack and installs it into `board`
    // with the card design `design`. False, with nothing loaded, when the document is
    // missing, broken or holds no card board.
    bool load(CardBoard& board, const std::string& name, CardSet* design);
    // Takes the level off its board and destroys the document; nothing when none is loaded.
    void unload();

    bool loaded() const { return m_document != nullptr; }
    const std::string& name() const { return m_name; }

private:
    std::unique_ptr<Document> m_document;
    CardBoard* m_board { nullptr };
    std::string m_name;
};

}
