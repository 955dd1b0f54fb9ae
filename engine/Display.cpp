/*
 * Keeps a tree of display objects in numbered slots and works out where they lie and in which
 * order they are painted and hit. Parents and children refer to each other by id, an index with a
 * generation; a removal raises the slot's generation, so find gives null for an old id even when
 * the slot is in use again. Children are listed back to front: painting walks the list forward,
 * the hit order backward. Observers and visitors may remove objects, so ids are looked up again
 * after calling them.
 */
#include "engine/Display.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the bit form 10xxxxxx and are skipped, so a two-byte letter
    // counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// These kinds are placed by their own origin until a reference point is set.
bool originBased(const DisplayObject& o) {
    return o.kind() == Kind::Group || o.kind() == Kind::Line || o.kind() == Kind::Emitter;
}

}  // namespace

// A fixed estimate that ignores the font: 5 characters at size 20 measure 60 by 24.
TextSize headlessTextSize(const std::string&, double size, const std::string& text) {
    return {0.6 * size * static_cast<double>(codePoints(text)), 1.2 * size};
}

// ---- DisplayObject -------------------------------------------------------

int DisplayObject::intValue(const std::string& key) const {
    auto it = ints.find(key);
    return it == ints.end() ? 0 : it->second;
}

// The box in the object's own coordinates, before its transform. Groups and lines derive it from
// their content, so it can start away from (0, 0) or be empty.
Bounds DisplayObject::localBox() const {
    Bounds b;
    switch (kind_) {
        case Kind::Group:
            return static_cast<const Group*>(this)->contentBoundsLocal();
        case Kind::Line:
            for (const Point& p : static_cast<const Line*>(this)->points) b.add(p);
            return b;
        case Kind::Emitter:
            return b;
        default:
            b.add(Point{0, 0});
            b.add(Point{boxW_, boxH_});
            return b;
    }
}

// Finds a point of the local box, either a named one or an offset from the centre. A name is read
// as a cell of a 3 by 3 grid, row by row: value 5 is column 2, row 1, so it lies at the full width
// and half the height. An empty box counts as a point at the origin.
Point DisplayObject::referenceFor(bool named, RefPoint p, double dx, double dy) const {
    const Bounds b = localBox();
    const double x0 = b.empty ? 0 : b.xMin, y0 = b.empty ? 0 : b.yMin;
    const double w = b.width(), h = b.height();
    if (!named) return {x0 + w / 2 + dx, y0 + h / 2 + dy};
    const int i = static_cast<int>(p);
    const double fx = (i % 3) * 0.5, fy = (i / 3) * 0.5;
    return {x0 + fx * w, y0 + fy * h};
}

Point DisplayObject::referenceLocal() const {
    if (originBased(*this) && !groupRefSet_) return {0, 0};
    // Worked out afresh on each call. A group with a set reference point therefore shifts its
    // content when a new child changes its box.
    return referenceFor(refNamed_, ref_, refDx_, refDy_);
}

Affine DisplayObject::localTransform() const {
    const Point r = referenceLocal();
    // Read from right to left: the reference point goes to the origin, then scale and rotation act
    // around it, then it is put at x, y. So x and y say where the reference point lies in the
    // parent.
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
           Affine::translate(-r.x, -r.y);
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    if (!display_) return t;
    // Each parent goes on the left, because its transform acts after that of the child.
    for (const DisplayObject* p = display_->find(parent_); p; p = display_->find(p->parent_))
        t = p->localTransform() * t;
    return t;
}

Bounds DisplayObject::contentBounds() const {
    Bounds out;
    if (kind_ == Kind::Group) {
        if (!display_) return out;
        // The bounds are gathered from the objects inside, not from the corners of the group's own
        // box, which would give too large a result under rotation.
        for (ObjId c : static_cast<const Group*>(this)->children())
            if (const DisplayObject* o = display_->find(c)) out.add(o->contentBounds());
        return out;
    }
    const Bounds b = localBox();
    if (b.empty) return out;
    const Affine t = contentTransform();
    // Under rotation each of the four corners can be the outermost one, so two opposite corners
    // would not do.
    out.add(t.apply({b.xMin, b.yMin}));
    out.add(t.apply({b.xMax, b.yMin}));
    out.add(t.apply({b.xMin, b.yMax}));
    out.add(t.apply({b.xMax, b.yMax}));
    return out;
}

void DisplayObject::moveReference(bool named, RefPoint p, double dx, double dy) {
    // Worked out while the old reference point still holds. x and y then become the place where
    // the new point already lies, so the object does not move: an unscaled, unrotated object 100
    // wide with its centre at x 50 gets x 0 when the reference goes to its left edge.
    const Point at = localTransform().apply(referenceFor(named, p, dx, dy));
    refNamed_ = named;
    ref_ = p;
    refDx_ = dx;
    refDy_ = dy;
    groupRefSet_ = true;
    x = at.x;
    y = at.y;
}

void DisplayObject::setReferencePoint(RefPoint p) { moveReference(true, p, 0, 0); }

void DisplayObject::setAnchorOffset(double dx, double dy) { moveReference(false, RefPoint::Center, dx, dy); }

Handle<Group> DisplayObject::parent() const {
    if (!display_) return {};
    // A parent that no longer exists gives a null id, not a stale one.
    return {display_, display_->find(parent_) ? parent_ : ObjId{}};
}

Handle<DisplayObject> DisplayObject::handle() const { return {display_, display_ ? id_ : ObjId{}}; }

void DisplayObject::removeSelf() {
    if (display_) display_->remove(id_);
}

void DisplayObject::toFront() {
    if (display_) display_->toFront(id_);
}

void DisplayObject::toBack() {
    if (display_) display_->toBack(id_);
}

// ---- Group, Line, Text ---------------------------------------------------

Handle<DisplayObject> Group::child(int i) const {
    // Children are counted from 1, the one at the bottom.
    if (!display_ || i < 1 || i > numChildren()) return {};
    return {display_, children_[static_cast<std::size_t>(i - 1)]};
}

void Group::insert(Handle<DisplayObject> c) {
    if (display_) display_->insert(id_, c.id(), 0);
}

void Group::insertAt(int i, Handle<DisplayObject> c) {
    // Display::insert takes 0 as "append", so anything below 1 is raised to 1, the bottom.
    if (display_) display_->insert(id_, c.id(), i < 1 ? 1 : i);
}

void Group::removeChildren() {
    if (!display_) return;
    // Each removal edits children_, so the loop runs over a copy, front child first.
    const std::vector<ObjId> copy = children_;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) display_->remove(*it);
}

// The result is in this group's own coordinates: the transforms of the children are applied, its
// own is not.
Bounds Group::contentBoundsLocal() const {
    Bounds out;
    if (!display_) return out;
    for (ObjId c : children_) {
        const DisplayObject* o = display_->find(c);
        if (!o) continue;
        if (o->kind() == Kind::Group) {
            // A child group's content, through the child's own transform.
            const Bounds inner = static_cast<const Group*>(o)->contentBoundsLocal();
            if (inner.empty) continue;
            const Affine t = o->localTransform();
            out.add(t.apply({inner.xMin, inner.yMin}));
            out.add(t.apply({inner.xMax, inner.yMin}));
            out.add(t.apply({inner.xMin, inner.yMax}));
            out.add(t.apply({inner.xMax, inner.yMax}));
            continue;
        }
        const Bounds b = o->localBox();
        if (b.empty) continue;
        const Affine t = o->localTransform();
        out.add(t.apply({b.xMin, b.yMin}));
        out.add(t.apply({b.xMax, b.yMin}));
        out.add(t.apply({b.xMin, b.yMax}));
        out.add(t.apply({b.xMax, b.yMax}));
    }
    return out;
}

double Line::width() const { return localBox().width(); }
double Line::height() const { return localBox().height(); }

void Text::setText(const std::string& t) {
    text_ = t;
    if (!display_) return;
    // The box follows the font and size of this moment. Changing either later leaves the box as it
    // is until the next setText.
    const TextSize s = display_->measureText(font, size, t);
    setBox(s.width, s.height);
}

// ---- Display -------------------------------------------------------------

Display::Display(Log& log) : log_(log), measurer_(headlessTextSize) {
    slots_.emplace_back();  // index 0 is the null id
    auto stage = std::make_unique<Group>();
    // The stage is built by hand, because create needs a parent to attach to and removes an object
    // that has none.
    stage->display_ = this;
    stage->id_ = ObjId{1, slots_.size() == 1 ? 1u : 1u};
    stage->owner_ = "stage";
    stage->name = "stage";
    slots_.push_back(Slot{std::move(stage), 1});
    stageId_ = ObjId{1, 1};
}

Display::~Display() = default;

// The generation must match as well as the index, since slots are reused. The pointer holds only
// until the object is removed.
DisplayObject* Display::find(ObjId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (!s.obj || s.gen != id.gen) return nullptr;
    return s.obj.get();
}

template <class T>
Handle<T> Display::create(Handle<Group> parent, const std::string& owner) {
    // A null parent means the stage, while a parent that was given but is gone means failure. The
    // two must be told apart before the lookup.
    const bool parentGiven = !parent.isNull();
    Group* into = parentGiven ? findAs<Group>(parent.id()) : findAs<Group>(stageId_);
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        // Growing slots_ may move the slots but not the objects they own, so `into` stays valid.
        // The reference to the slot is taken only afterwards.
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    auto obj = std::make_unique<T>();
    T* raw = obj.get();
    raw->display_ = this;
    raw->id_ = ObjId{index, slot.gen};
    raw->owner_ = owner;
    slot.obj = std::move(obj);
    ++liveCount_;
    if (!into) {
        // The parent is gone: the object shares its fate at once.
        log_.line("display: parent removed before a child was created (owner " + owner + ")");
        // The id is copied because remove destroys the object that raw points to. The caller gets
        // a handle with a null id.
        const ObjId id = raw->id_;
        remove(id);
        return {this, ObjId{}};
    }
    raw->parent_ = into->id_;
    into->children_.push_back(raw->id_);
    return {this, raw->id_};
}

Handle<Group> Display::newGroup(Handle<Group> parent, const std::string& owner) {
    return create<Group>(parent, owner);
}

Handle<Image> Display::newImageRect(Handle<Group> parent, const std::string& path, double w, double h,
                                    const std::string& owner) {
    auto h0 = create<Image>(parent, owner);
    // The handle is empty when the parent was gone, so this and the other factories fill in only
    // an object that exists.
    if (Image* img = h0.get()) {
        img->path = path;
        img->setBox(w, h);
    }
    return h0;
}

// Asks the size provider first and the declared sizes second. If neither knows the path, the image
// is still created, with size 0 by 0 and a log line.
Handle<Image> Display::newImage(Handle<Group> parent, const std::string& path, const std::string& owner) {
    double w = 0, h = 0;
    bool known = imageSizeProvider_ && imageSizeProvider_(path, w, h);
    if (!known) {
        auto it = imageSizes_.find(path);
        if (it != imageSizes_.end()) {
            w = it->second.first;
            h = it->second.second;
            known = true;
        }
    }
    if (!known) log_.line("display: no size known for image " + path);
    return newImageRect(parent, path, w, h, owner);
}

Handle<Rect> Display::newRect(Handle<Group> parent, double x, double y, double w, double h,
                              const std::string& owner) {
    auto r = create<Rect>(parent, owner);
    if (Rect* o = r.get()) {
        o->setBox(w, h);
        o->x = x;
        o->y = y;
    }
    return r;
}

Handle<Line> Display::newLine(Handle<Group> parent, Point a, Point b, const std::string& owner) {
    auto l = create<Line>(parent, owner);
    if (Line* o = l.get()) o->points = {a, b};
    return l;
}

Handle<Text> Display::newText(Handle<Group> parent, const std::string& text, const std::string& font, double size,
                              const std::string& owner) {
    auto t = create<Text>(parent, owner);
    if (Text* o = t.get()) {
        // Font and size must be set before setText, which measures with them.
        o->font = font;
        o->size = size;
        o->setText(text);
    }
    return t;
}

Handle<Button> Display::newButton(Handle<Group> parent, const std::string& defaultPath,
                                  const std::string& pressedPath, double w, double h, const std::string& owner) {
    auto b = create<Button>(parent, owner);
    if (Button* o = b.get()) {
        o->defaultPath = defaultPath;
        o->pressedPath = pressedPath;
        o->setBox(w, h);
    }
    return b;
}

Handle<Sprite> Display::newSprite(Handle<Group> parent, const std::string& owner) {
    return create<Sprite>(parent, owner);
}

Handle<Emitter> Display::newEmitter(Handle<Group> parent, const std::string& owner) {
    auto e = create<Emitter>(parent, owner);
    if (Emitter* o = e.get()) o->isVisible = false;
    return e;
}

void Display::declareImageSize(const std::string& path, double w, double h) { imageSizes_[path] = {w, h}; }

void Display::setImageSizeProvider(std::function<bool(const std::string&, double&, double&)> provider) {
    imageSizeProvider_ = std::move(provider);
}

TextSize Display::measureText(const std::string& font, double size, const std::string& text) const {
    return measurer_ ? measurer_(font, size, text) : headlessTextSize(font, size, text);
}

// Removes an object with all it contains, children before their group and the front one first. A
// stale id and the stage are ignored, so removing twice does no harm.
void Display::remove(ObjId id) {
    DisplayObject* obj = find(id);
    if (!obj || id == stageId_) return;
    if (obj->kind() == Kind::Group) {
        // A copy, since every child that goes is also taken out of children_.
        const std::vector<ObjId> copy = static_cast<Group*>(obj)->children_;
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) remove(*it);
    }
    obj = find(id);  // an observer of a child may have removed us already
    if (!obj) return;
    // Observers run while the object is still alive and in its parent, so they can look it up by
    // id.
    for (auto& observer : removalObservers_) observer(id);
    obj = find(id);
    if (!obj) return;
    detachFromParent(*obj);
    // Taken only after the observers have run, because one that creates objects can grow slots_
    // and leave an earlier reference dangling.
    Slot& slot = slots_[id.index];
    obj->display_ = nullptr;
    slot.obj.reset();
    // From here on, old ids no longer match this slot, and only then is it offered for reuse.
    ++slot.gen;
    free_.push_back(id.index);
    --liveCount_;
}

void Display::detachFromParent(DisplayObject& obj) {
    if (Group* p = findAs<Group>(obj.parent_)) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), obj.id_), ch.end());
    }
    obj.parent_ = ObjId{};
}

void Display::insert(ObjId groupId, ObjId childId, int position) {
    Group* g = findAs<Group>(groupId);
    DisplayObject* c = find(childId);
    if (!g || !c || childId == stageId_) return;
    // Walks from the target group up through its parents. If the child were among them, the insert
    // would close a loop, and walks up the parents would never end.
    for (ObjId a = groupId; !a.isNull();) {  // never into itself or its own content
        if (a == childId) {
            log_.line("display: refused to insert a group into its own content");
            return;
        }
        const DisplayObject* ao = find(a);
        a = ao ? ao->parent_ : ObjId{};
    }
    // Detaching comes first, so the position counts the list without the child. In A B C, moving A
    // to 2 gives B A C, and moving it to 3 is past the two that remain, so it is appended: B C A.
    detachFromParent(*c);
    auto& ch = g->children_;
    if (position <= 0 || position > static_cast<int>(ch.size()))
        ch.push_back(childId);
    else
        ch.insert(ch.begin() + (position - 1), childId);
    c->parent_ = groupId;
}

void Display::toFront(ObjId id) {
    DisplayObject* o = find(id);
    if (!o) return;
    // Inserting into the parent it already has only changes the order. The stage has no parent, so
    // insert leaves it alone.
    insert(o->parent_, id, 0);
}

void Display::toBack(ObjId id) {
    DisplayObject* o = find(id);
    if (!o) return;
    insert(o->parent_, id, 1);
}

bool Display::eligibleForHits(ObjId id) const {
    // A hidden object blocks hits on itself and its content unless it is hit-testable; the same
    // holds for each parent on the way up.
    for (const DisplayObject* o = find(id); o; o = find(o->parent_))
        if (!o->isVisible && !o->isHitTestable) return false;
    // A stale id never enters the loop, so it has to be ruled out here.
    return find(id) != nullptr;
}

// Stricter than eligibleForHits: being hit-testable does not make up for being hidden.
bool Display::visibleChain(ObjId id) const {
    for (const DisplayObject* o = find(id); o; o = find(o->parent_))
        if (!o->isVisible) return false;
    return find(id) != nullptr;
}

// Tests shape only and does not look at whether obj itself or its parents are hidden;
// eligibleForHits answers that. A group is hit where one of its visible or hit-testable children
// is, so gaps between them do not count.
bool Display::hitsObject(const DisplayObject& obj, Point content) const {
    switch (obj.kind()) {
        case Kind::Line:
        case Kind::Emitter:
            return false;
        case Kind::Group:
            for (ObjId c : static_cast<const Group&>(obj).children()) {
                const DisplayObject* o = find(c);
                if (o && (o->isVisible || o->isHitTestable) && hitsObject(*o, content)) return true;
            }
            return false;
        default: {
            const Affine t = obj.contentTransform();
            // An object scaled to 0 has no inverse transform and cannot be hit.
            if (!t.invertible()) return false;
            // The point is taken back into the object's own coordinates, where a rotated or scaled
            // object is a plain box again.
            const Point p = t.inverse().apply(content);
            // Rounding in the inverse could push a point on the edge just outside, so the edge is
            // widened slightly.
            const double eps = 1e-9;
            return p.x >= -eps && p.y >= -eps && p.x <= obj.width() + eps && p.y <= obj.height() + eps;
        }
    }
}

bool Display::hits(ObjId id, Point content) const {
    const DisplayObject* o = find(id);
    return o && hitsObject(*o, content);
}

void Display::frontToBackFrom(ObjId groupId, const std::function<void(DisplayObject&)>& visit) const {
    const Group* g = findAs<Group>(groupId);
    if (!g) return;
    // The visitor may remove or reorder objects, so the walk uses a copy of the list.
    const std::vector<ObjId> copy = g->children();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        DisplayObject* o = find(*it);
        if (!o) continue;
        if (o->kind() == Kind::Group) frontToBackFrom(*it, visit);
        // The group comes after its content, and visiting that content may have removed it. The
        // second lookup keeps the visitor from getting a dangling reference.
        if (find(*it)) visit(*o);
    }
}

void Display::frontToBack(const std::function<void(DisplayObject&)>& visit) const {
    frontToBackFrom(stageId_, visit);
}

void Display::paintFrom(ObjId id, const Affine& parentT, double parentAlpha,
                        const std::function<void(const DisplayObject&, const Affine&, double)>& visit) const {
    const DisplayObject* o = find(id);
    // A hidden group ends the walk here, so nothing inside it is painted.
    if (!o || !o->isVisible) return;
    const Affine t = parentT * o->localTransform();
    // Alpha multiplies down the tree: a child at 0.5 in a group at 0.5 is painted at 0.25.
    const double a = parentAlpha * o->alpha();
    visit(*o, t, a);
    if (o->kind() == Kind::Group)
        for (ObjId c : static_cast<const Group*>(o)->children()) paintFrom(c, t, a, visit);
}

void Display::paintOrder(const std::function<void(const DisplayObject&, const Affine&, double)>& visit) const {
    const Group* stage = findAs<Group>(stageId_);
    // Starts at the stage's children with an identity transform, so the stage is not visited and
    // its own position and alpha play no part.
    for (ObjId c : stage->children()) paintFrom(c, Affine{}, 1.0, visit);
}

void Display::setPhysicalSize(double w, double h) {
    if (w <= 0 || h <= 0) return;
    // The smaller ratio lets the whole content fit, and the other axis shows extra room, half on
    // each side. Content of 320 by 480 on 640 by 1136 gets scale 2, a visible area of 320 by 568
    // and a vertical origin of -44.
    const double scale = std::min(w / screen_.contentWidth, h / screen_.contentHeight);
    screen_.contentScale = scale;
    screen_.visibleWidth = w / scale;
    screen_.visibleHeight = h / scale;
    screen_.screenOriginX = -(screen_.visibleWidth - screen_.contentWidth) / 2;
    screen_.screenOriginY = -(screen_.visibleHeight - screen_.contentHeight) / 2;
}

void Display::removeOwner(const std::string& owner) {
    // Ids are gathered first because remove changes the slots. A child that has already gone with
    // its group is then a stale id, which remove ignores. Objects of other owners inside such a
    // group go too.
    std::vector<ObjId> mine;
    for (const Slot& s : slots_)
        if (s.obj && s.obj->owner_ == owner && s.obj->id_ != stageId_) mine.push_back(s.obj->id_);
    for (ObjId id : mine) remove(id);
}

int Display::liveObjects(const std::string& owner) const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.obj && s.obj->owner_ == owner) ++n;
    return n;
}

namespace {
const char* kindName(Kind k) {
    switch (k) {
        case Kind::Group: return "group";
        case Kind::Image: return "image";
        case Kind::Rect: return "rect";
        case Kind::Line: return "line";
        case Kind::Text: return "text";
        case Kind::Sprite: return "sprite";
        case Kind::Button: return "button";
        case Kind::Emitter: return "emitter";
    }
    return "?";
}
}  // namespace

void Display::dumpFrom(ObjId id, int depth, std::string& out) const {
    const DisplayObject* o = find(id);
    if (!o) return;
    char buf[256];
    // A width of depth * 2 on an empty string makes the indent. This part is cut at 255
    // characters, while the paths and texts added below keep their full length.
    std::snprintf(buf, sizeof buf, "%*s%s \"%s\" x=%.3f y=%.3f sx=%.3f sy=%.3f r=%.3f a=%.3f w=%.3f h=%.3f%s",
                  depth * 2, "", kindName(o->kind()), o->name.c_str(), o->x, o->y, o->xScale, o->yScale,
                  o->rotation, o->alpha(), o->width(), o->height(), o->isVisible ? "" : " hidden");
    out += buf;
    switch (o->kind()) {
        case Kind::Image: out += " path=" + static_cast<const Image*>(o)->path; break;
        case Kind::Text: out += " text=\"" + static_cast<const Text*>(o)->text() + "\""; break;
        case Kind::Sprite: out += " frame=" + std::to_string(static_cast<const Sprite*>(o)->sheetFrame); break;
        case Kind::Button: out += " image=" + static_cast<const Button*>(o)->defaultPath; break;
        default: break;
    }
    out += "\n";
    if (o->kind() == Kind::Group)
        for (ObjId c : static_cast<const Group*>(o)->children()) dumpFrom(c, depth + 1, out);
}

std::string Display::dump() const {
    std::string out;
    dumpFrom(stageId_, 0, out);
    return out;
}

}  // namespace engine
