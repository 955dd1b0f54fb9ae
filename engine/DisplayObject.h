#pragma once
// The kinds of display object. Game code reaches them only through Handle<T>.
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace engine {

enum class Kind { Group, Image, Rect, Line, Text, Sprite, Button, Emitter };

struct Rgb {
    int r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

// The nine named reference points of an object's unscaled box.
enum class RefPoint { TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight };

class Group;

class DisplayObject {
public:
    explicit DisplayObject(Kind kind = Kind::Group) : kind_(kind) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = default;
    DisplayObject& operator=(const DisplayObject&) = default;

    // Plain properties: writes take effect at the next use.
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, clockwise
    bool isVisible = true;
    bool isHitTestable = false;  // hidden objects still take touches when set
    std::string name;
    Rgb tint;
    std::map<std::string, int> ints;  // such as "spawnPt"
    std::map<std::string, std::string> strings;

    Kind kind() const { return kind_; }
    ObjId id() const { return id_; }
    bool exists() const { return display_ != nullptr; }
    const std::string& owner() const { return owner_; }

    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    void scale(double sx, double sy) { xScale *= sx; yScale *= sy; }
    void translate(double dx, double dy) { x += dx; y += dy; }
    int intValue(const std::string& key) const;

    // The unscaled box.
    virtual double width() const { return boxW_; }
    virtual double height() const { return boxH_; }

    // Changing the reference point keeps the object where it is on screen.
    void setReferencePoint(RefPoint p);
    // An offset from the box centre, in unscaled points.
    void setAnchorOffset(double dx, double dy);
    // The reference point in the object's own unscaled box coordinates.
    Point referenceLocal() const;

    Affine localTransform() const;
    Affine contentTransform() const;
    Bounds localBox() const;  // the box the object draws and is hit in, own coordinates
    Bounds contentBounds() const;
    Point localToContent(Point p) const { return contentTransform().apply(p); }

    Handle<Group> parent() const;
    Handle<DisplayObject> handle() const;
    void removeSelf();
    void toFront();
    void toBack();

protected:
    friend class Display;
    void setBox(double w, double h) { boxW_ = w; boxH_ = h; }
    Point referenceFor(bool named, RefPoint p, double dx, double dy) const;
    void moveReference(bool named, RefPoint p, double dx, double dy);

    Display* display_ = nullptr;  // null for removed objects and scratch objects
    ObjId id_;
    ObjId parent_;
    std::string owner_;
    double boxW_ = 0, boxH_ = 0;
    double alpha_ = 1;
    bool refNamed_ = true;
    RefPoint ref_ = RefPoint::Center;
    double refDx_ = 0, refDy_ = 0;
    bool groupRefSet_ = false;  // groups turn about their origin until a point is set

private:
    Kind kind_;
};

class Group : public DisplayObject {
public:
    Group() : DisplayObject(Kind::Group) {}
    int numChildren() const { return static_cast<int>(children_.size()); }
    // 1-based, bottom first.
    Handle<DisplayObject> child(int i) const;
    void insert(Handle<DisplayObject> child);
    void insertAt(int i, Handle<DisplayObject> child);
    // Empties the group from its last child to its first and keeps the group.
    void removeChildren();
    double width() const override { return contentBoundsLocal().width(); }
    double height() const override { return contentBoundsLocal().height(); }
    Bounds contentBoundsLocal() const;
    const std::vector<ObjId>& children() const { return children_; }

private:
    friend class Display;
    std::vector<ObjId> children_;
};

class Image : public DisplayObject {
public:
    Image() : DisplayObject(Kind::Image) {}
    std::string path;
};

class Rect : public DisplayObject {
public:
    Rect() : DisplayObject(Kind::Rect) {}
    Rgb fill{255, 255, 255};
    int fillAlpha = 255;
    void setFillColor(int r, int g, int b, int a = 255) { fill = {r, g, b}; fillAlpha = a; }
    void setSize(double w, double h) { setBox(w, h); }
};

class Line : public DisplayObject {
public:
    Line() : DisplayObject(Kind::Line) {}
    std::vector<Point> points;  // own coordinates
    double strokeWidth = 1;
    Rgb color{255, 255, 255};
    int colorAlpha = 255;
    void setColor(int r, int g, int b, int a = 255) { color = {r, g, b}; colorAlpha = a; }
    double width() const override;
    double height() const override;
};

class Text : public DisplayObject {
public:
    Text() : DisplayObject(Kind::Text) {}
    const std::string& text() const { return text_; }
    // Keeps the reference point where it is, so right-anchored texts keep their right edge.
    void setText(const std::string& t);
    void setTextColor(int r, int g, int b) { color = {r, g, b}; }
    std::string font;
    double size = 12;
    Rgb color{255, 255, 255};

private:
    friend class Display;
    std::string text_;
};

class Sprite : public DisplayObject {
public:
    Sprite() : DisplayObject(Kind::Sprite) {}
    int sheetId = 0;    // owned by the sprite system
    int spriteId = 0;
    int sheetFrame = 0;  // the sheet frame shown, 1-based; 0 none
    // The sprite system resizes the box at each frame change; the reference
    // point is kept, so bottom-centred feet stay put.
    void setFrameBox(double w, double h) { setBox(w, h); }
};

class Button : public DisplayObject {
public:
    Button() : DisplayObject(Kind::Button) {}
    std::string defaultPath;
    std::string pressedPath;
    bool pressed = false;
};

class Emitter : public DisplayObject {
public:
    Emitter() : DisplayObject(Kind::Emitter) {}
    int emitterId = 0;  // owned by the particle system
};

// The object moved to (x, y) and named; handed back, so that a builder can
// place what it makes in one line.
template <class T>
Handle<T> placed(Handle<T> object, double x, double y, const std::string& name) {
    object->x = x;
    object->y = y;
    object->name = name;
    return object;
}

}  // namespace engine
