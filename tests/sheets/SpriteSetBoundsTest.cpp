// Each sprite set that a loader makes lies within its sheet, and each of its
// sequences within the set. A loader that makes sets adds one row per set here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetTestSupport.h"

namespace {

struct SequenceRange {
    const char* name;
    int startFrame;
    int animFrames;
};

struct SpriteSetRow {
    const char* sheet;
    int setFrames;
    std::vector<SequenceRange> sequences;
};

// One line per set, such as
//   {"normalFlip", 7, {{"flip", 1, 6}, {"flipback", 1, 7}}},
const std::vector<SpriteSetRow> kSpriteSets = {
};

TEST(SpriteSets, LieWithinTheirSheetAndSequencesWithinTheirSet) {
    for (const auto& row : kSpriteSets) {
        SCOPED_TRACE(row.sheet);
        const auto* entry = sheettest::findSheet(row.sheet);
        ASSERT_NE(entry, nullptr);
        const int sheetFrames = static_cast<int>(entry->getSpriteSheetData().frames.size());
        EXPECT_GE(row.setFrames, 1);
        EXPECT_LE(row.setFrames, sheetFrames);
        for (const auto& s : row.sequences) {
            EXPECT_GE(s.startFrame, 1) << s.name;
            EXPECT_GE(s.animFrames, 1) << s.name;
            EXPECT_LE(s.startFrame + s.animFrames - 1, row.setFrames) << s.name;
        }
    }
}

}  // namespace
