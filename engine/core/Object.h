#pragma once
// Reference counting for everything the engine shares: nodes, actions, textures.
//
// Game code owns with Ref<T> and watches with WeakRef<T>; it never counts by hand. A freshly made
// object is held by the autorelease pool until the end of the frame, so `T::create()` may hand out a
// plain pointer that stays valid while the caller adds it somewhere.

#include <cstdint>
#include <utility>

namespace engine {

class Object {
public:
    Object() noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() noexcept { ++refs_; }
    void release() noexcept;
    /// Hands one reference to the pool, given back at the end of the frame.
    void autorelease();
    int referenceCount() const noexcept { return refs_; }
    /// Objects alive now, in every thread: what a scene left behind shows as growth between two counts.
    static long liveObjects() noexcept;

private:
    friend struct WeakState;
    int refs_ = 1;
    struct WeakState* weak_ = nullptr;
};

/// Gives back the references of objects made this frame that nobody kept.
void drainAutoreleasePool();

/// An owning handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    /// Takes over a reference that the caller already owns.
    static Ref adopt(T* p) {
        Ref r;
        r.p_ = p;
        return r;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    operator T*() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

/// Makes an object with one reference held by the pool, like `create()`.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    p->autorelease();
    return p;
}

/// A shared flag that outlives the object it watches.
struct WeakState {
    int refs = 1;
    bool alive = true;
    static WeakState* of(Object* o);
    void retain() noexcept { ++refs; }
    void release() noexcept {
        if (--refs == 0) delete this;
    }
};

/// A watching handle: becomes null when the object dies.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : p_(p), state_(p ? WeakState::of(p) : nullptr) {}
    WeakRef(const WeakRef& o) : p_(o.p_), state_(o.state_) {
        if (state_) state_->retain();
    }
    WeakRef& operator=(WeakRef o) noexcept {
        std::swap(p_, o.p_);
        std::swap(state_, o.state_);
        return *this;
    }
    ~WeakRef() {
        if (state_) state_->release();
    }
    T* get() const noexcept { return state_ && state_->alive ? p_ : nullptr; }
    T* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    /// An owning handle, or null when the object is gone.
    Ref<T> lock() const { return Ref<T>(get()); }

private:
    T* p_ = nullptr;
    WeakState* state_ = nullptr;
};

}  // namespace engine
