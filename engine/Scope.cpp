/*
 * Passes calls on to the Runtime's subsystems, adding owner_ so that what is made or registered
 * carries one owner's name. The scope itself stores just the runtime reference and that name;
 * objects, timers and listeners live in the subsystems. Teardown therefore works by name:
 * cancelAll stops activity, and removeAll calls it first and then releases sheets, sounds, bodies
 * and display objects. The destructor runs removeAll, so the Runtime must outlive the scope. Two
 * scopes with the same name on one Runtime share a tag, and destroying either asks for the removal
 * of what both made.
 */
#include "engine/Scope.h"

#include "engine/System.h"

namespace engine {

// The parameter has been moved from by the time the body runs, so noteOwner must be given the
// member owner_, not owner.
Scope::Scope(Runtime& rt, std::string owner) : rt_(rt), owner_(std::move(owner)) { rt_.noteOwner(owner_); }

// The body runs before the members are destroyed, so owner_ is still intact for the teardown. A
// TimerSlot, TimerList or TweenList cancels through its scope in its own destructor and must be
// destroyed before it.
Scope::~Scope() { removeAll(); }

Handle<Group> Scope::newGroup(Handle<Group> parent) { return rt_.display().newGroup(parent, owner_); }

Handle<Image> Scope::newImageRect(Handle<Group> parent, const std::string& path, double w, double h) {
    return rt_.display().newImageRect(parent, path, w, h, owner_);
}

Handle<Image> Scope::newImage(Handle<Group> parent, const std::string& path) {
    return rt_.display().newImage(parent, path, owner_);
}

Handle<Rect> Scope::newRect(Handle<Group> parent, double x, double y, double w, double h) {
    return rt_.display().newRect(parent, x, y, w, h, owner_);
}

Handle<Line> Scope::newLine(Handle<Group> parent, double x1, double y1, double x2, double y2) {
    return rt_.display().newLine(parent, {x1, y1}, {x2, y2}, owner_);
}

Handle<Text> Scope::newText(Handle<Group> parent, const std::string& text, const std::string& font, double size) {
    return rt_.display().newText(parent, text, font, size, owner_);
}

Handle<Button> Scope::newButton(Handle<Group> parent, const std::string& defaultPath, const std::string& pressedPath,
                                double w, double h) {
    return rt_.display().newButton(parent, defaultPath, pressedPath, w, h, owner_);
}

void Scope::onTouch(Handle<DisplayObject> obj, const std::string& name, TouchHandler fn) {
    rt_.touch().addTouch(obj, owner_, name, std::move(fn));
}

void Scope::onTap(Handle<DisplayObject> obj, const std::string& name, TapHandler fn) {
    rt_.touch().addTap(obj, owner_, name, std::move(fn));
}

void Scope::removeTouch(Handle<DisplayObject> obj, const std::string& name) {
    // Touch and tap listeners share this one remove call, so the kind has to be passed to tell
    // apart two registrations with the same object and name.
    rt_.touch().remove(obj, ListenKind::Touch, owner_, name);
}

void Scope::removeTap(Handle<DisplayObject> obj, const std::string& name) {
    rt_.touch().remove(obj, ListenKind::Tap, owner_, name);
}

void Scope::onScreenTouch(const std::string& name, ScreenTouchHandler fn) {
    rt_.touch().addScreen(owner_, name, std::move(fn));
}

void Scope::removeScreenTouch(const std::string& name) { rt_.touch().removeScreen(owner_, name); }

TweenId Scope::to(Handle<DisplayObject> obj, TweenSpec spec) { return rt_.tweens().to(obj, std::move(spec), owner_); }

TweenId Scope::from(Handle<DisplayObject> obj, TweenSpec spec) {
    return rt_.tweens().from(obj, std::move(spec), owner_);
}

TimerId Scope::after(double ms, std::function<void()> fn) { return rt_.timers().after(ms, std::move(fn), owner_); }

TimerId Scope::every(double ms, int count, std::function<void(int)> fn) {
    return rt_.timers().every(ms, count, std::move(fn), owner_);
}

// The key is paired with owner_, so removeFrame and hasFrame need the same key, and the same owner
// name, to find this listener again.
void Scope::onFrame(const std::string& key, std::function<void()> fn) { rt_.frames().attach(owner_, key, std::move(fn)); }

void Scope::removeFrame(const std::string& key) { rt_.frames().detach(owner_, key); }

bool Scope::hasFrame(const std::string& key) const { return rt_.frames().attached(owner_, key); }

void Scope::onAppEvent(const std::string& event, const std::string& key, std::function<void()> fn) {
    // The system hands its listeners a string, which the wrapper drops because fn takes no
    // argument. fn is moved into the closure and lives as long as the stored listener. An empty fn
    // would throw std::bad_function_call when the event arrives, not here.
    rt_.system().addEventListener(event, owner_, key, [fn = std::move(fn)](const std::string&) { fn(); });
}

void Scope::removeAppEvent(const std::string& event, const std::string& key) {
    rt_.system().removeEventListener(event, owner_, key);
}

SheetId Scope::newSheet(const std::string& imagePath, SpriteSheetData data) {
    return rt_.sprites().newSheet(imagePath, std::move(data), owner_);
}

SpriteSet Scope::newSet(SheetId sheet, int frameCount, const std::vector<SequenceSpec>& sequences) const {
    // No owner is passed: the set is returned by value and Sprites records nothing about it. The
    // sheet it refers to is what carries an owner.
    return rt_.sprites().newSet(sheet, frameCount, sequences);
}

Handle<Sprite> Scope::newSprite(Handle<Group> parent, const SpriteSet& set) {
    // The sprite belongs to this scope even when the sheet belongs to another. Disposing that
    // sheet still removes the sprite.
    return rt_.sprites().newSprite(parent, set, owner_);
}

void Scope::onSprite(Handle<Sprite> sprite, const std::string& key, SpriteHandler fn) {
    // While a listener with the same sprite, owner and key is alive, a second call changes nothing
    // and the first handler stays. Call removeSpriteListener first to replace it.
    rt_.sprites().addListener(sprite, owner_, key, std::move(fn));
}

void Scope::removeSpriteListener(Handle<Sprite> sprite, const std::string& key) {
    rt_.sprites().removeListener(sprite, owner_, key);
}

SoundId Scope::loadSound(const std::string& path) { return rt_.audio().loadSound(path, owner_); }

SoundId Scope::loadStream(const std::string& path) { return rt_.audio().loadStream(path, owner_); }

Handle<Emitter> Scope::newEmitter(Handle<Group> group, const std::string& name, const EmitterSpec& spec) {
    return rt_.particles().newEmitter(group, name, spec, owner_);
}

bool Scope::addBody(Handle<DisplayObject> obj, BodyType type, BodyShape shape, Material material) {
    return rt_.physics().addBody(obj, type, std::move(shape), material, owner_);
}

void Scope::onCollision(const std::string& key, CollisionHandler fn) {
    rt_.physics().addCollisionListener(owner_, key, std::move(fn));
}

void Scope::removeCollision(const std::string& key) { rt_.physics().removeCollisionListener(owner_, key); }

void Scope::cancelAll() {
    // Sprites and physics get the narrower listener calls here, because sheets and bodies stay
    // until removeAll. A playing sprite keeps animating and merely loses this owner's listeners.
    rt_.timers().cancelOwner(owner_);
    rt_.tweens().cancelOwner(owner_);
    rt_.touch().removeOwner(owner_);
    rt_.frames().removeOwner(owner_);
    rt_.system().removeOwner(owner_);
    rt_.sprites().removeOwnerListeners(owner_);
    rt_.physics().removeOwnerListeners(owner_);
}

void Scope::removeAll() {
    // Activity is cancelled before anything is released, so that the owner's own callbacks are not
    // left registered while its objects go away.
    cancelAll();
    // Disposing a sheet also removes the sprites made from it, whoever owns them, so some display
    // objects already go in this step.
    rt_.sprites().disposeOwner(owner_);
    rt_.audio().disposeOwner(owner_);
    rt_.physics().removeOwner(owner_);
    // Catches what is left, such as this owner's sprites on another owner's sheet; the display's
    // removal observer then drops their playback state.
    rt_.display().removeOwner(owner_);
}

}  // namespace engine
