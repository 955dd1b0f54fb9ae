#pragma once
// Everything a module or screen creates goes through its Scope and is tagged
// with the owner's name, so that teardown can cancel all of it at once and
// tests can count what an owner still holds.
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Scope {
public:
    Scope(Runtime& rt, std::string owner);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Runtime& rt() const { return rt_; }
    const std::string& owner() const { return owner_; }
    double now() const { return rt_.now(); }
    Log& log() const { return rt_.log(); }

    // Display objects; a null parent is the stage.
    Handle<Group> newGroup(Handle<Group> parent = {});
    Handle<Image> newImageRect(Handle<Group> parent, const std::string& path, double w, double h);
    Handle<Image> newImage(Handle<Group> parent, const std::string& path);
    Handle<Rect> newRect(Handle<Group> parent, double x, double y, double w, double h);
    Handle<Line> newLine(Handle<Group> parent, double x1, double y1, double x2, double y2);
    Handle<Text> newText(Handle<Group> parent, const std::string& text, const std::string& font, double size);
    Handle<Button> newButton(Handle<Group> parent, const std::string& defaultPath, const std::string& pressedPath,
                             double w, double h);

    // Listeners, keyed by (object, kind, owner, name).
    void onTouch(Handle<DisplayObject> obj, const std::string& name, TouchHandler fn);
    void onTap(Handle<DisplayObject> obj, const std::string& name, TapHandler fn);
    void removeTouch(Handle<DisplayObject> obj, const std::string& name);
    void removeTap(Handle<DisplayObject> obj, const std::string& name);
    void onScreenTouch(const std::string& name, ScreenTouchHandler fn);
    void removeScreenTouch(const std::string& name);
    void setFocus(Handle<DisplayObject> obj) { rt_.touch().setFocus(obj); }
    void swallowCurrentTouch() { rt_.touch().swallowCurrentTouch(); }

    // Tweens.
    TweenId to(Handle<DisplayObject> obj, TweenSpec spec);
    TweenId from(Handle<DisplayObject> obj, TweenSpec spec);
    void cancel(TweenId id) { rt_.tweens().cancel(id); }

    // Timers and per-frame listeners.
    TimerId after(double ms, std::function<void()> fn);
    TimerId every(double ms, int count, std::function<void(int)> fn);
    double pause(TimerId id) { return rt_.timers().pause(id); }
    void resume(TimerId id) { rt_.timers().resume(id); }
    void cancel(TimerId id) { rt_.timers().cancel(id); }
    void onFrame(const std::string& key, std::function<void()> fn);
    void removeFrame(const std::string& key);
    bool hasFrame(const std::string& key) const;

    // Application events: "applicationSuspend", "applicationResume", "applicationExit".
    void onAppEvent(const std::string& event, const std::string& key, std::function<void()> fn);
    void removeAppEvent(const std::string& event, const std::string& key);

    // Sprite sheets and sprites; listeners keyed by (sprite, owner, key).
    SheetId newSheet(const std::string& imagePath, SpriteSheetData data);
    SpriteSet newSet(SheetId sheet, int frameCount, const std::vector<SequenceSpec>& sequences) const;
    Handle<Sprite> newSprite(Handle<Group> parent, const SpriteSet& set);
    void dispose(SheetId sheet) { rt_.sprites().dispose(sheet); }
    void onSprite(Handle<Sprite> sprite, const std::string& key, SpriteHandler fn);
    void removeSpriteListener(Handle<Sprite> sprite, const std::string& key);

    // Sounds and streams by path.
    SoundId loadSound(const std::string& path);
    SoundId loadStream(const std::string& path);
    void dispose(SoundId sound) { rt_.audio().dispose(sound); }

    // A particle emitter in the group (null: the stage).
    Handle<Emitter> newEmitter(Handle<Group> group, const std::string& name, const EmitterSpec& spec);

    // Physics bodies on display objects, and the keyed collision listener.
    bool addBody(Handle<DisplayObject> obj, BodyType type, BodyShape shape, Material material = {});
    void onCollision(const std::string& key, CollisionHandler fn);
    void removeCollision(const std::string& key);

    // Cancels every timer, tween, listener and per-frame listener of the owner.
    void cancelAll();
    // cancelAll, and removes every display object the owner made, with its
    // sheets, sounds and bodies.
    void removeAll();

    LiveCounts live() const { return rt_.live(owner_); }

private:
    Runtime& rt_;
    std::string owner_;
};

// Holds one timer; setting a new one cancels the old.
class TimerSlot {
public:
    explicit TimerSlot(Scope& scope) : scope_(scope) {}
    ~TimerSlot() { cancel(); }
    TimerSlot(const TimerSlot&) = delete;
    TimerSlot& operator=(const TimerSlot&) = delete;
    void set(TimerId id) {
        cancel();
        id_ = id;
    }
    void cancel() {
        scope_.cancel(id_);
        id_ = {};
    }
    TimerId id() const { return id_; }
    bool pending() const { return scope_.rt().timers().pending(id_); }

private:
    Scope& scope_;
    TimerId id_;
};

// Timers that stop together.
class TimerList {
public:
    explicit TimerList(Scope& scope) : scope_(scope) {}
    ~TimerList() { cancel(); }
    TimerList(const TimerList&) = delete;
    TimerList& operator=(const TimerList&) = delete;
    void add(TimerId id) { ids_.push_back(id); }
    void cancel() {
        for (TimerId id : ids_) scope_.cancel(id);
        ids_.clear();
    }
    void pause() {
        for (TimerId id : ids_) scope_.pause(id);
    }
    void resume() {
        for (TimerId id : ids_) scope_.resume(id);
    }
    std::size_t size() const { return ids_.size(); }

private:
    Scope& scope_;
    std::vector<TimerId> ids_;
};

// Tweens that stop together.
class TweenList {
public:
    explicit TweenList(Scope& scope) : scope_(scope) {}
    ~TweenList() { cancel(); }
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;
    void add(TweenId id) { ids_.push_back(id); }
    void cancel() {
        for (TweenId id : ids_) scope_.cancel(id);
        ids_.clear();
    }
    std::size_t size() const { return ids_.size(); }

private:
    Scope& scope_;
    std::vector<TweenId> ids_;
};

}  // namespace engine
