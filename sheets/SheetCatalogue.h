#pragma once
// Every sheet descriptor of the game, with its image and the modules that load it,
// so that code and tests can walk all frame tables. Constant data only.
#include <span>
#include <string_view>

#include "engine/SpriteSheetData.h"

namespace sheets {

enum class SheetLoader : unsigned {
    SpriteController = 1u << 0,
    HUDSpriteController = 1u << 1,
    SpriteGameUIController = 1u << 2,
    BossSpriteController = 1u << 3,
};

constexpr SheetLoader operator|(SheetLoader a, SheetLoader b) {
    return static_cast<SheetLoader>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct SheetEntry {
    std::string_view name;       // the descriptor, named after its image
    std::string_view imagePath;  // relative to the assets root
    SheetLoader loaders;
    engine::SpriteSheetData (*getSpriteSheetData)();

    constexpr bool loadedBy(SheetLoader loader) const {
        return (static_cast<unsigned>(loaders) & static_cast<unsigned>(loader)) != 0;
    }
};

// All descriptors, in a fixed order.
std::span<const SheetEntry> sheetCatalogue();

// The descriptor of that name, or null where the catalogue has none.
inline const SheetEntry* findSheet(std::string_view name) {
    for (const SheetEntry& entry : sheetCatalogue())
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace sheets
