/*
 * Decodes the text one code point at a time, blanks or drops what an alert should not show and
 * encodes the rest again. The loop in plainAlertText shares its index with nextCodePoint, which
 * moves it on even over a bad byte, so the loop always ends. No state is kept between calls.
 */
#include "shell/PlainAlertText.h"

#include <optional>

namespace zandrel {

namespace {

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, comes out as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of well-formed UTF-8 at text[i], advancing i; nothing
// (i past the bad byte) for a byte that starts no well-formed sequence.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    // Needs i inside the text. The step past the lead comes first, so a failure below costs one
    // byte.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    std::size_t more = 0;
    char32_t cp = 0, least = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) more = 1, cp = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) more = 2, cp = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) more = 3, cp = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    if (i + more > text.size()) return std::nullopt;
    for (std::size_t k = 0; k < more; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        // i still stands just after the lead, so in E2 41 only E2 is lost and the A is read next.
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80, and surrogates.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += more;
    return cp;
}

}  // namespace

std::string plainAlertText(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size() && shown < most;) {
        const auto cp = nextCodePoint(text, i);
        if (!cp) continue;
        if (*cp == '\t' || *cp == '\n' || *cp == '\r') {
            out += ' ';
        } else if (*cp < 0x20 || (*cp >= 0x7F && *cp <= 0x9F) || *cp == 0x2028 || *cp == 0x2029) {
            // Skips the count below, so dropped characters use up none of `most`.
            continue;
        } else {
            appendUtf8(out, *cp);
        }
        ++shown;
    }
    return out;
}

}  // namespace zandrel
