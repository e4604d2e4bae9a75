#include "engine/core/Object.h"

#include <atomic>
#include <vector>

namespace engine {

namespace {
std::vector<Object*>& pool() {
    thread_local std::vector<Object*> objects;
    return objects;
}
std::atomic<long> gLiveObjects{0};
}  // namespace

Object::Object() noexcept { gLiveObjects.fetch_add(1, std::memory_order_relaxed); }

long Object::liveObjects() noexcept { return gLiveObjects.load(std::memory_order_relaxed); }

Object::~Object() {
    gLiveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (weak_) {
        weak_->alive = false;
        weak_->release();
    }
}

void Object::release() noexcept {
    if (--refs_ != 0) return;
    // Watchers see it gone as soon as its destruction starts: while the destructors of its derived classes
    // and of its members run, the object is no longer what a WeakRef<T> promises.
    if (weak_) weak_->alive = false;
    delete this;
}

void Object::autorelease() { pool().push_back(this); }

void drainAutoreleasePool() {
    // Releasing may destroy objects whose destructors autorelease others; keep going until empty.
    auto& objects = pool();
    while (!objects.empty()) {
        std::vector<Object*> batch;
        batch.swap(objects);
        for (Object* o : batch)
            o->release();
    }
}

WeakState* WeakState::of(Object* o) {
    if (!o->weak_) o->weak_ = new WeakState();
    o->weak_->retain();
    return o->weak_;
}

}  // namespace engine
