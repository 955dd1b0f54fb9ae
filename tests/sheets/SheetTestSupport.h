#pragma once
// Lookups over the sheet catalogue for the sheet tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sheets/SheetCatalogue.h"

namespace sheettest {

using sheets::findSheet;

// The table of a named sheet; fails the test (and gives an empty table) if there is none.
inline engine::SpriteSheetData tableOf(std::string_view name) {
    const auto* entry = findSheet(name);
    if (!entry) {
        ADD_FAILURE() << "no sheet named " << name;
        return {};
    }
    return entry->getSpriteSheetData();
}

inline std::string describe(const engine::SheetRect& r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "}";
}

}  // namespace sheettest
