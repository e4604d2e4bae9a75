/*
 * Declares actions that are built once, started on a node, stepped with a progress that ends at 1,
 * and then stopped. create returns an unstarted action holding only its settings, and clone copies
 * those settings but not the progress, so one action can serve as the pattern for many nodes.
 * reverse builds the opposite action, or gives null for the moves to a fixed point, which know
 * their offset only once started. Containers hold their children by Ref and pass start, update,
 * stop and markRemoved down to them.
 */
#pragma once
// The actions the game composes: moves, scales, turns, fades and tints over time; calls, waits and
// visibility changes at once; and the containers that sequence, overlap, repeat and ease them.
// Durations are in seconds, angles in degrees clockwise, positions in the parent's design units.

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Tween.h"
#include "engine/core/Types.h"

namespace engine {

// Containers

/// Runs actions one after another.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Marks the whole subtree, because the callback that removes the outermost action may run
    // several containers deep, and each container tests only its own removed_ before going on.
    void markRemoved() override {
        removed_ = true;
        for (auto& a : actions_)
            a->markRemoved();
    }
    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    // Index of the child in progress; equal to actions_.size() once all have finished.
    size_t current_ = 0;
    bool currentStarted_ = false;
};

/// Runs actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void markRemoved() override {
        removed_ = true;
        for (auto& a : actions_)
            a->markRemoved();
    }
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    // One flag per child at the same index, set when update has stopped that child and cleared by
    // startWithTarget.
    std::vector<bool> finished_;
};

/// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void markRemoved() override {
        removed_ = true;
        inner_->markRemoved();
    }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ref<FiniteTimeAction> inner_;
    // times_ is at least 1. done_ counts the passes finished in this run, which also makes it the
    // index of the current pass.
    unsigned times_ = 1, done_ = 0;
};

/// An interval action with its time eased by a curve.
class EaseAction : public ActionInterval {
public:
    // Takes on the inner action's length, so easing changes the pace within the run and not its
    // duration. A null inner action gives null.
    static EaseAction* create(ActionInterval* inner, Tween curve, float param = 0);
    /// A curve of the caller's own.
    static EaseAction* create(ActionInterval* inner, std::function<float(float)> curve);
    void markRemoved() override {
        removed_ = true;
        inner_->markRemoved();
    }
    EaseAction* clone() const override;
    EaseAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    Ref<ActionInterval> inner_;
    Tween curve_ = Tween::LINEAR;
    float param_ = 0;
    // When set, it is used in place of curve_, which is then Tween::CUSTOM.
    std::function<float(float)> custom_;
};

/// The easings by their usual names: `EaseSineOut::create(ScaleTo::create(0.2f, 1))`.
template <Tween Curve>
struct Ease {
    // The curve is a template argument, so each alias below is a type of its own with a
    // one-argument create; param keeps its default of 0.
    static EaseAction* create(ActionInterval* inner) { return EaseAction::create(inner, Curve); }
};
using EaseSineIn = Ease<Tween::SINE_IN>;
using EaseSineOut = Ease<Tween::SINE_OUT>;
using EaseSineInOut = Ease<Tween::SINE_IN_OUT>;
using EaseQuadraticActionIn = Ease<Tween::QUAD_IN>;
using EaseQuadraticActionOut = Ease<Tween::QUAD_OUT>;
using EaseQuadraticActionInOut = Ease<Tween::QUAD_IN_OUT>;
using EaseCubicActionIn = Ease<Tween::CUBIC_IN>;
using EaseCubicActionOut = Ease<Tween::CUBIC_OUT>;
using EaseCubicActionInOut = Ease<Tween::CUBIC_IN_OUT>;
using EaseExponentialIn = Ease<Tween::EXPO_IN>;
using EaseExponentialOut = Ease<Tween::EXPO_OUT>;
using EaseExponentialInOut = Ease<Tween::EXPO_IN_OUT>;
using EaseCircleActionIn = Ease<Tween::CIRC_IN>;
using EaseCircleActionOut = Ease<Tween::CIRC_OUT>;
using EaseCircleActionInOut = Ease<Tween::CIRC_IN_OUT>;
using EaseBackIn = Ease<Tween::BACK_IN>;
using EaseBackOut = Ease<Tween::BACK_OUT>;
using EaseBackInOut = Ease<Tween::BACK_IN_OUT>;
using EaseBounceIn = Ease<Tween::BOUNCE_IN>;
using EaseBounceOut = Ease<Tween::BOUNCE_OUT>;
using EaseBounceInOut = Ease<Tween::BOUNCE_IN_OUT>;
using EaseElasticIn = Ease<Tween::ELASTIC_IN>;
using EaseElasticOut = Ease<Tween::ELASTIC_OUT>;
using EaseElasticInOut = Ease<Tween::ELASTIC_IN_OUT>;
/// t to the power of `rate`.
struct EaseIn {
    static EaseAction* create(ActionInterval* inner, float rate) {
        return EaseAction::create(inner, Tween::RATE_IN, rate);
    }
};
// Reversing an EaseIn gives this curve with the same rate, and reversing this one gives the EaseIn
// curve.
struct EaseOut {
    static EaseAction* create(ActionInterval* inner, float rate) {
        return EaseAction::create(inner, Tween::RATE_OUT, rate);
    }
};
// Reversing keeps this curve and its rate, as an in-out curve is its own mirror.
struct EaseInOut {
    static EaseAction* create(ActionInterval* inner, float rate) {
        return EaseAction::create(inner, Tween::RATE_IN_OUT, rate);
    }
};

// Over time

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_{0, 0}, start_{0, 0};
};

// Moves to a fixed point by working out a MoveBy offset at each start, so a second run from the
// end point stands still.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo* clone() const override { return create(duration_, end_); }
    // Replaces the inherited reverse, which would negate a delta_ that is not known before the
    // start. Null here also makes the reverse of a surrounding Sequence, Spawn, Repeat or easing
    // null.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_{0, 0};
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // For ScaleTo, endX_ and endY_ are the final scale; for ScaleBy they are factors. The shared
    // update reads only the start and delta values, so it serves both.
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    ScaleBy* clone() const override { return create(duration_, endX_, endY_); }
    // The reciprocal undoes the factor: 2 doubles the scale and 0.5 brings it back. This needs
    // factors other than 0.
    ScaleBy* reverse() const override { return create(duration_, 1 / endX_, 1 / endY_); }
    void startWithTarget(Node* target) override;
};

class RotateTo : public ActionInterval {
public:
    /// Turns the shorter way round to the angle.
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0, start_ = 0, delta_ = 0;
};

// Turns by a signed amount and keeps whole turns, so 720 spins the node twice, where RotateTo
// would drop them.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override { return create(duration_, delta_); }
    RotateBy* reverse() const override { return create(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override { return create(duration_, end_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t end_ = 255, start_ = 255;
};

// Fades to 255 from the opacity the node has at the start, so one already at 255 shows no change;
// set it to 0 first for a full fade.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration_); }
    // Defined in the source file because FadeOut is declared only below, which also rules it out
    // as the return type here.
    FadeTo* reverse() const override;
};

// Ends at opacity 0 but leaves the node's visible flag alone, unlike Hide.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

// Takes each colour channel from its value at the start to the given one, all at the same pace;
// opacity is not touched.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override { return create(duration_, end_.r, end_.g, end_.b); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B end_, start_;
};

// BezierBy reads these points as offsets from the node's start, BezierTo as positions in the
// parent.
struct BezierConfig {
    Vec2 endPosition{0, 0};
    Vec2 controlPoint1{0, 0};
    Vec2 controlPoint2{0, 0};
};

/// A cubic Bezier move, relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override { return create(duration_, config_); }
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig config_;
    Vec2 start_{0, 0};
};

/// A cubic Bezier move to absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override { return create(duration_, absolute_); }
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    // The points as given. config_ is rebuilt from them at each start, so clone has to copy these
    // and not the offsets.
    BezierConfig absolute_;
};

/// Hops by a distance in `jumps` parabolic jumps of a height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_{0, 0}, start_{0, 0};
    float height_ = 0;
    // Both factories raise it to at least 1, so the path has at least one whole arc.
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_{0, 0};
};

/// Blinks a node `times` times by toggling its visibility.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override { return create(duration_, times_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int times_ = 1;
    // Read at the start and put back by stop, so a blink cut short restores the node and a hidden
    // node ends hidden.
    bool wasVisible_ = true;
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
    // There is nothing to do per step; the wait comes from the length, which Sequence adds to its
    // total.
    void update(float) override {}
};

/// Drives a value from one number to another, handing each step to a function.
class ActionFloat : public ActionInterval {
public:
    static ActionFloat* create(float duration, float from, float to, std::function<void(float)> fn);
    ActionFloat* clone() const override { return create(duration_, from_, to_, fn_); }
    void update(float t) override;

private:
    float from_ = 0, to_ = 0;
    std::function<void(float)> fn_;
};

/// Runs an action on another node than the one it is given to.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    void markRemoved() override {
        removed_ = true;
        inner_->markRemoved();
    }
    TargetedAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Held by Ref, so the other node lives at least as long as this action.
    Ref<Node> forced_;
    Ref<FiniteTimeAction> inner_;
};

// At once

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    CallFunc* clone() const override { return create(fn_); }
    // The reverse makes the same call again, so a CallFunc does not keep a Sequence from being
    // reversed.
    CallFunc* reverse() const override { return create(fn_); }
    void update(float) override;

private:
    std::function<void()> fn_;
};

/// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    CallFuncN* clone() const override { return create(fn_); }
    void update(float) override;

private:
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    // Returns the base type because Hide is not yet declared here, and a covariant return type has
    // to be complete.
    ActionInstant* reverse() const override;
    void update(float) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return create(); }
    void update(float) override;
};

/// Removes the node from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float) override;

private:
    // When false, the actions still running on the node go on to their end after it has left its
    // parent.
    bool cleanup_ = true;
};

// Sets the position in one step, so a move that follows it in a Sequence starts from there.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    Place* clone() const override { return create(position_); }
    void update(float) override;

private:
    Vec2 position_{0, 0};
};

}  // namespace engine
