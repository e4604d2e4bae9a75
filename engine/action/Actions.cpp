/*
 * Builds the actions and turns a progress value t, with 1 as the end, into changes on a node. The
 * factories store settings only; startWithTarget reads the node's state, and the interval actions
 * then compute each value from that saved start and not from the last step, so uneven frames add
 * no drift. Containers convert their own t into a local one for each child. A child's update may
 * run a callback that removes the action being stepped, so Sequence, Spawn and Repeat test
 * removed_ again after it before they go on.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
template <class T>
T* made() {
    return makeAutoreleased<T>();
}
// Gives the offset from the start on a cubic curve whose first point is the origin, hence no u * u
// * u term. At t = 0.5 the weights are 0.375 for c1, 0.375 for c2 and 0.125 for the end.
Vec2 bezier(float t, Vec2 c1, Vec2 c2, Vec2 end) {
    float u = 1 - t;
    return 3 * t * u * u * c1 + 3 * t * t * u * c2 + t * t * t * end;
}
}  // namespace

// Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// Null entries are skipped, so the result of a factory that returned null can be passed straight
// in. The length is the sum of the children: 1 s and 2 s give 3 s.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = made<Sequence>();
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->actions_.emplace_back(a);
        total += a->getDuration();
    }
    s->initWithDuration(total);
    return s;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& a : actions_)
        copies.push_back(a->clone());
    return create(copies);
}

// Reverses the children and their order, so the last step is undone first. One child without a
// reverse makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// Starts no child. Each is started by update when its turn comes, so a MoveBy after another move
// reads the position that move left.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the child in progress needs stopping: update has stopped those before it, and the later
// ones have not started.
void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    ActionInterval::stop();
}

// Maps t to seconds and works on from current_. With children of 1 s and 2 s, t = 0.5 gives at =
// 1.5: the first gets update(1) and stop, then the second starts and gets (1.5 - 1) / 2 = 0.25.
// One long frame can thus finish several children. Within a run current_ only grows, so a finished
// child does not run again even if an easing lowers t.
void Sequence::update(float t) {
    float at = t * duration_;
    float start = 0;
    for (size_t i = 0; i < current_; ++i)
        start += actions_[i]->getDuration();
    // Finish every action whose end has passed, then advance the one in progress.
    while (current_ < actions_.size() && !removed_) {
        FiniteTimeAction* a = actions_[current_].get();
        Ref<FiniteTimeAction> keep(a);
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        float d = a->getDuration();
        // The t >= 1 test finishes the remaining children even when rounding in the summed lengths
        // leaves at just short of the end.
        if (t >= 1 || at >= start + d) {
            a->update(1);
            // Returning here leaves currentStarted_ true, so stop still reaches this child.
            if (removed_) return;
            a->stop();
            currentStarted_ = false;
            ++current_;
            start += d;
            continue;
        }
        a->update(d > 0 ? (at - start) / d : 1);
        break;
    }
}

// Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = made<Spawn>();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    return s;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& a : actions_)
        copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// All children start at once and read the same state. Two moves in one Spawn therefore do not add
// up: each sets the position from the same start, and the later in the list wins.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

// Skips the children that update has already stopped. The flags are sized by startWithTarget,
// which must therefore have run first.
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}

// Scales t to each child's own length. With children of 1 s and 2 s, t = 0.75 gives at = 1.5: the
// first is capped at 1, stopped and marked finished, and the second gets 0.75.
void Spawn::update(float t) {
    float at = t * duration_;
    for (size_t i = 0; i < actions_.size() && !removed_; ++i) {
        if (finished_[i]) continue;
        Ref<FiniteTimeAction> a = actions_[i];
        float d = a->getDuration();
        float local = d > 0 ? std::min(1.f, at / d) : 1.f;
        a->update(t >= 1 ? 1.f : local);
        if (removed_) return;
        if (t >= 1 || local >= 1) {
            a->stop();
            finished_[i] = true;
        }
    }
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = made<Repeat>();
    r->inner_ = action;
    r->times_ = std::max(1u, times);
    r->initWithDuration(action->getDuration() * r->times_);
    return r;
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    auto* inner = inner_->reverse();
    return inner ? create(inner, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Scales t to a count of passes. With times_ = 3, t = 0.5 gives 1.5: the first pass gets update(1)
// and stop, the inner action starts again, and the second pass gets 0.5. The restart reads the
// node afresh, so a repeated MoveBy goes on from where the last pass ended.
void Repeat::update(float t) {
    float passes = t * times_;
    while (done_ < times_ && (t >= 1 || passes >= done_ + 1) && !removed_) {
        inner_->update(1);
        if (removed_) return;
        inner_->stop();
        ++done_;
        if (done_ < times_) inner_->startWithTarget(target_);
    }
    if (done_ < times_ && !removed_) inner_->update(passes - done_);
}

// Easing

EaseAction* EaseAction::create(ActionInterval* inner, Tween curve, float param) {
    if (!inner) return nullptr;
    auto* e = made<EaseAction>();
    e->inner_ = inner;
    e->curve_ = curve;
    e->param_ = param;
    e->initWithDuration(inner->getDuration());
    return e;
}

EaseAction* EaseAction::create(ActionInterval* inner, std::function<float(float)> curve) {
    EaseAction* e = create(inner, Tween::CUSTOM);
    if (e) e->custom_ = std::move(curve);
    return e;
}

EaseAction* EaseAction::clone() const {
    EaseAction* e = create(inner_->clone(), curve_, param_);
    e->custom_ = custom_;
    return e;
}

namespace {
/// The mirror curve: ease-in becomes ease-out and back; in-out and linear stay.
Tween mirrored(Tween t) {
    int n = static_cast<int>(t);
    // Values 1 to 30 are taken in threes: in, out, in-out. 4 has phase 0 and becomes 5, 5 has
    // phase 1 and becomes 4, and 6 stays. Curves added in this range have to keep that grouping.
    if (n >= 1 && n <= 30) {
        int phase = (n - 1) % 3;
        if (phase == 0) return static_cast<Tween>(n + 1);
        if (phase == 1) return static_cast<Tween>(n - 1);
    }
    if (t == Tween::RATE_IN) return Tween::RATE_OUT;
    if (t == Tween::RATE_OUT) return Tween::RATE_IN;
    return t;
}
}  // namespace

// A curve f played backwards is 1 - f(1 - t), which makes an ease-in an ease-out, so the curve is
// mirrored along with the inner action.
EaseAction* EaseAction::reverse() const {
    ActionInterval* inner = inner_->reverse();
    return inner ? create(inner, mirrored(curve_), param_) : nullptr;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The curve's result is passed on without a clamp, so the inner action can be given values below 0
// or above 1.
void EaseAction::update(float t) { inner_->update(custom_ ? custom_(t) : tween(curve_, t, param_)); }

// Moves

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = made<MoveBy>();
    a->initWithDuration(duration);
    a->delta_ = delta;
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* a = made<MoveTo>();
    a->initWithDuration(duration);
    a->end_ = position;
    return a;
}

// The base call comes first because it sets start_. The offset is worked out anew at each start,
// from wherever the node then is.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = made<ScaleTo>();
    a->initWithDuration(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = made<ScaleBy>();
    a->initWithDuration(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}

// Here endX_ and endY_ are factors. From a scale of 2, a factor of 1.5 gives a delta of 3 - 2 = 1,
// and the inherited update ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): ScaleTo's start would take the factors for the end scale
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = made<RotateTo>();
    a->initWithDuration(duration);
    a->end_ = degrees;
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    // From 350 to 90 the plain difference is -260. Adding 540 gives 280, which the remainder by
    // 360 leaves as it is, and less 180 that is 100: the node turns on to 450, the same angle as
    // 90. An exact half turn comes out as -180.
    delta_ = end_ - start_;
    // The shorter way round.
    delta_ = std::fmod(delta_ + 540.f, 360.f) - 180.f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = made<RotateBy>();
    a->initWithDuration(duration);
    a->delta_ = degrees;
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// Fades and tints

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = made<FadeTo>();
    a->initWithDuration(duration);
    a->end_ = opacity;
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The uint8_t operands are promoted to int, so a falling fade has a negative difference: 200
    // to 50 at t = 0.5 gives 200 - 75 = 125.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(start_ + (end_ - start_) * t)));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = made<FadeIn>();
    a->initWithDuration(duration);
    a->end_ = 255;
    return a;
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* a = made<FadeOut>();
    a->initWithDuration(duration);
    a->end_ = 0;
    return a;
}

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = made<TintTo>();
    a->initWithDuration(duration);
    a->end_ = {r, g, b};
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

// Curves and jumps

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = made<BezierBy>();
    a->initWithDuration(duration);
    a->config_ = config;
    return a;
}

// Runs the same curve from its far end: the points become relative to endPosition and the controls
// swap. An end of (100, 0) with controls (20, 50) and (80, 50) reverses to (-100, 0) with controls
// (-20, 50) and (-80, 50).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (target_)
        target_->setPosition(start_ + bezier(t, config_.controlPoint1, config_.controlPoint2, config_.endPosition));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = made<BezierTo>();
    a->initWithDuration(duration);
    a->absolute_ = config;
    return a;
}

// Turns the absolute points into the offsets that the inherited update expects. The base call must
// come first, since it sets start_.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    config_.controlPoint1 = absolute_.controlPoint1 - start_;
    config_.controlPoint2 = absolute_.controlPoint2 - start_;
    config_.endPosition = absolute_.endPosition - start_;
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* a = made<JumpBy>();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = std::max(1, jumps);
    return a;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Adds an arc to the straight path. frac is the progress within the current jump, and 4 * frac *
// (1 - frac) peaks at 1 when frac is 0.5; with two jumps, t = 0.25 is the top of the first.
void JumpBy::update(float t) {
    if (!target_) return;
    float frac = std::fmod(t * jumps_, 1.f);
    // Keeps the arc at 0 when an easing carries t past 1.
    if (t >= 1) frac = 0;
    float y = height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_ + delta_ * t + Vec2(0, y));
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* a = made<JumpTo>();
    a->initWithDuration(duration);
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = std::max(1, jumps);
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

Blink* Blink::create(float duration, int times) {
    auto* a = made<Blink>();
    a->initWithDuration(duration);
    a->times_ = std::max(1, times);
    return a;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

// Each slice is hidden in its first half and visible in its second. With two blinks the slice is
// 0.5, so t = 0.1 hides the node, 0.4 shows it and 0.6 hides it again.
void Blink::update(float t) {
    if (!target_) return;
    float slice = 1.f / times_;
    target_->setVisible(t >= 1 || std::fmod(t, slice) > slice / 2);
}

DelayTime* DelayTime::create(float duration) {
    auto* a = made<DelayTime>();
    a->initWithDuration(duration);
    return a;
}

ActionFloat* ActionFloat::create(float duration, float from, float to, std::function<void(float)> fn) {
    auto* a = made<ActionFloat>();
    a->initWithDuration(duration);
    a->from_ = from;
    a->to_ = to;
    a->fn_ = std::move(fn);
    return a;
}

void ActionFloat::update(float t) {
    if (fn_) fn_(from_ + (to_ - from_) * t);
}

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return nullptr;
    auto* a = made<TargetedAction>();
    a->initWithDuration(action->getDuration());
    a->forced_ = target;
    a->inner_ = action;
    return a;
}

TargetedAction* TargetedAction::clone() const { return create(forced_.get(), inner_->clone()); }

// The base gets the node the action was given to, while the inner action works on forced_ alone.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forced_.get());
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) { inner_->update(t); }

// Instant actions

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = made<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

void CallFunc::update(float) {
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = made<CallFuncN>();
    a->fn_ = std::move(fn);
    return a;
}

void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

Show* Show::create() { return made<Show>(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return made<Hide>(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return made<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = made<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}

// The node leaves its parent in the middle of a step, while an enclosing container may still be in
// its own update.
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(Vec2 position) {
    auto* a = made<Place>();
    a->position_ = position;
    return a;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
