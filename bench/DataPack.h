#pragma once

// The game's real data for the card benchmarks: the baked pack, its environment document
// with the first card design, and the level with the most cards. Loaded once per run and
// kept, so that every benchmark that asks for it measures play, not loading.
//
// The pack is QUILLORY_PACK when set, else the Resources.dll of the build folder.

#include "cards/Card.h"
#include "cards/CardSet.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace quillory::bench {

struct DataPack {
    std::unique_ptr<Document> environment;
    // The first card design of the environment document, the one a new player gets.
    CardSet* design { nullptr };
    // The level file with the most cards, board and stock together, and that number.
    std::string largestLevel;
    int largestLevelCards { 0 };

    // The loaded pack, or null when there is none (the data were not baked).
    static DataPack* get()
    {
        static std::unique_ptr<DataPack> pack = load();
        // Other benchmarks of the run may close the library; the levels are read from it.
        if (pack && !ResourceLibrary::instance().isOpen())
            ResourceLibrary::instance().open(packPath());
        return pack.get();
    }

    static std::string packPath()
    {
        if (const char* path = std::getenv("QUILLORY_PACK"))
            return path;
        return programFolder() + "../Resources.dll";
    }

private:
    static std::unique_ptr<DataPack> load()
    {
        if (!ResourceLibrary::instance().open(packPath()))
            return nullptr;
        auto pack = std::make_unique<DataPack>();
        pack->environment = loadDocument("envs.kxe");
        if (!pack->environment)
            return nullptr;
        pack->design = Finder::findFirst<CardSet>(pack->environment.get());
        if (!pack->design)
            return nullptr;
        for (int number = 1; number <= 63; ++number) {
            std::string name = "level" + std::to_string(number) + ".kxl";
            std::unique_ptr<Document> level = loadDocument(name);
            if (!level)
                continue;
            // The pile makes its stock cards when it is read, so they are counted here too.
            int cards = static_cast<int>(Finder::findAll(level.get(), Card::Kind).size());
            if (cards > pack->largestLevelCards) {
                pack->largestLevelCards = cards;
                pack->largestLevel = name;
            }
        }
        if (pack->largestLevel.empty())
            return nullptr;
        return pack;
    }
};

}
