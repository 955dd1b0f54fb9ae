/*
 * Encodes an RGB picture as a baseline JPEG held in memory. Encoder writes the headers and tables,
 * then takes the picture in 8 x 8 blocks: each is converted to one colour plane, transformed,
 * quantised and passed as codes to BitWriter. All Huffman codes of a table have one length, so a
 * symbol's code is just its position in the symbol list. The tables written to the stream and the
 * codes used for the data must therefore come from the same lists in the same order.
 */
#include "Jpeg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace sheetgen {
namespace {

// One step for every coefficient: fine enough that labels stay sharp.
constexpr int kQuantStep = 2;
// Baseline limits: a DC difference up to category 11, an AC value up to 10.
constexpr int kMaxAc = 1023;
constexpr int kDcSymbols = 12;
// Twelve categories take the codes 0000 to 1011, so 1111 stays unused.
constexpr int kDcCodeLength = 4;
constexpr int kAcCodeLength = 8;

// Block positions in zigzag order: the diagonals from the top left, the
// even ones climbing, the odd ones falling.
std::array<int, 64> zigzagOrder() {
    // s is row plus column, so each pass is one diagonal. The order begins 0, 1, 8, 16, 9, 2: s =
    // 1 goes down from row 0, s = 2 goes up from row 2.
    std::array<int, 64> order{};
    int k = 0;
    for (int s = 0; s < 15; ++s) {
        const int low = std::max(0, s - 7), high = std::min(s, 7);
        if (s % 2 == 0)
            for (int row = high; row >= low; --row) order[static_cast<std::size_t>(k++)] = row * 8 + (s - row);
        else
            for (int row = low; row <= high; ++row) order[static_cast<std::size_t>(k++)] = row * 8 + (s - row);
    }
    return order;
}

// The AC symbols in code order: end of block, sixteen zeros, then every run
// of zeros before a value of each size. Each gets the next 8-bit code.
std::vector<std::uint8_t> acSymbols() {
    // 2 + 16 * 10 = 162 symbols, which fit in 8-bit codes 0 to 161 and leave 255, all ones, free.
    std::vector<std::uint8_t> symbols{0x00, 0xF0};
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size) symbols.push_back(static_cast<std::uint8_t>(run << 4 | size));
    return symbols;
}

// Packs codes into bytes, highest bit first, and appends to a vector it does not own. Up to seven
// bits wait in acc_, so flush must run before anything else is appended to that vector.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void put(std::uint32_t bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            acc_ = static_cast<std::uint8_t>(acc_ << 1 | ((bits >> i) & 1u));
            if (++filled_ == 8) {
                out_.push_back(acc_);
                if (acc_ == 0xFF) out_.push_back(0x00);  // a data byte 0xFF is followed by a stuffed zero
                acc_ = 0;
                filled_ = 0;
            }
        }
    }
    // The last byte is padded with ones.
    void flush() {
        while (filled_ != 0) put(1, 1);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint8_t acc_ = 0;
    int filled_ = 0;
};

// The number of bits in the magnitude: 0 gives 0, 1 gives 1, and both 5 and -5 give 3.
int category(int value) {
    int n = 0;
    for (int v = std::abs(value); v != 0; v >>= 1) ++n;
    return n;
}

// A value's extra bits: itself when positive, its ones' complement when negative.
std::uint32_t valueBits(int value, int size) {
    // For -5 in 3 bits: -5 + 8 - 1 = 2, or 010, the complement of 101. A clear top bit thus tells
    // a decoder that the value is negative. Zero has size 0 and adds no bits.
    return static_cast<std::uint32_t>(value >= 0 ? value : value + (1 << size) - 1);
}

// Writes one header segment. The length is big-endian and counts its own two bytes but not the
// marker: the 65-byte quantisation payload gives 67.
void marker(std::vector<std::uint8_t>& out, std::uint8_t code, const std::vector<std::uint8_t>& payload) {
    out.push_back(0xFF);
    out.push_back(code);
    const std::size_t length = payload.size() + 2;
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.insert(out.end(), payload.begin(), payload.end());
}

// Encodes one picture. It keeps a reference, so the image must outlive it.
class Encoder {
public:
    // The cosine rows are scaled to unit length, which lets the same table serve both passes of
    // the transform. A flat block of value v then yields a first coefficient of 8v and zeros
    // elsewhere.
    explicit Encoder(const Image& image) : image_(image) {
        for (int u = 0; u < 8; ++u)
            for (int x = 0; x < 8; ++x)
                basis_[static_cast<std::size_t>(u * 8 + x)] =
                    (u == 0 ? std::numbers::sqrt2 / 4 : 0.5) * std::cos((2 * x + 1) * u * std::numbers::pi / 16);
        const auto symbols = acSymbols();
        // -1 marks symbols without a code, which putAc refuses.
        acCode_.fill(-1);
        for (std::size_t i = 0; i < symbols.size(); ++i) acCode_[symbols[i]] = static_cast<int>(i);
    }

    std::vector<std::uint8_t> run() {
        std::vector<std::uint8_t> out{0xFF, 0xD8};
        marker(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
        std::vector<std::uint8_t> quant{0x00};
        quant.insert(quant.end(), 64, static_cast<std::uint8_t>(kQuantStep));
        marker(out, 0xDB, quant);
        const auto w = static_cast<std::uint16_t>(image_.width), h = static_cast<std::uint16_t>(image_.height);
        // Height comes before width. Each of the three components has sampling 1 x 1 and uses
        // quantisation table 0.
        marker(out, 0xC0,
               {8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(w >> 8),
                static_cast<std::uint8_t>(w), 3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
        marker(out, 0xC4, huffmanTables());
        marker(out, 0xDA, {3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0});
        BitWriter bits(out);
        // Each plane predicts from its own last block, starting at 0; sharing one predictor would
        // corrupt the colours.
        std::array<int, 3> previousDc{};
        // With every component sampled 1 x 1, the scan interleaves one Y, one Cb and one Cr block
        // per position.
        for (int by = 0; by < image_.height; by += 8)
            for (int bx = 0; bx < image_.width; bx += 8)
                for (int plane = 0; plane < 3; ++plane) encodeBlock(bits, bx, by, plane, previousDc[static_cast<std::size_t>(plane)]);
        bits.flush();
        out.push_back(0xFF);
        out.push_back(0xD9);
        return out;
    }

private:
    // Level-shifted Y, Cb or Cr of a pixel; blocks past the edge repeat it.
    double sample(int x, int y, int plane) const {
        x = std::min(x, image_.width - 1);
        y = std::min(y, image_.height - 1);
        const auto* p = &image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4];
        const double r = p[0], g = p[1], b = p[2];
        if (plane == 0) return 0.299 * r + 0.587 * g + 0.114 * b - 128;
        if (plane == 1) return -0.168736 * r - 0.331264 * g + 0.5 * b;
        return 0.5 * r - 0.418688 * g - 0.081312 * b;
    }

    void encodeBlock(BitWriter& bits, int bx, int by, int plane, int& previousDc) const {
        std::array<double, 64> f{}, rows{};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) f[static_cast<std::size_t>(y * 8 + x)] = sample(bx + x, by + y, plane);
        // The two-dimensional transform is done as two one-dimensional ones, along the rows and
        // then down the columns, with 8 multiplications per output in each pass instead of 64 in
        // one.
        for (int y = 0; y < 8; ++y)
            for (int u = 0; u < 8; ++u) {
                double s = 0;
                for (int x = 0; x < 8; ++x)
                    s += f[static_cast<std::size_t>(y * 8 + x)] * basis_[static_cast<std::size_t>(u * 8 + x)];
                rows[static_cast<std::size_t>(y * 8 + u)] = s;
            }
        std::array<int, 64> q{};
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                double s = 0;
                for (int y = 0; y < 8; ++y)
                    s += rows[static_cast<std::size_t>(y * 8 + u)] * basis_[static_cast<std::size_t>(v * 8 + y)];
                q[static_cast<std::size_t>(v * 8 + u)] = static_cast<int>(std::lround(s / kQuantStep));
            }

        const int dc = q[0];
        // The quantised value is what gets predicted, since that is all a decoder knows; using the
        // unrounded one would let errors build up from block to block.
        const int diff = dc - previousDc;
        previousDc = dc;
        const int dcSize = category(diff);
        // The category is its own code, because the DC table lists symbols 0 to 11 in order.
        bits.put(static_cast<std::uint32_t>(dcSize), kDcCodeLength);
        bits.put(valueBits(diff, dcSize), dcSize);

        // Counts zeros since the last nonzero value. After 18 zeros, a 5 is written as 0xF0 for
        // sixteen of them, then symbol 0x23 (run 2, size 3), then the bits 101.
        int zeros = 0;
        for (std::size_t k = 1; k < 64; ++k) {
            // The clamp keeps the size at 10 or less, the largest for which acSymbols has an
            // entry.
            const int value = std::clamp(q[static_cast<std::size_t>(zigzag_[k])], -kMaxAc, kMaxAc);
            if (value == 0) {
                ++zeros;
                continue;
            }
            // Long runs are written only once a nonzero value follows, so trailing zeros cost a
            // single end of block.
            for (; zeros >= 16; zeros -= 16) putAc(bits, 0xF0);
            const int size = category(value);
            putAc(bits, zeros << 4 | size);
            bits.put(valueBits(value, size), size);
            zeros = 0;
        }
        // When the last coefficient is nonzero the block is already full, and an end-of-block code
        // would be read as part of the next block.
        if (zeros > 0) putAc(bits, 0x00);
    }

    void putAc(BitWriter& bits, int symbol) const {
        const int code = acCode_[static_cast<std::size_t>(symbol)];
        if (code < 0) throw std::logic_error("jpeg: no code for an AC symbol");
        bits.put(static_cast<std::uint32_t>(code), kAcCodeLength);
    }

    // One DC and one AC table, every code of one length; no code is all ones.
    static std::vector<std::uint8_t> huffmanTables() {
        // Each table is a class and number byte (0x00 for DC, 0x10 for AC), sixteen counts of
        // codes by length, then the symbols in code order. Both go into one segment.
        std::vector<std::uint8_t> t{0x00};
        for (int length = 1; length <= 16; ++length) t.push_back(length == kDcCodeLength ? kDcSymbols : 0);
        for (int s = 0; s < kDcSymbols; ++s) t.push_back(static_cast<std::uint8_t>(s));
        const auto symbols = acSymbols();
        t.push_back(0x10);
        for (int length = 1; length <= 16; ++length)
            t.push_back(length == kAcCodeLength ? static_cast<std::uint8_t>(symbols.size()) : 0);
        t.insert(t.end(), symbols.begin(), symbols.end());
        return t;
    }

    const Image& image_;
    std::array<double, 64> basis_{};
    std::array<int, 256> acCode_{};
    std::array<int, 64> zigzag_ = zigzagOrder();
};

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Image& image) {
    // The frame header stores each side in 16 bits, so a larger one would be cut short by the
    // casts in run.
    if (image.width < 1 || image.height < 1 || image.width > 65535 || image.height > 65535)
        throw std::invalid_argument("jpeg: a picture is 1 to 65535 pixels a side");
    return Encoder(image).run();
}

}  // namespace sheetgen
