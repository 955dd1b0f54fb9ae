/*
 * Decodes a zlib stream bit by bit into a growing buffer. The run loop reads each block's head and
 * hands over to the stored or the fixed-code decoder, which share one read position and append to
 * the same output. That output is also the window that matches copy from.
 */
#pragma once
// A small zlib reader for stored and fixed-Huffman blocks: enough to read back what
// the PNG writer makes, written apart from it so the two can check each other.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace sheetgen::test {

// One object serves one run: the bit position and the output are not reset.
class Inflater {
public:
    explicit Inflater(const std::vector<std::uint8_t>& in) : in_(in) {}

    std::vector<std::uint8_t> run() {
        // Six bytes are the two of the header and the four of the checksum. The header read as one
        // number must divide by 31: 0x7801 is 30721, or 31 * 991.
        if (in_.size() < 6 || in_[0] != 0x78 || ((in_[0] << 8) | in_[1]) % 31 != 0) throw std::runtime_error("header");
        pos_ = 2;
        for (bool last = false; !last;) {
            last = bits(1);
            const unsigned type = bits(2);
            if (type == 0) stored();
            else if (type == 1) fixed();
            else throw std::runtime_error("block type");
        }
        // The checksum after the last block is not read; the caller compares it.
        return out_;
    }

private:
    unsigned bit() {
        if (pos_ >= in_.size()) throw std::runtime_error("ran out of input");
        const unsigned b = (in_[pos_] >> bitPos_) & 1u;
        if (++bitPos_ == 8) bitPos_ = 0, ++pos_;
        return b;
    }
    // The first bit read is the lowest here but the highest in code(), as deflate packs numbers
    // and Huffman codes in opposite orders: 1, 1, 0 gives 3 here and 6 there.
    unsigned bits(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v |= bit() << i;
        return v;
    }
    unsigned code(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | bit();
        return v;
    }
    // Stored data starts on a byte boundary, so the rest of a begun byte is dropped. The length is
    // two bytes, low first; its complement is skipped unchecked.
    void stored() {
        if (bitPos_) bitPos_ = 0, ++pos_;
        const unsigned len = in_.at(pos_) | (in_.at(pos_ + 1) << 8);
        pos_ += 4;
        for (unsigned i = 0; i < len; ++i) out_.push_back(in_.at(pos_++));
    }
    // Codes have 7, 8 or 9 bits, and the shorter ranges are tested first. The bits 00110000 start
    // with 0x18, above 0x17, so an eighth is read and 0x30 gives literal 0. The 9-bit codes start
    // at 0x190, for literal 144.
    int symbol() {
        unsigned c = code(7);
        if (c <= 0x17) return static_cast<int>(256 + c);
        c = (c << 1) | bit();
        if (c >= 0x30 && c <= 0xBF) return static_cast<int>(c - 0x30);
        if (c >= 0xC0 && c <= 0xC7) return static_cast<int>(280 + c - 0xC0);
        c = (c << 1) | bit();
        return static_cast<int>(144 + c - 0x190);
    }
    void fixed() {
        static constexpr int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (;;) {
            const int s = symbol();
            if (s < 256) {
                out_.push_back(static_cast<std::uint8_t>(s));
                continue;
            }
            if (s == 256) return;
            const int length = lengthBase[s - 257] + static_cast<int>(bits(lengthExtra[s - 257]));
            const unsigned d = code(5);
            if (d > 29) throw std::runtime_error("distance code");
            const int extra = d < 4 ? 0 : static_cast<int>(d / 2 - 1);
            // From code 4 on, each pair of codes shares a number of extra bits. Code 11 has 4, and
            // its base is 32 + 1 + 16 = 49, so it covers distances 49 to 64.
            const int base = d < 4 ? static_cast<int>(d) + 1 : (1 << (extra + 1)) + 1 + (static_cast<int>(d & 1) << extra);
            const std::size_t distance = static_cast<std::size_t>(base) + bits(extra);
            if (distance > out_.size()) throw std::runtime_error("distance too far");
            // Byte by byte, because a match may overlap its own output: distance 1 and length 5
            // repeat the last byte five times.
            for (int i = 0; i < length; ++i) out_.push_back(out_[out_.size() - distance]);
        }
    }

    // A reference, so the input must outlive the reader.
    const std::vector<std::uint8_t>& in_;
    std::size_t pos_ = 0;
    int bitPos_ = 0;
    std::vector<std::uint8_t> out_;
};

}  // namespace sheetgen::test
