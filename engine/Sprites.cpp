/*
 * Plays sprite-sheet animations: a sheet gives frames, a set names sequences over them, and each
 * sprite has a State with its position. newSprite shows the default sequence without playing it;
 * prepare picks another, play starts it, and update moves playing sprites on and emits "next" and
 * "end". The position is worked out from the clock and an origin, not summed up per update, so
 * slow updates cause no drift. Handlers may restart or remove the sprite being updated; generation
 * changes on a restart or jump, and code that calls handlers checks it afterwards. State is
 * dropped through the display's removal observer.
 */
#include "engine/Sprites.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

// "default" runs over the whole set, for ever, a second per pass.
constexpr double kDefaultPassMs = 1000;

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

// The pointer leads into sequences, so it must not be kept across a change to that vector.
const SequenceSpec* SpriteSet::find(const std::string& name) const {
    for (const SequenceSpec& s : sequences)
        if (s.name == name) return &s;
    return nullptr;
}

Sprites::Sprites(Display& display, Log& log, std::function<Ticks()> clock)
    : display_(display), log_(log), clock_(std::move(clock)) {
    // forget finds the sprite through the display, so the observer has to be called while the
    // object can still be looked up.
    display_.addRemovalObserver([this](ObjId id) { forget(id); });
}

// ---- sheets and sets ------------------------------------------------------

SheetId Sprites::newSheet(const std::string& imagePath, SpriteSheetData data, const std::string& owner) {
    // A size mismatch is only logged, with the 1-based frame number; the sheet is still accepted.
    for (std::size_t i = 0; i < data.frames.size(); ++i) {
        const SpriteFrame& f = data.frames[i];
        if (f.spriteColorRect.width != f.textureRect.width || f.spriteColorRect.height != f.textureRect.height)
            log_.line("sprites: " + imagePath + " frame " + std::to_string(i + 1) + ": colour size " +
                      sizeText(f.spriteColorRect.width, f.spriteColorRect.height) + " differs from texture size " +
                      sizeText(f.textureRect.width, f.textureRect.height));
    }
    // Ids count upwards and are not reused here, so the id of a disposed sheet does not come to
    // mean a newer one.
    const int id = nextSheet_++;
    sheets_[id] = SheetEntry{Sheet{imagePath, std::move(data), owner}, {}};
    return SheetId{id};
}

bool Sprites::alive(SheetId sheet) const { return sheets_.count(sheet.value) != 0; }

void Sprites::dispose(SheetId sheet) {
    auto it = sheets_.find(sheet.value);
    if (it == sheets_.end()) return;
    // A copy is needed, because erasing the entry destroys the original list.
    const std::vector<int> mine = it->second.sprites;
    sheets_.erase(it);  // a second dispose, also from a removal below, finds nothing
    for (int spriteId : mine) {
        // Looked up anew each time, since removing one sprite may already have taken a later one
        // with it.
        auto st = states_.find(spriteId);
        if (st != states_.end()) display_.remove(st->second.obj);
    }
}

SpriteSet Sprites::newSet(SheetId sheet, int frameCount, const std::vector<SequenceSpec>& sequences) const {
    SpriteSet set;
    auto it = sheets_.find(sheet.value);
    if (it == sheets_.end()) {
        log_.line("sprites: a set asked of a sheet that is gone");
        return set;
    }
    const int available = static_cast<int>(it->second.sheet.data.frames.size());
    if (frameCount > available || frameCount < 1)
        log_.line("sprites: a set of " + std::to_string(frameCount) + " frames over " + it->second.sheet.imagePath +
                  " with " + std::to_string(available) + " frames");
    set.sheet = sheet;
    // Ten frames asked of a sheet of 8 give 8, and 0 give 1. An empty sheet gives 0; the lower
    // bound must drop to 0 there, as std::clamp needs low <= high.
    set.frameCount = std::clamp(frameCount, available > 0 ? 1 : 0, available);
    for (const SequenceSpec& s : sequences) {
        // The last frame is startFrame + animFrames - 1: in a set of 8, (5, 4) ends at 8 and fits,
        // while (6, 4) ends at 9 and is left out.
        if (s.startFrame < 1 || s.animFrames < 1 || s.startFrame + s.animFrames - 1 > set.frameCount) {
            log_.line("sprites: sequence \"" + s.name + "\" (" + std::to_string(s.startFrame) + ", " +
                      std::to_string(s.animFrames) + ") reaches past the set's " + std::to_string(set.frameCount) +
                      " frames; left out");
            continue;
        }
        if (set.find(s.name)) {
            log_.line("sprites: sequence \"" + s.name + "\" given twice; the first kept");
            continue;
        }
        set.sequences.push_back(s);
    }
    // A valid "default" from the caller takes precedence. A set with no frames gets none, which
    // makes newSprite refuse it.
    if (!set.find(kDefaultSequence) && set.frameCount > 0)
        set.sequences.push_back(SequenceSpec{kDefaultSequence, 1, set.frameCount, kDefaultPassMs, 0});
    return set;
}

// ---- sprites --------------------------------------------------------------

Handle<Sprite> Sprites::newSprite(Handle<Group> parent, const SpriteSet& set, const std::string& owner) {
    auto sheet = sheets_.find(set.sheet.value);
    const SequenceSpec* first = set.find(kDefaultSequence);
    if (sheet == sheets_.end() || !first) {
        log_.line("sprites: a sprite asked of a sheet that is gone (owner " + owner + ")");
        return {};
    }
    Handle<Sprite> h = display_.newSprite(parent, owner);
    Sprite* sp = h.get();
    // Without a display object, no sprite id is used and no state is made.
    if (!sp) return h;
    const int id = nextSprite_++;
    sp->sheetId = set.sheet.value;
    sp->spriteId = id;
    State& s = states_[id];
    s.obj = h.id();
    s.sheet = set.sheet;
    s.owner = owner;
    s.set = set;
    // This list lets dispose find the sheet's sprites; forget takes the id out again.
    sheet->second.sprites.push_back(id);
    start(s, *first);
    return h;
}

// Null for a handle whose object is gone or whose state was dropped; the playback calls then do
// nothing or return an empty answer.
Sprites::State* Sprites::stateOf(Handle<Sprite> sprite) {
    const Sprite* sp = sprite.get();
    if (!sp) return nullptr;
    auto it = states_.find(sp->spriteId);
    return it == states_.end() ? nullptr : &it->second;
}

const Sprites::State* Sprites::stateOf(Handle<Sprite> sprite) const {
    return const_cast<Sprites*>(this)->stateOf(sprite);
}

// A step lasts passTicks / animFrames ticks, often not a whole number. Multiplying the clock by
// animFrames makes a step exactly passTicks long. With 3 frames and a pass of 1000 ticks, 700
// ticks scale to 2100, which is step 2, the third frame. origin and pausedAt use the same scale,
// so they hold only for the current sequence.
std::int64_t Sprites::scaledNow(const State& s) const { return clock_() * s.seq.animFrames; }

void Sprites::start(State& s, const SequenceSpec& seq) {
    s.seq = seq;
    // At least 1, because runSprite divides by it.
    s.passTicks = std::max<std::int64_t>(1, msToTicks(seq.speed));
    const std::int64_t f = seq.animFrames;
    // Zero steps means endless. A negative loop runs forth and back once: 4 frames give 2 * 4 - 1
    // = 7 steps. A positive loop counts passes: 4 frames with loop 3 give 12.
    s.steps = seq.loop == 0 ? 0 : seq.loop < 0 ? 2 * f - 1 : f * seq.loop;
    s.step = 0;
    s.playing = false;
    s.finished = false;
    s.pausedAt = 0;
    // Tells an emit or runSprite in progress that its view of this sprite is out of date.
    ++s.generation;
    show(s);
}

// Gives the 1-based frame within the sequence. With 4 frames and a negative loop, steps 0 to 6
// show 1 2 3 4 3 2 1; otherwise step 5 shows frame 5 % 4 + 1 = 2.
int Sprites::frameAt(const State& s, std::int64_t step) const {
    const std::int64_t f = s.seq.animFrames;
    if (s.seq.loop < 0) return static_cast<int>(step < f ? step + 1 : 2 * f - 1 - step);
    return static_cast<int>(step % f + 1);
}

std::int64_t Sprites::stepForFrame(const State& s, int frame) const {
    const std::int64_t f = s.seq.animFrames;
    // Stays on the way back if already there: with 4 frames at step 5, frame 3 gives step 4. The
    // last frame occurs once, on the way out, so frame 4 gives step 3.
    if (s.seq.loop < 0) return s.step >= f && frame < f ? 2 * f - 1 - frame : frame - 1;
    return (s.step / f) * f + (frame - 1);  // within the current pass
}

void Sprites::show(State& s) {
    Sprite* sp = display_.findAs<Sprite>(s.obj);
    auto sheet = sheets_.find(s.sheet.value);
    if (!sp || sheet == sheets_.end()) return;
    // A set starts at the sheet's frame 1, so a set frame is a sheet frame.
    const int sheetFrame = s.seq.startFrame + frameAt(s, s.step) - 1;
    const auto& frames = sheet->second.sheet.data.frames;
    // Outside the sheet, the sprite keeps the frame it had.
    if (sheetFrame < 1 || sheetFrame > static_cast<int>(frames.size())) return;
    sp->sheetFrame = sheetFrame;
    const SheetSize& box = frames[static_cast<std::size_t>(sheetFrame - 1)].spriteSourceSize;
    sp->setFrameBox(box.width, box.height);
}

void Sprites::prepare(Handle<Sprite> sprite, const std::string& name) {
    State* s = stateOf(sprite);
    if (!s) return;
    const SequenceSpec* seq = s->set.find(name);
    if (!seq) {
        log_.line("sprites: no sequence \"" + name + "\" in the set of " + imagePath(s->sheet.value));
        return;
    }
    // Leaves the sprite stopped on the sequence's first frame; play must follow. An unknown name,
    // by contrast, leaves the current playback running.
    start(*s, *seq);
}

void Sprites::play(Handle<Sprite> sprite) {
    State* s = stateOf(sprite);
    if (!s || s->playing) return;
    // A finished sequence starts over, while a paused one goes on from pausedAt.
    if (s->finished) {
        s->step = 0;
        s->pausedAt = 0;
        s->finished = false;
        ++s->generation;
        show(*s);
    }
    // Shifts the origin so that paused time does not count: paused at 2500 and resumed at 9000,
    // the origin is 6500 and the elapsed time is again 2500.
    s->origin = scaledNow(*s) - s->pausedAt;
    s->playing = true;
}

void Sprites::pause(Handle<Sprite> sprite) {
    State* s = stateOf(sprite);
    if (!s || !s->playing) return;
    // Keeps the exact time, part of a step included, so resuming does not lengthen the current
    // frame.
    s->pausedAt = scaledNow(*s) - s->origin;
    s->playing = false;
}

int Sprites::frame(Handle<Sprite> sprite) const {
    const State* s = stateOf(sprite);
    return s ? frameAt(*s, s->step) : 0;
}

void Sprites::setFrame(Handle<Sprite> sprite, int frame) {
    State* s = stateOf(sprite);
    if (!s) return;
    if (frame < 1 || frame > s->seq.animFrames) {
        log_.line("sprites: frame " + std::to_string(frame) + " is outside sequence \"" + s->seq.name + "\" of " +
                  std::to_string(s->seq.animFrames) + " frames");
        return;
    }
    s->step = stepForFrame(*s, frame);
    // Cleared so that a later play goes on from this frame instead of starting over.
    s->finished = false;
    ++s->generation;
    // The jump lands at the beginning of the step, so the chosen frame gets its full duration.
    const std::int64_t offset = s->step * s->passTicks;
    if (s->playing)
        s->origin = scaledNow(*s) - offset;
    else
        s->pausedAt = offset;
    show(*s);
}

std::string Sprites::sequence(Handle<Sprite> sprite) const {
    const State* s = stateOf(sprite);
    return s ? s->seq.name : std::string{};
}

bool Sprites::isPlaying(Handle<Sprite> sprite) const {
    const State* s = stateOf(sprite);
    return s && s->playing;
}

// ---- events ---------------------------------------------------------------

void Sprites::addListener(Handle<Sprite> sprite, const std::string& owner, const std::string& key, SpriteHandler fn) {
    State* s = stateOf(sprite);
    if (!s) return;
    // Dead entries do not count as duplicates, so a handler can remove its key and attach it again
    // during the same event.
    for (const Listener& l : s->listeners)
        if (l.alive && l.owner == owner && l.key == key) return;
    s->listeners.push_back(Listener{owner, key, std::move(fn), true});
}

void Sprites::removeListener(Handle<Sprite> sprite, const std::string& owner, const std::string& key) {
    State* s = stateOf(sprite);
    if (!s) return;
    // Only marked here, because an emit in progress walks the list by index; compact erases when
    // that is possible.
    for (Listener& l : s->listeners)
        if (l.alive && l.owner == owner && l.key == key) l.alive = false;
    compact(*s);
}

void Sprites::compact(State& s) {
    // dispatching_ covers nested emits on any sprite, so nothing is erased until the outermost one
    // has returned.
    if (dispatching_ > 0) return;
    auto& ls = s.listeners;
    ls.erase(std::remove_if(ls.begin(), ls.end(), [](const Listener& l) { return !l.alive; }), ls.end());
}

bool Sprites::emit(int spriteId, std::uint64_t generation, const std::string& phase) {
    // Searches again after each handler, since a handler may have removed the sprite and left the
    // old pointer dangling.
    auto still = [&]() -> State* {
        auto it = states_.find(spriteId);
        return it != states_.end() && it->second.generation == generation ? &it->second : nullptr;
    };
    State* s = still();
    if (!s) return false;
    SpriteEvent ev{phase, frameAt(*s, s->step), s->seq.name, Handle<Sprite>(&display_, s->obj)};
    const std::size_t n = s->listeners.size();  // listeners attached meanwhile miss this event
    ++dispatching_;
    for (std::size_t i = 0; i < n; ++i) {
        s = still();
        if (!s) break;
        if (!s->listeners[i].alive) continue;
        // The copy also survives the vector growing when the handler attaches another listener.
        const SpriteHandler fn = s->listeners[i].fn;  // the handler may remove itself
        fn(ev);
    }
    --dispatching_;
    // False tells runSprite that the sprite was removed, restarted or moved by a handler, so it
    // must stop stepping.
    return still() != nullptr;
}

void Sprites::runSprite(int spriteId) {
    auto it = states_.find(spriteId);
    if (it == states_.end() || !it->second.playing) return;
    const std::uint64_t generation = it->second.generation;
    for (;;) {
        auto cur = states_.find(spriteId);
        if (cur == states_.end() || cur->second.generation != generation || !cur->second.playing) return;
        State& s = cur->second;
        const std::int64_t elapsed = scaledNow(s) - s.origin;
        const std::int64_t reached = elapsed < 0 ? 0 : elapsed / s.passTicks;
        // Stops at the last step, so "end" waits until that frame has had its full time: 4 frames
        // played once reach step 3 at 3 * passTicks and end at 4 * passTicks.
        const std::int64_t last = s.steps == 0 ? reached : std::min(reached, s.steps - 1);
        if (s.step < last) {
            // Moves one step at a time so that a late update skips no event: from step 1 with 4
            // reached, "next" is sent three times.
            ++s.step;
            show(s);
            if (!emit(spriteId, generation, "next")) return;
            continue;
        }
        if (s.steps != 0 && elapsed >= s.steps * s.passTicks) {
            // Set before the event goes out, so that an "end" handler can call play or prepare and
            // its effect is not overwritten.
            s.playing = false;
            s.finished = true;
            emit(spriteId, generation, "end");
        }
        break;
    }
    auto done = states_.find(spriteId);
    if (done != states_.end()) compact(done->second);
}

void Sprites::update() {
    // Ids are collected first because handlers may add or remove sprites and so change states_. A
    // sprite that starts playing after this waits for the next update.
    std::vector<int> order;
    order.reserve(states_.size());
    for (const auto& [id, s] : states_)
        if (s.playing) order.push_back(id);
    for (int id : order) runSprite(id);
}

// ---- renderers, teardown, counts --------------------------------------------

const Sheet* Sprites::sheet(int sheetId) const {
    auto it = sheets_.find(sheetId);
    return it == sheets_.end() ? nullptr : &it->second.sheet;
}

const std::string& Sprites::imagePath(int sheetId) const {
    const Sheet* s = sheet(sheetId);
    // Returns a reference, so a missing sheet needs the lasting member noPath_ and not a
    // temporary.
    return s ? s->imagePath : noPath_;
}

const SpriteFrame* Sprites::shownFrame(const Sprite& sprite) const {
    const Sheet* s = sheet(sprite.sheetId);
    if (!s || sprite.sheetFrame < 1 || sprite.sheetFrame > static_cast<int>(s->data.frames.size())) return nullptr;
    return &s->data.frames[static_cast<std::size_t>(sprite.sheetFrame - 1)];
}

void Sprites::forget(ObjId obj) {
    const Sprite* sp = display_.findAs<Sprite>(obj);
    if (!sp) return;
    auto it = states_.find(sp->spriteId);
    if (it == states_.end()) return;
    auto sheet = sheets_.find(it->second.sheet.value);
    // The sheet is already gone when dispose caused the removal; there is then no list to tidy.
    if (sheet != sheets_.end()) {
        auto& list = sheet->second.sprites;
        list.erase(std::remove(list.begin(), list.end(), sp->spriteId), list.end());
    }
    states_.erase(it);
}

void Sprites::disposeOwner(const std::string& owner) {
    // dispose erases from sheets_, so the ids are gathered before the first call.
    std::vector<int> mine;
    for (const auto& [id, e] : sheets_)
        if (e.sheet.owner == owner) mine.push_back(id);
    for (int id : mine) dispose(SheetId{id});
}

void Sprites::removeOwnerListeners(const std::string& owner) {
    // Goes through the sprites of other owners as well, since an owner may listen to a sprite it
    // did not make.
    for (auto& [id, s] : states_) {
        for (Listener& l : s.listeners)
            if (l.owner == owner) l.alive = false;
        compact(s);
    }
}

int Sprites::countSheets(const std::string& owner) const {
    int n = 0;
    for (const auto& [id, e] : sheets_)
        if (e.sheet.owner == owner) ++n;
    return n;
}

int Sprites::countSprites(const std::string& owner) const {
    int n = 0;
    // Counts by the sprite's own owner, which may differ from the owner of its sheet.
    for (const auto& [id, s] : states_)
        if (s.owner == owner) ++n;
    return n;
}

int Sprites::countListeners(const std::string& owner) const {
    int n = 0;
    // Dead listeners can linger until compact runs, so they are left out of the count.
    for (const auto& [id, s] : states_)
        for (const Listener& l : s.listeners)
            if (l.alive && l.owner == owner) ++n;
    return n;
}

}  // namespace engine
