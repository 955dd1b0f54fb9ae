/*
 * Checks the PNG writer from the inside out: checksums against published values, compression by
 * reading it back with the separate inflater, then a whole file taken apart chunk by chunk. The
 * inflater leaves the zlib checksum unread, so the compression test compares it by itself.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "Inflate.h"
#include "Png.h"

namespace sheetgen {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// PNG and the zlib checksum store numbers high byte first. The casts come before the shifts
// because a byte is promoted to signed int, where 0x89 << 24 would not fit.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

TEST(Checksums, MatchTheKnownValues) {
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
}

TEST(ZlibCompress, ReadsBackExactlyForRepeatsLongRunsAndNoise) {
    // Longer than deflate's 32768-byte window and far longer than its longest match of 258, so the
    // run has to be split into many matches.
    std::vector<std::uint8_t> flat(70000, 7);
    std::vector<std::uint8_t> noise(5000);
    std::uint32_t x = 12345;
    // Unsigned arithmetic wraps, so the sequence is the same on every run. The top byte is taken
    // because the low bits of such a generator repeat quickly.
    for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    std::vector<std::uint8_t> rows;  // a scanline pattern repeated, as images repeat rows
    for (int r = 0; r < 50; ++r)
        for (int i = 0; i < 33; ++i) rows.push_back(static_cast<std::uint8_t>(i * 7 + (r % 3)));
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
    } cases[] = {{"empty", {}}, {"flat", flat}, {"noise", noise}, {"rows", rows}, {"short", bytesOf("ab")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto packed = zlibCompress(c.data, 4, 33);
        EXPECT_EQ(test::Inflater(packed).run(), c.data);
        EXPECT_EQ(be32(packed, packed.size() - 4), adler32(c.data));
    }
    // At most 1399 bytes for 70000, which fails if the matches are not used, though the data would
    // still read back.
    EXPECT_LT(zlibCompress(flat, 4, 33).size(), flat.size() / 50);
}

TEST(EncodePng, WritesSignatureHeaderAndPixelsRowByRow) {
    Image image(3, 2);
    // The last value is 23 * 11 = 253, so no byte wraps and all 24 differ; a swapped pixel or row
    // would show.
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 11);
    const auto png = encodePng(image);
    // The signature has 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum 4.
    ASSERT_GT(png.size(), 8u + 25u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    std::vector<std::uint8_t> idat;
    bool sawEnd = false;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = be32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        // The checksum covers the type and the data but not the length.
        const std::vector<std::uint8_t> typed(png.begin() + static_cast<long>(at) + 4,
                                              png.begin() + static_cast<long>(at + 8 + length));
        EXPECT_EQ(be32(png, at + 8 + length), crc32(typed)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(be32(png, at + 8), 3u);
            EXPECT_EQ(be32(png, at + 12), 2u);
            EXPECT_EQ(png[at + 16], 8);  // bit depth
            EXPECT_EQ(png[at + 17], 6);  // RGBA
        }
        // Image data may be split over several chunks that form one zlib stream, so they are
        // joined without their type bytes before inflating.
        if (type == "IDAT") idat.insert(idat.end(), typed.begin() + 4, typed.end());
        if (type == "IEND") sawEnd = true;
        // The stored length counts the data alone; length, type and checksum add 12.
        at += 12 + length;
    }
    EXPECT_TRUE(sawEnd);
    const auto raw = test::Inflater(idat).run();
    // Each row is one filter byte and 3 * 4 pixel bytes, 13 in all. Filter 0 leaves the pixels as
    // they are, so they compare directly.
    ASSERT_EQ(raw.size(), 2u * (1 + 3 * 4));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(raw[static_cast<std::size_t>(y) * 13], 0) << "filter byte";
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(raw[static_cast<std::size_t>(y) * 13 + 1 + i], image.rgba[static_cast<std::size_t>(y) * 12 + i]);
    }
}

}  // namespace
}  // namespace sheetgen
