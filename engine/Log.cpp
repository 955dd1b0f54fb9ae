/*
 * Keeps lines in memory until they are cleared, optionally echoing them to stderr; searches are
 * case-sensitive and within single lines.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void Log::line(const std::string& text) {
    lines_.push_back(text);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
