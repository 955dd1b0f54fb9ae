/*
 * Keeps one table entry for each path, without extension, holding the loaded sound and the names
 * of its claimants; acquiring adds names, releasing removes them, and playback only looks up.
 */
#include "shell/SoundTable.h"

namespace zandrel {

SoundTable::SoundTable(engine::Scope& scope, const std::string& extension) : scope_(scope), extension_(extension) {}

void SoundTable::acquire(const std::string& holder, std::span<const std::string_view> paths) {
    for (std::string_view path : paths) {
        auto it = entries_.find(path);
        // Keys lack the extension, so changing it affects later loads only.
        if (it == entries_.end())
            it = entries_.emplace(std::string(path), Entry{scope_.loadSound(std::string(path) + extension_), {}}).first;
        it->second.holders.insert(holder);
    }
}

void SoundTable::release(const std::string& holder) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it->second.holders.erase(holder);
        if (it->second.holders.empty()) {
            scope_.dispose(it->second.sound);
            // Erasing returns the next entry, so the loop steps forward itself only when an entry
            // stays.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

engine::SoundId SoundTable::find(std::string_view path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? engine::SoundId{} : it->second.sound;
}

}  // namespace zandrel
