#pragma once
// Sprite sheets, sprite sets with named sequences, and animated sprites.
//
// A sheet is an image plus its frame table; a set spans frames 1..N of a
// sheet and names sequences over them; a sprite shows one frame of its set at
// a time, in a box of that frame's own size. Sequence timing is kept exactly:
// frame k (0-based) of a pass begins at start + k * speed * 3 / animFrames
// ticks, compared as a fraction, never rounded.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/SpriteSheetData.h"

namespace engine {

class Log;

// One named sequence of a sprite set. `loop`: 1 once, n > 1 n passes, 0 for
// ever, -1 forward then back to the first frame (the turning frame once).
struct SequenceSpec {
    std::string name;
    int startFrame = 1;  // within the set, from 1
    int animFrames = 1;
    double speed = 1000;  // ms for one pass
    int loop = 1;
};

// Every set also has this sequence, over all its frames.
inline const std::string kDefaultSequence = "default";

struct SheetId {
    int value = 0;  // 0: no sheet
    bool isNull() const { return value == 0; }
    bool operator==(const SheetId&) const = default;
};

// Frames 1..frameCount of a sheet with their sequences ("default" included).
struct SpriteSet {
    SheetId sheet;
    int frameCount = 0;
    std::vector<SequenceSpec> sequences;
    const SequenceSpec* find(const std::string& name) const;
};

struct SpriteEvent {
    std::string phase;  // "next" (a frame shown) or "end" (a finite sequence is over)
    int frame = 0;      // within the current sequence, from 1
    std::string sequence;
    Handle<Sprite> target;
};
using SpriteHandler = std::function<void(const SpriteEvent&)>;

// A loaded sheet, as a renderer needs it.
struct Sheet {
    std::string imagePath;  // relative to the assets root
    SpriteSheetData data;
    std::string owner;
};

class Sprites {
public:
    Sprites(Display& display, Log& log, std::function<Ticks()> clock);
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    // Sheets. Loading logs frames whose colour and texture sizes differ.
    SheetId newSheet(const std::string& imagePath, SpriteSheetData data, const std::string& owner);
    // Removes the sheet's sprites (with their listeners and pending events);
    // safe inside one of their own handlers; a second call does nothing.
    void dispose(SheetId sheet);
    bool alive(SheetId sheet) const;

    // A set over frames 1..frameCount (clamped to the sheet's frames). A
    // sequence reaching past the set is logged and left out.
    SpriteSet newSet(SheetId sheet, int frameCount, const std::vector<SequenceSpec>& sequences) const;

    // A sprite of a live sheet, prepared on "default": frame 1, not playing.
    Handle<Sprite> newSprite(Handle<Group> parent, const SpriteSet& set, const std::string& owner);

    // Stops on the sequence's first frame and drops the old one's pending
    // events. An unknown name is logged and changes nothing.
    void prepare(Handle<Sprite> sprite, const std::string& name);
    // Starts the prepared sequence, resumes a paused one where it stood, or
    // starts a finished one again; a playing sprite is left alone.
    void play(Handle<Sprite> sprite);
    void pause(Handle<Sprite> sprite);
    // Counted within the current sequence, from 1. setFrame sends no event.
    int frame(Handle<Sprite> sprite) const;
    void setFrame(Handle<Sprite> sprite, int frame);
    std::string sequence(Handle<Sprite> sprite) const;
    bool isPlaying(Handle<Sprite> sprite) const;

    // Keyed by (sprite, owner, key); attaching an existing key or removing a
    // missing one does nothing.
    void addListener(Handle<Sprite> sprite, const std::string& owner, const std::string& key, SpriteHandler fn);
    void removeListener(Handle<Sprite> sprite, const std::string& owner, const std::string& key);

    // Phase 4: sprites in creation order, each with its frame events, then its end.
    void update();

    // For renderers.
    const Sheet* sheet(int sheetId) const;
    const std::string& imagePath(int sheetId) const;  // empty when the sheet is gone
    const SpriteFrame* shownFrame(const Sprite& sprite) const;

    // Teardown and counts.
    void disposeOwner(const std::string& owner);
    void removeOwnerListeners(const std::string& owner);
    int countSheets(const std::string& owner) const;
    int countSprites(const std::string& owner) const;
    int countListeners(const std::string& owner) const;

private:
    struct Listener {
        std::string owner, key;
        SpriteHandler fn;
        bool alive = true;
    };
    struct State {
        ObjId obj;
        SheetId sheet;
        std::string owner;
        SpriteSet set;
        SequenceSpec seq;       // the current sequence
        std::int64_t passTicks = 1;  // speed in ticks
        std::int64_t steps = 1;      // steps of the whole run; 0 for ever
        std::int64_t step = 0;       // the step shown
        bool playing = false;
        bool finished = false;
        // Scaled times (ticks x animFrames), so step s begins exactly at
        // origin + s * passTicks.
        std::int64_t origin = 0;
        std::int64_t pausedAt = 0;  // scaled offset from origin while not playing
        std::uint64_t generation = 0;  // bumped when pending events must be dropped
        std::vector<Listener> listeners;
    };
    struct SheetEntry {
        Sheet sheet;
        std::vector<int> sprites;
    };

    State* stateOf(Handle<Sprite> sprite);
    const State* stateOf(Handle<Sprite> sprite) const;
    void start(State& s, const SequenceSpec& seq);
    void show(State& s);
    int frameAt(const State& s, std::int64_t step) const;
    std::int64_t stepForFrame(const State& s, int frame) const;
    std::int64_t scaledNow(const State& s) const;
    void runSprite(int spriteId);
    // False once the sprite is gone or its pending events were dropped.
    bool emit(int spriteId, std::uint64_t generation, const std::string& phase);
    void compact(State& s);
    void forget(ObjId obj);

    Display& display_;
    Log& log_;
    std::function<Ticks()> clock_;
    std::map<int, SheetEntry> sheets_;
    std::map<int, State> states_;  // by sprite id, which is creation order
    int nextSheet_ = 1;
    int nextSprite_ = 1;
    int dispatching_ = 0;
    const std::string noPath_;
};

}  // namespace engine
