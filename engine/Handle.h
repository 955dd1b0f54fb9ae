#pragma once
// Non-owning references to display objects. A handle names an object by slot
// and generation; once the object is removed the handle is inert: exists() is
// false, writes go to a scratch object and reads give neutral values.
#include <cstdint>
#include <type_traits>

namespace engine {

class Display;
class DisplayObject;

struct ObjId {
    std::uint32_t index = 0;  // 0 is the null id
    std::uint32_t gen = 0;
    bool operator==(const ObjId&) const = default;
    bool isNull() const { return index == 0; }
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(Display* display, ObjId id) : display_(display), id_(id) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : display_(other.display()), id_(other.id()) {}

    bool exists() const;
    // The live object, or nullptr once it is gone.
    T* get() const;
    // The live object, or a freshly reset scratch object that absorbs writes.
    T* operator->() const;
    T& operator*() const { return *operator->(); }

    ObjId id() const { return id_; }
    Display* display() const { return display_; }
    bool isNull() const { return id_.isNull(); }
    void reset() { *this = Handle{}; }

    template <class U>
    bool operator==(const Handle<U>& o) const { return id_ == o.id(); }

    // A checked downcast: empty when the object is not a U.
    template <class U>
    Handle<U> as() const;

private:
    Display* display_ = nullptr;
    ObjId id_;
};

}  // namespace engine
