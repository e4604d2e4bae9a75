#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    // An action run again after it was taken away starts afresh.
    removed_ = false;
    originalTarget_ = target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration;
    elapsed_ = 0;
    done_ = false;
    return true;
}

bool ActionInterval::isDone() const { return done_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    // Counting the first frame's time too keeps a chain of actions from drifting a frame per link.
    elapsed_ += dt;
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.f, 1.f) : 1.f;
    done_ = t >= 1.f;
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    auto* a = makeAutoreleased<RepeatForever>();
    a->inner_ = inner;
    return a;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    auto* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Ref<ActionInterval> inner = inner_;
    inner->step(dt);
    if (inner->isDone() && target_) {
        // Carry the time past the end into the next pass so long runs don't drift.
        float over = inner->getElapsed() - inner->getDuration();
        inner->startWithTarget(target_);
        if (over > 0) inner->step(over);
    }
}

Speed* Speed::create(ActionInterval* inner, float speed) {
    if (!inner) return nullptr;
    auto* a = makeAutoreleased<Speed>();
    a->inner_ = inner;
    a->speed_ = speed;
    return a;
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace engine
