#pragma once
// The loaded effect sounds, by path, shared between the holders that asked
// for them (a screen family, a boss set). A sound two holders share is
// loaded once and released only when the last of them lets it go, so
// releasing one holder never takes a sound from under another.
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/Scope.h"

namespace zandrel {

class SoundTable {
public:
    // extension is appended to every path at load.
    SoundTable(engine::Scope& scope, const std::string& extension);

    void setExtension(const std::string& extension) { extension_ = extension; }

    // Loads what is not loaded yet; a holder that already holds a path keeps one claim on it.
    void acquire(const std::string& holder, std::span<const std::string_view> paths);
    // Drops every claim of the holder and disposes of the sounds nobody claims any more.
    void release(const std::string& holder);

    // The loaded sound of a path (without extension), or a null id.
    engine::SoundId find(std::string_view path) const;

private:
    struct Entry {
        engine::SoundId sound;
        std::set<std::string> holders;
    };

    engine::Scope& scope_;
    std::string extension_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zandrel
