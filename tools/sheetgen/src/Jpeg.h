#pragma once
// A self-contained baseline JPEG writer for placeholder pictures: full-size
// colour planes, one flat quantisation table and Huffman tables of fixed
// code lengths. Small and plain rather than compact.
#include <cstdint>
#include <vector>

#include "Png.h"

namespace sheetgen {

// Alpha is ignored: JPEG has none.
std::vector<std::uint8_t> encodeJpeg(const Image& image);

}  // namespace sheetgen
