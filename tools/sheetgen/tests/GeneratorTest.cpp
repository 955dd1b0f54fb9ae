/*
 * Runs the generator from manifest to tables, sources and pixels, and checks the results against
 * the repository, against a second run and against each other. The sheet tests read the real
 * manifest, so an edit to it can fail them without any code change. The file tests write into a
 * directory under the system's temporary path, which they clear before and after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Generator.h"
#include "Jpeg.h"
#include "Placeholder.h"
#include "Png.h"
#include "shell/SocialPictures.h"

namespace sheetgen {
namespace {

namespace fs = std::filesystem;

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree.
fs::path sourceDir() {
    const char* dir = std::getenv("ZANDREL_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(ZANDREL_SOURCE_DIR_FALLBACK);
}

std::string manifestText() { return readFile(sourceDir() / "tools/sheetgen/sheets.manifest"); }

TEST(Generator, CommittedSheetSourcesAreWhatTheManifestGives) {
    const Catalogue catalogue = buildCatalogue(manifestText());
    const auto differences = sourceDifferences(writeSources(catalogue.sheets, catalogue.layouts), sourceDir() / "sheets");
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences, first: " << differences.front();
}

// The images are compared byte for byte by the ctest that runs the tool twice.
TEST(Generator, TwoRunsGiveTheSameTablesAndSources) {
    const Catalogue a = buildCatalogue(manifestText());
    const Catalogue b = buildCatalogue(manifestText());
    ASSERT_EQ(a.sheets.size(), b.sheets.size());
    const auto sourcesA = writeSources(a.sheets, a.layouts);
    const auto sourcesB = writeSources(b.sheets, b.layouts);
    // Fatal, because the loop below indexes both lists by the same i.
    ASSERT_EQ(sourcesA.size(), sourcesB.size());
    for (std::size_t i = 0; i < sourcesA.size(); ++i) EXPECT_EQ(sourcesA[i].text, sourcesB[i].text) << sourcesA[i].path;
    for (std::size_t i = 0; i < a.layouts.size(); ++i) EXPECT_EQ(a.layouts[i].table, b.layouts[i].table);
}

// A trimmed image reaches all four edges of its kept rectangle, and nothing is drawn
// outside the rectangles, as with art cut to its opaque pixels.
TEST(Generator, DrawsEachFrameExactlyOverItsTextureRect) {
    const Catalogue catalogue = buildCatalogue(manifestText());
    for (std::size_t s = 0; s < catalogue.sheets.size(); ++s) {
        const SheetLayout& layout = catalogue.layouts[s];
        const Image image = drawSheet(catalogue.sheets[s], layout);
        ASSERT_EQ(image.width, layout.extent.width);
        ASSERT_EQ(image.height, layout.extent.height);
        // One flag a pixel, set for the rectangles of all frames before the scan below, which can
        // then tell background from art whatever the order of the frames.
        std::vector<bool> covered(static_cast<std::size_t>(image.width) * image.height, false);
        // The fourth byte of a pixel: in an image 10 wide, (3, 2) is pixel 23, so its alpha is at
        // 23 * 4 + 3 = 95.
        auto alpha = [&](int x, int y) { return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3]; };
        for (const auto& f : layout.table.frames) {
            const auto& t = f.textureRect;
            for (int y = t.y; y < t.y + t.height; ++y)
                for (int x = t.x; x < t.x + t.width; ++x) covered[static_cast<std::size_t>(y) * image.width + x] = true;
            // Two opposite corners are enough to show that all four edges are reached: this one
            // lies on the top and left, the next on the bottom and right.
            EXPECT_EQ(alpha(t.x, t.y), 255) << catalogue.sheets[s].name << " " << f.name;
            EXPECT_EQ(alpha(t.x + t.width - 1, t.y + t.height - 1), 255) << catalogue.sheets[s].name << " " << f.name;
        }
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (!covered[static_cast<std::size_t>(y) * image.width + x]) {
                    // Fatal, so a sheet with stray paint reports one pixel instead of thousands.
                    ASSERT_EQ(alpha(x, y), 0) << catalogue.sheets[s].name << " at " << x << ", " << y;
                }
    }
}

TEST(SourceDifferences, FindsChangedMissingAndStaleGeneratedFiles) {
    const fs::path dir = fs::temp_directory_path() / ("sheetgen-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    const std::vector<GeneratedFile> files{{"a/one.h", std::string(kGeneratedMarker) + "\none\n"},
                                           {"two.cpp", std::string(kGeneratedMarker) + "\ntwo\n"}};
    writeSourceFiles(files, dir);
    EXPECT_TRUE(sourceDifferences(files, dir).empty());

    // These streams are temporaries that close at the end of each statement, so the text is on
    // disk before the comparison. This file loses its marker too, but still counts as changed
    // because the list names it.
    std::ofstream(dir / "two.cpp") << "edited by hand\n";
    std::ofstream(dir / "a/old.h") << kGeneratedMarker << "\nold\n";
    // Has no marker and is not in the list, so it must go unreported; old.h differs from it by
    // having the marker, and is reported as stale.
    std::ofstream(dir / "a/handwritten.h") << "// not generated\n";
    auto extra = files;
    extra.push_back({"three.h", "x"});
    const auto differences = sourceDifferences(extra, dir);
    // The order is part of the check: changed and missing files as listed, then the stale ones.
    EXPECT_EQ(differences, (std::vector<std::string>{"differs: two.cpp", "missing: three.h",
                                                     "no longer generated: a/old.h"}));
    fs::remove_all(dir);
}


// Each picture the social post names is a baseline JPEG of the stated size;
// that the files decode is checked with the desktop's image library.
TEST(SocialPictures, OneBaselineJpegUnderEveryNameThePostUses) {
    const fs::path dir = fs::temp_directory_path() / ("sheetgen-social-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    writeSocialPictures(dir);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) files += entry.is_regular_file();
    const auto names = zandrel::allSocialPictures();
    // Equal counts, with every name read below, mean that no file is left over and no name appears
    // twice.
    EXPECT_EQ(files, names.size());
    EXPECT_EQ(names.size(), 31u);
    for (std::string_view name : names) {
        const std::string bytes = readFile(dir / name);
        ASSERT_GT(bytes.size(), 200u) << name;
        // A JPEG opens with the start marker FF D8 and closes with the end marker FF D9.
        EXPECT_EQ(bytes.substr(0, 2), "\xff\xd8") << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xff\xd9") << name;
        // FF C0 starts a baseline frame header; a progressive file has FF C2 instead. Counted from
        // the marker, the height is at bytes 5 and 6 and the width at 7 and 8, high byte first: 01
        // 2C is 300.
        const std::size_t frame = bytes.find("\xff\xc0");
        ASSERT_NE(frame, std::string::npos) << name << " is not baseline";
        // The cast keeps bytes from 0x80 up positive where char is signed.
        auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[frame + i]); };
        EXPECT_EQ(at(5) << 8 | at(6), kSocialPictureHeight) << name;
        EXPECT_EQ(at(7) << 8 | at(8), kSocialPictureWidth) << name;
    }
    fs::remove_all(dir);
}

TEST(Jpeg, RefusesPicturesWithoutPixels) {
    EXPECT_THROW(encodeJpeg(Image(0, 4)), std::invalid_argument);
    // The smallest picture, far less than the 8 by 8 block that JPEG codes.
    EXPECT_NO_THROW(encodeJpeg(Image(1, 1)));
}

}  // namespace
}  // namespace sheetgen
