#pragma once
// The display list: owns every display object, hands out handles, keeps the
// z-order and the screen geometry, and hit-tests points.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/DisplayObject.h"

namespace engine {

class Log;

struct TextSize {
    double width = 0;
    double height = 0;
};

// Measures a single-line text; the headless default is a fixed width model
// (0.6 x size per code point, 1.2 x size high) so layout tests have exact answers.
using TextMeasurer = std::function<TextSize(const std::string& font, double size, const std::string& text)>;
TextSize headlessTextSize(const std::string& font, double size, const std::string& text);

inline const std::string kSystemBold = "<system bold>";

struct ScreenInfo {
    double contentWidth = 320, contentHeight = 480;
    double screenOriginX = 0, screenOriginY = 0;  // the physical edges in content space
    double visibleWidth = 320, visibleHeight = 480;
    double contentScale = 1;  // physical pixels per content point
};

class Display {
public:
    explicit Display(Log& log);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Handle<Group> stage() const { return {const_cast<Display*>(this), stageId_}; }

    // Creation. A null parent means the stage, on top of everything shown; a
    // parent that is gone yields an object that is removed at once.
    Handle<Group> newGroup(Handle<Group> parent, const std::string& owner);
    Handle<Image> newImageRect(Handle<Group> parent, const std::string& path, double w, double h, const std::string& owner);
    // An image at its own size, from declareImageSize (or the host's file size).
    Handle<Image> newImage(Handle<Group> parent, const std::string& path, const std::string& owner);
    Handle<Rect> newRect(Handle<Group> parent, double x, double y, double w, double h, const std::string& owner);
    Handle<Line> newLine(Handle<Group> parent, Point a, Point b, const std::string& owner);
    Handle<Text> newText(Handle<Group> parent, const std::string& text, const std::string& font, double size,
                         const std::string& owner);
    Handle<Button> newButton(Handle<Group> parent, const std::string& defaultPath, const std::string& pressedPath,
                             double w, double h, const std::string& owner);
    Handle<Sprite> newSprite(Handle<Group> parent, const std::string& owner);
    Handle<Emitter> newEmitter(Handle<Group> parent, const std::string& owner);

    void declareImageSize(const std::string& path, double w, double h);
    void setImageSizeProvider(std::function<bool(const std::string&, double&, double&)> provider);
    void setTextMeasurer(TextMeasurer m) { measurer_ = std::move(m); }
    TextSize measureText(const std::string& font, double size, const std::string& text) const;

    // Removal, deepest first; observers drop whatever they hold for the object.
    void remove(ObjId id);
    using RemovalObserver = std::function<void(ObjId)>;
    void addRemovalObserver(RemovalObserver fn) { removalObservers_.push_back(std::move(fn)); }

    DisplayObject* find(ObjId id) const;
    template <class T>
    T* findAs(ObjId id) const;
    template <class T>
    T* scratch();

    void insert(ObjId group, ObjId child, int position);  // position 0 = on top
    void toFront(ObjId id);
    void toBack(ObjId id);

    // True when the object and every ancestor is visible or hit-testable.
    bool eligibleForHits(ObjId id) const;
    bool visibleChain(ObjId id) const;
    // Whether a content point lies on the object (a group: on an eligible descendant).
    bool hits(ObjId id, Point content) const;
    // Every object under the stage, front to back (a group right after its content).
    void frontToBack(const std::function<void(DisplayObject&)>& visit) const;
    // Every object in paint order, with its content transform and drawn alpha.
    void paintOrder(const std::function<void(const DisplayObject&, const Affine&, double alpha)>& visit) const;

    ScreenInfo& screen() { return screen_; }
    const ScreenInfo& screen() const { return screen_; }
    // Sets the physical screen size in pixels: letterbox scale and origin.
    void setPhysicalSize(double w, double h);
    void hideStatusBar() { statusBarHidden_ = true; }
    bool statusBarHidden() const { return statusBarHidden_; }

    // Removes every object the owner made (and with them their content).
    void removeOwner(const std::string& owner);
    int liveObjects(const std::string& owner) const;
    int liveObjects() const { return static_cast<int>(liveCount_); }
    std::string dump() const;
    Log& log() { return log_; }

private:
    struct Slot {
        std::unique_ptr<DisplayObject> obj;
        std::uint32_t gen = 1;
    };
    template <class T>
    Handle<T> create(Handle<Group> parent, const std::string& owner);
    void detachFromParent(DisplayObject& obj);
    bool hitsObject(const DisplayObject& obj, Point content) const;
    void frontToBackFrom(ObjId group, const std::function<void(DisplayObject&)>& visit) const;
    void paintFrom(ObjId id, const Affine& parentT, double parentAlpha,
                   const std::function<void(const DisplayObject&, const Affine&, double)>& visit) const;
    void dumpFrom(ObjId id, int depth, std::string& out) const;

    Log& log_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    ObjId stageId_;
    std::size_t liveCount_ = 0;
    std::vector<RemovalObserver> removalObservers_;
    std::unordered_map<std::string, std::pair<double, double>> imageSizes_;
    std::function<bool(const std::string&, double&, double&)> imageSizeProvider_;
    TextMeasurer measurer_;
    ScreenInfo screen_;
    bool statusBarHidden_ = false;
    std::tuple<Group, Image, Rect, Line, Text, Sprite, Button, Emitter, DisplayObject> scratch_;
};

template <class T>
T* Display::findAs(ObjId id) const {
    return dynamic_cast<T*>(find(id));
}

template <class T>
T* Display::scratch() {
    T& s = std::get<T>(scratch_);
    s = T{};
    return &s;
}

template <class T>
bool Handle<T>::exists() const {
    return display_ && display_->find(id_) != nullptr;
}

template <class T>
T* Handle<T>::get() const {
    return display_ ? display_->template findAs<T>(id_) : nullptr;
}

template <class T>
T* Handle<T>::operator->() const {
    if (T* live = get()) return live;
    if (display_) return display_->template scratch<T>();
    // A handle that was never set has no display to lend a scratch object, so
    // it gets a per-thread one, reset at every use and never read back.
    thread_local T nullScratch;
    nullScratch = T{};
    return &nullScratch;
}

template <class T>
template <class U>
Handle<U> Handle<T>::as() const {
    if (display_ && display_->template findAs<U>(id_)) return Handle<U>(display_, id_);
    return Handle<U>(display_, ObjId{});
}

}  // namespace engine
