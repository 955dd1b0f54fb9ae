// Every call of a descriptor hands out a table of its own.
#include <gtest/gtest.h>

#include "SheetTestSupport.h"

namespace {

TEST(TableCopies, TwoCallsGiveEqualTablesThatDoNotShareStorage) {
    for (const auto& entry : sheets::sheetCatalogue()) {
        SCOPED_TRACE(std::string(entry.name));
        auto first = entry.getSpriteSheetData();
        const auto second = entry.getSpriteSheetData();
        ASSERT_EQ(first, second);
        // front() and pop_back() below need at least one frame.
        ASSERT_FALSE(first.frames.empty());
        // Equal content at different addresses means two separate buffers.
        EXPECT_NE(first.frames.data(), second.frames.data());

        // Alters a number, a string and the length of the first table.
        first.frames.front().spriteColorRect.x += 1;
        first.frames.front().name += "x";
        first.frames.pop_back();
        EXPECT_NE(first, second);
        // A fresh call still gives the unedited table, so the edits reached nothing the descriptor
        // builds from.
        EXPECT_EQ(entry.getSpriteSheetData(), second);
    }
}

}  // namespace
