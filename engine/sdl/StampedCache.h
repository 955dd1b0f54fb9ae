#pragma once
// Textures made on demand (texts, placeholders) and dropped once they have
// not been drawn for a while, so a counter that changes every frame does not
// pile up textures.
#include <cstdint>
#include <map>
#include <utility>

#include "engine/sdl/TextureEntry.h"

namespace engine::sdl {

template <class Key>
class StampedCache {
public:
    // The entry for a key, made by `make()` (returning a TextureEntry) when missing.
    template <class Make>
    const TextureEntry& get(const Key& key, Make&& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, Slot{make(), pass_}).first;
        it->second.lastUsed = pass_;
        return it->second.entry;
    }

    // Ends a drawing pass: entries unused for `maxAge` passes are freed.
    void endPass(std::uint64_t maxAge) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (pass_ - it->second.lastUsed > maxAge)
                it = entries_.erase(it);
            else
                ++it;
        }
        ++pass_;
    }

    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Slot {
        TextureEntry entry;
        std::uint64_t lastUsed = 0;
    };
    std::map<Key, Slot> entries_;
    std::uint64_t pass_ = 0;
};

}  // namespace engine::sdl
