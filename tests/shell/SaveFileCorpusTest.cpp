// The damaged records kept from trying and fuzzing the save file's reader
// (tests/shell/saveCorpus): each loads without a fault, the game's own save
// of what it loaded reads back as the same record, and a save of that reads
// back unchanged again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/LoadDataController.h"
#include "shell/PlayerDataLines.h"
#include "support/GameHarness.h"
#include "support/SaveRoundTrip.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> corpus() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZANDREL_SOURCE_DIR) / "tests/shell/saveCorpus"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SaveFileCorpus, EveryDamagedRecordLoadsAndReadsBackAsLoaded) {
    const std::vector<fs::path> files = corpus();
    ASSERT_GE(files.size(), 10u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = bytesOf(file);
        EXPECT_EQ(zandrel::testing::saveRoundTripFault(bytes), "");

        zandrel::testing::GameHarness h;
        std::ofstream(h.documents() / "data.txt", std::ios::binary) << bytes;
        zandrel::LoadDataController& store = h.game().loadDataController();
        store.loadDataFile();
        const zandrel::PlayerData loaded = store.data();
        ASSERT_TRUE(store.saveData());
        const std::string saved = bytesOf(h.documents() / "data.txt");

        zandrel::Game next(h.rt());
        next.loadDataController().loadDataFile();
        EXPECT_TRUE(next.loadDataController().data() == loaded)
            << "saved as:\n" << saved;
        ASSERT_TRUE(next.loadDataController().saveData());
        EXPECT_EQ(bytesOf(h.documents() / "data.txt"), saved);
    }
}

}  // namespace
