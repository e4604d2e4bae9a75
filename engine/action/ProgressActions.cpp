/*
 * Two timed actions move a timer's percentage in a straight line: startWithTarget finds the timer,
 * then update sets the value that belongs to the fraction t.
 */
#include "engine/action/ProgressActions.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float to) {
    auto* a = makeAutoreleased<ProgressTo>();
    a->initWithDuration(duration);
    a->to_ = to;
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    // Read at each start, not in create, so a rerun begins from wherever the timer then stands.
    if (timer_) from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
    // With from_ 20, to_ 80 and t 0.25 this sets 35.
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* a = makeAutoreleased<ProgressFromTo>();
    a->initWithDuration(duration);
    a->from_ = from;
    a->to_ = to;
    return a;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
