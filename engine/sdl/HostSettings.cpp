/*
 * Declares the desktop host's settings with their defaults and reads them back as one HostOptions
 * value. declareHostSettings comes first, since readHostOptions looks up the keys it declares. A
 * window size or renderer that makes no sense costs a log line and leaves the default in place, so
 * the host can still start. Relative paths are taken from the executable's folder, whatever the
 * current directory is.
 */
#include "engine/sdl/HostSettings.h"

#include <charconv>

#include "engine/System.h"

namespace engine::sdl {

namespace {

constexpr const char* kWindowKey = "host.window";
constexpr const char* kDocumentsKey = "host.documents_dir";
constexpr const char* kAssetsKey = "host.assets";
constexpr const char* kFontFallbackKey = "host.font_fallback";
constexpr const char* kRendererKey = "host.renderer";

// Returns a view into the caller's text, which must outlive the result.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int> side(std::string_view s) {
    s = trimmed(s);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text, so "540px" is refused, as are an empty text and a
    // value too large for int.
    if (ec != std::errc{} || end != s.data() + s.size() || v < 1 || v > 16384) return std::nullopt;
    return v;
}

std::filesystem::path besideExecutable(const std::string& value, const std::filesystem::path& executableDir) {
    const std::filesystem::path p(value);
    return p.is_absolute() ? p : executableDir / p;
}

}  // namespace

void declareHostSettings(Settings& settings) {
    // The platform key belongs to System and may have been declared earlier; the default here
    // applies only when it was not.
    if (!settings.isDeclared(System::kPlatformKey)) settings.declare(System::kPlatformKey, "Android");
    settings.declare(kWindowKey, "540x960");
    settings.declare(kDocumentsKey, "");
    settings.declare(kAssetsKey, "data/assets");
    settings.declare(kFontFallbackKey, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    settings.declare(kRendererKey, "auto");
}

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not
    // a number.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = side(text.substr(0, x));
    const auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

HostOptions readHostOptions(const Settings& settings, const std::filesystem::path& executableDir, Log& log) {
    HostOptions o;
    if (const auto size = parseWindowSize(settings.get(kWindowKey)))
        o.window = *size;
    else
        log.line("host: window size not understood, using 540x960");
    const std::string documents = settings.get(kDocumentsKey);
    // An empty value is not resolved, as joining it to the executable's folder would yield that
    // folder itself. For the same reason an empty assets value goes back to the default, and an
    // empty font path stays empty.
    if (!documents.empty()) o.documents = besideExecutable(documents, executableDir);
    const std::string assets = settings.get(kAssetsKey);
    o.assets = besideExecutable(assets.empty() ? "data/assets" : assets, executableDir);
    const std::string font = settings.get(kFontFallbackKey);
    if (!font.empty()) o.fontFallback = besideExecutable(font, executableDir);
    // Copied into a string at once, because trimmed returns just a view of the text it was given.
    const std::string renderer(trimmed(settings.get(kRendererKey)));
    if (renderer == "software")
        o.softwareRenderer = true;
    else if (renderer != "auto" && !renderer.empty())
        log.line("host: renderer \"" + renderer + "\" not understood, using auto");
    return o;
}

}  // namespace engine::sdl
