#pragma once
// Finds the font file for a font name: the file in the assets' fonts folder
// whose stem matches the name ignoring case, blanks and hyphens
// ("goodDog" finds GoodDog.ttf, "Osaka-Sans Serif" finds OsakaSansSerif.otf);
// any other name gets the fallback font, and the system's bold font its
// bold sibling.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

struct FontFile {
    std::filesystem::path path;  // empty when there is no font at all
    bool syntheticBold = false;  // bold wanted but no bold file: let the renderer embolden
    bool operator==(const FontFile&) const = default;
};

class FontLocator {
public:
    FontLocator(const std::filesystem::path& fontsDir, std::filesystem::path fallback);

    FontFile locate(const std::string& name) const;

    // Lower case, with blanks and hyphens left out.
    static std::string normalized(std::string_view name);

private:
    struct Entry {
        std::string key;
        std::filesystem::path path;
    };
    std::vector<Entry> fonts_;
    FontFile regular_;
    FontFile bold_;
};

}  // namespace engine::sdl
