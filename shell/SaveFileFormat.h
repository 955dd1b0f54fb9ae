#pragma once
// The text form of the save file's fields: a hand-written scanner for lines
// of numbers joined by ", ", and the number writer. Reading is forgiving:
// the pattern is searched anywhere in the line and the last complete match
// wins; a line that is too long never matches; digit runs saturate.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::save_format {

inline constexpr std::size_t kMaxLineLength = 4096;
// The largest whole number read or written (10^14 - 1).
inline constexpr std::int64_t kWholeLimit = 99'999'999'999'999;
inline constexpr std::string_view kSeparator = ", ";

// `count` whole numbers (decimal digit runs) joined by ", ". A sign or a
// point is not part of a number, so "-5" reads as 5.
std::optional<std::vector<std::int64_t>> matchWholeNumbers(std::string_view line, std::size_t count);

// `count` numbers that may hold a fraction ("37.5", "200").
std::optional<std::vector<double>> matchDecimalNumbers(std::string_view line, std::size_t count);

// A text followed by ", " and `count` whole numbers; the text is the longest
// one that is so followed, so it may itself hold ", " and digits.
struct TitledNumbers {
    std::string title;
    std::vector<std::int64_t> numbers;
};
std::optional<TitledNumbers> matchTitledNumbers(std::string_view line, std::size_t count);

// Plain digits, held within 0..kWholeLimit.
std::string wholeText(std::int64_t value);
// Fixed notation with at most 14 significant digits and no trailing zeros;
// never an exponent. Whole values are plain digits; a non-finite value is "0".
std::string decimalText(double value);
// The value that decimalText(value) reads back as.
double asWritten(double value);

std::string joinFields(std::span<const std::string> fields);

}  // namespace zandrel::save_format
