/*
 * Turns the argument list into either a filled CommandLine or one line of error text, and leaves
 * printing and exit codes to main(). Arguments are read left to right and the first bad one ends
 * the parse. A flag given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace zandrel::app {

namespace {

// Takes the whole string or nothing: from_chars must stop exactly at the end, so "12x", "-1" and
// "" are all refused. "500" gives 500, while 0 and anything above 10000000 give nullopt.
std::optional<std::uint64_t> count(const std::string& s) {
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v == 0 || v > 10'000'000) return std::nullopt;
    return v;
}

ParsedCommandLine fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string usage() {
    return "usage: zandrel [--frames N] [--screenshot FILE.png] [--scene test] [--window WxH] [--software]";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--software") {
            c.software = true;
        } else if (a == "--frames" || a == "--screenshot" || a == "--scene" || a == "--window") {
            if (!hasValue) return fail(a + " needs a value");
            // Steps over the value so the loop does not read it as the next flag; a still refers
            // to the flag itself.
            const std::string& v = args[++i];
            if (a == "--frames") {
                const auto n = count(v);
                if (!n) return fail("--frames takes a whole number from 1");
                c.frames = *n;
            } else if (a == "--screenshot") {
                if (v.empty()) return fail("--screenshot needs a file name");
                c.screenshot = v;
            } else if (a == "--scene") {
                if (v != "test" && v != "game") return fail("--scene is \"test\" or \"game\"");
                c.testScene = v == "test";
            } else {
                const auto size = engine::sdl::parseWindowSize(v);
                if (!size) return fail("--window takes a size such as 540x960");
                c.window = *size;
            }
        } else {
            return fail("unknown argument " + a);
        }
    }
    // Checked after the loop, so the two flags may come in either order.
    if (!c.screenshot.empty() && c.frames == 0) return fail("--screenshot needs --frames");
    return {c, {}};
}

}  // namespace zandrel::app
