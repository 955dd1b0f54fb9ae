#pragma once
// A self-contained PNG writer (8-bit RGBA), so the generator needs no image library.
#include <cstdint>
#include <span>
#include <vector>

namespace sheetgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row by row, four bytes a pixel

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
};

std::uint32_t crc32(std::span<const std::uint8_t> bytes);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

// A zlib stream of one deflate block with the fixed Huffman codes. Matches look back
// one pixel and one scanline, which is what flat placeholder art repeats.
std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> bytes, std::size_t pixelBytes,
                                       std::size_t rowBytes);

std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace sheetgen
