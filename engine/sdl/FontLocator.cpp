/*
 * Matches font names to files through a simplified key. The constructor scans the fonts folder
 * once and settles the regular and bold fallbacks; locate then searches these results without
 * touching the disk. File stems and requested names pass through the same normalized, so both
 * sides of the comparison are reduced alike.
 */
#include "engine/sdl/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/Display.h"

namespace engine::sdl {

namespace {

bool isFontFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf";
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string FontLocator::normalized(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '-') continue;
        // tolower is undefined for negative values, which bytes beyond ASCII can have as plain
        // char, hence the cast.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

FontLocator::FontLocator(const std::filesystem::path& fontsDir, std::filesystem::path fallback) {
    std::error_code ec;
    // With an error code a missing folder leaves the list empty instead of throwing.
    for (std::filesystem::directory_iterator it(fontsDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (isFontFile(p) && isFile(p)) fonts_.push_back({normalized(p.stem().string()), p});
    }
    // Directory order is arbitrary; sorting makes a clash between two files
    // of the same key pick the same one every run.
    std::sort(fonts_.begin(), fonts_.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });

    if (isFile(fallback)) {
        regular_ = {fallback, false};
        std::filesystem::path bold = fallback;
        // For a fallback DejaVuSans.ttf this looks for DejaVuSans-Bold.ttf in the same folder.
        bold.replace_filename(fallback.stem().string() + "-Bold" + fallback.extension().string());
        bold_ = isFile(bold) ? FontFile{bold, false} : FontFile{fallback, true};
    }
}

FontFile FontLocator::locate(const std::string& name) const {
    // Tested ahead of the folder's fonts, so no file there can take the place of the system's bold
    // font.
    if (name == kSystemBold) return bold_;
    const std::string key = normalized(name);
    for (const Entry& e : fonts_)
        if (!key.empty() && e.key == key) return {e.path, false};
    return regular_;
}

}  // namespace engine::sdl
