/*
 * Turns lines of joined numbers into values, and values back into the text such lines hold. The
 * two plain number matchers go through lastMatch, which walks the line and has matchAt try a full
 * row at each digit it meets; matchAt calls the reader it was given once per number. The titled
 * matcher uses matchAt as well, but takes its starting points from the separators, right to left.
 * A reader must be given a position that holds a digit and returns the position just after the
 * number, which carries the scan forward.
 */
#include "shell/SaveFileFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zandrel::save_format {

namespace {

// Plain comparison gives the same answer in every locale and accepts bytes above 127, which
// std::isdigit does not when char is signed.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitRunEnd(std::string_view line, std::size_t pos) {
    while (pos < line.size() && isDigit(line[pos])) ++pos;
    return pos;
}

// Reads one whole number at pos (which holds a digit); returns its end.
std::size_t readWhole(std::string_view line, std::size_t pos, std::int64_t& value) {
    value = 0;
    const std::size_t end = digitRunEnd(line, pos);
    for (std::size_t i = pos; i < end; ++i) {
        const int digit = line[i] - '0';
        // The test comes before the multiplication, so the value can neither pass kWholeLimit nor
        // overflow: thirteen nines and then a 9 give exactly fourteen nines, and any further digit
        // leaves the value there.
        value = value > (kWholeLimit - digit) / 10 ? kWholeLimit : value * 10 + digit;
    }
    return end;
}

// Digits, optionally a point and more digits ("37.5", "37." or "37").
std::size_t readDecimal(std::string_view line, std::size_t pos, double& value) {
    const std::size_t intEnd = digitRunEnd(line, pos);
    std::size_t end = intEnd;
    if (end < line.size() && line[end] == '.') end = digitRunEnd(line, end + 1);
    if (intEnd - pos > 14) {
        value = static_cast<double>(kWholeLimit);
    } else {
        value = 0;
        // The range stops at end, so no exponent is taken in: "2e3" reads as 2, with the scan left
        // at the "e".
        std::from_chars(line.data() + pos, line.data() + end, value);
    }
    return end;
}

// `count` numbers joined by ", " starting exactly at pos; the end of the
// match, or nothing.
template <typename Number, typename ReadOne>
std::optional<std::size_t> matchAt(std::string_view line, std::size_t pos, std::size_t count, ReadOne readOne,
                                   std::vector<Number>& out) {
    // After a failed match out may hold the numbers read before the failure, so it counts only
    // when a position is returned.
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            if (line.substr(pos, kSeparator.size()) != kSeparator) return std::nullopt;
            pos += kSeparator.size();
        }
        if (pos >= line.size() || !isDigit(line[pos])) return std::nullopt;
        Number value{};
        pos = readOne(line, pos, value);
        out.push_back(value);
    }
    return pos;
}

// Searches from the start, and again from the end of each match; the last
// complete match wins. A failed try inside a digit run fails for every
// start in that run (what follows is the same), so the search skips the run.
template <typename Number, typename ReadOne>
std::optional<std::vector<Number>> lastMatch(std::string_view line, std::size_t count, ReadOne readOne) {
    // A count of 0 would match without consuming anything, and the loop below would then stay at
    // the same digit forever.
    if (line.size() > kMaxLineLength || count == 0) return std::nullopt;
    std::optional<std::vector<Number>> found;
    std::vector<Number> values;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (!isDigit(line[pos])) {
            ++pos;
            continue;
        }
        if (const auto end = matchAt<Number>(line, pos, count, readOne, values)) {
            // Copied only on success, since the next try clears values. With count 2, "1, 2, 3, 4,
            // 5" finds 1 and 2, goes on to 3 and 4, fails at 5 and returns 3 and 4.
            found = values;
            pos = *end;
        } else {
            pos = digitRunEnd(line, pos);
        }
    }
    return found;
}

}  // namespace

std::optional<std::vector<std::int64_t>> matchWholeNumbers(std::string_view line, std::size_t count) {
    return lastMatch<std::int64_t>(line, count, readWhole);
}

std::optional<std::vector<double>> matchDecimalNumbers(std::string_view line, std::size_t count) {
    return lastMatch<double>(line, count, readDecimal);
}

std::optional<TitledNumbers> matchTitledNumbers(std::string_view line, std::size_t count) {
    if (line.size() > kMaxLineLength || count == 0) return std::nullopt;
    std::vector<std::int64_t> values;
    // The title holds at least one character; try the longest first.
    for (std::size_t sep = line.rfind(kSeparator); sep != std::string_view::npos && sep >= 1;
         sep = line.rfind(kSeparator, sep - 1)) {
        // With count 2, "A, 3, 4, 5" fails after the last separator, where only one number is
        // left, and matches after the one before it, giving the title "A, 3" and the numbers 4 and
        // 5. Requiring sep >= 1 also keeps sep - 1 from wrapping round.
        if (matchAt<std::int64_t>(line, sep + kSeparator.size(), count, readWhole, values))
            return TitledNumbers{std::string(line.substr(0, sep)), values};
    }
    return std::nullopt;
}

std::string wholeText(std::int64_t value) { return std::to_string(std::clamp<std::int64_t>(value, 0, kWholeLimit)); }

std::string decimalText(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    const bool negative = value < 0;
    // 14 significant digits, correctly rounded, as d.ddddddddddddde±x.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 13);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = sci.find('e');
    std::string digits = std::string(sci.substr(0, 1)) + std::string(sci.substr(2, e - 2));
    int exponent = 0;
    std::size_t at = e + 1;
    const bool negativeExponent = sci[at] == '-';
    // The integer form of std::from_chars rejects a leading plus, so the sign is stepped over here
    // and applied afterwards.
    if (sci[at] == '+' || sci[at] == '-') ++at;
    std::from_chars(sci.data() + at, sci.data() + sci.size(), exponent);
    if (negativeExponent) exponent = -exponent;

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The number of digits before the point. For 37.5 the digits are "375" and this is 2, giving
    // "37.5"; for 200 they are "2" and this is 3, so two zeros are added; for 0.05 it is -1, which
    // puts one zero between "0." and "5".
    const int intDigits = exponent + 1;
    std::string text;
    if (intDigits <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    else if (static_cast<std::size_t>(intDigits) >= digits.size())
        text = digits + std::string(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    else
        text = digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
               digits.substr(static_cast<std::size_t>(intDigits));
    return negative ? "-" + text : text;
}

// Goes through the text itself, so the rounding is the writer's own: 0.1 + 0.2 comes back as 0.3,
// and a non-finite value as 0.
double asWritten(double value) {
    const std::string text = decimalText(value);
    double read = 0;
    const bool negative = !text.empty() && text.front() == '-';
    std::from_chars(text.data() + (negative ? 1 : 0), text.data() + text.size(), read);
    return negative ? -read : read;
}

std::string joinFields(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += kSeparator;
        line += fields[i];
    }
    return line;
}

}  // namespace zandrel::save_format
