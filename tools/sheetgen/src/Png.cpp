/*
 * Encodes an RGBA image as a PNG with its own small deflate writer. encodePng puts a filter byte
 * before each row, zlibCompress packs the result into one block of fixed Huffman codes, and chunk
 * wraps each part with its length, type and CRC. Repeats are looked for at just two distances, one
 * pixel and one row back, which suits flat areas of colour and needs no search table.
 */
#include "Png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sheetgen {
namespace {

// Collects bits from the low end of current_ and appends each full byte to out_. Appending to the
// vector directly is right only after flush, or the last bits would land behind those bytes.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // Deflate packs values starting at the least significant bit.
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) put((value >> i) & 1u);
    }
    // Huffman codes go most significant bit first.
    void code(std::uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) put((value >> i) & 1u);
    }
    // Pads a partial byte with zero bits and does nothing on a byte boundary. put also uses it to
    // emit a full byte.
    void flush() {
        if (used_) out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void put(std::uint32_t bit) {
        current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
        if (++used_ == 8) flush();
    }
    std::vector<std::uint8_t>& out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed code table of deflate: 0 to 255 are bytes, 256 ends the block, higher symbols are
// match lengths. Byte 65 becomes 0x71 in 8 bits, symbol 256 seven zero bits.
void fixedLiteral(BitWriter& w, int symbol) {
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + symbol - 280, 8);
}

// Shortest length of each symbol from 257 up, with its count of extra bits below. Length 20 falls
// under base 19 at index 12: symbol 269, then the remainder 1 in two bits.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; a smaller value would make the index
// wrap below zero.
void match(BitWriter& w, int length, int distance) {
    const auto l = static_cast<std::size_t>(
        std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) - kLengthBase.begin() - 1);
    fixedLiteral(w, 257 + static_cast<int>(l));
    w.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    const auto d = static_cast<std::size_t>(
        std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) - kDistanceBase.begin() - 1);
    // Fixed distance codes are five bits, sent high bit first like other Huffman codes, whereas
    // the extra bits go low bit first.
    w.code(static_cast<std::uint32_t>(d), 5);
    w.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

void chunk(std::vector<std::uint8_t>& png, std::string_view type, std::span<const std::uint8_t> data) {
    auto be32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(v >> s));
    };
    be32(static_cast<std::uint32_t>(data.size()));
    // Taken after the length field because the CRC covers the type and the data but not the
    // length.
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    be32(crc32(std::span(png).subspan(start)));
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : bytes) {
        // Reducing at each step keeps both sums below 65521. Bytes 1, 2 give a = 4 and b = 6, so
        // 0x00060004; empty input gives 1.
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> bytes, std::size_t pixelBytes,
                                       std::size_t rowBytes) {
    constexpr int kMaxMatch = 258;
    constexpr std::size_t kWindow = 32768;
    std::vector<std::uint8_t> out{0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // the only block
    w.bits(1, 2);  // fixed Huffman codes
    const std::size_t candidates[] = {pixelBytes, rowBytes};
    for (std::size_t pos = 0; pos < bytes.size();) {
        int bestLength = 0;
        std::size_t bestDistance = 0;
        for (std::size_t distance : candidates) {
            // A distance beyond pos would read before the start, and deflate cannot express one
            // beyond the window.
            if (distance == 0 || distance > pos || distance > kWindow) continue;
            int length = 0;
            // The source may overlap the run itself: at distance 4 a single pixel can repeat for
            // 258 bytes, as a decoder copies byte by byte.
            while (length < kMaxMatch && pos + static_cast<std::size_t>(length) < bytes.size() &&
                   bytes[pos + static_cast<std::size_t>(length)] == bytes[pos + static_cast<std::size_t>(length) - distance])
                ++length;
            // On a tie the first candidate, the pixel distance, is kept.
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        if (bestLength >= 3) {
            match(w, bestLength, static_cast<int>(bestDistance));
            pos += static_cast<std::size_t>(bestLength);
        } else {
            fixedLiteral(w, bytes[pos]);
            ++pos;
        }
    }
    fixedLiteral(w, 256);
    // The checksum must start on a byte boundary. It covers the uncompressed bytes and goes high
    // byte first.
    w.flush();
    const std::uint32_t check = adler32(bytes);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(check >> s));
    return out;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    for (std::uint32_t v : {static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)})
        for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<std::uint8_t>(v >> s));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    chunk(png, "IHDR", header);
    // The row distance includes the filter byte: 64 pixels give 4 * 64 + 1 = 257. From 8192 pixels
    // up it exceeds the window and only the pixel distance is tried.
    chunk(png, "IDAT", zlibCompress(raw, 4, rowBytes + 1));
    chunk(png, "IEND", {});
    return png;
}

}  // namespace sheetgen
