#pragma once
// Actions change a node over time. An interval action maps elapsed time to a fraction t in 0..1 and
// calls update(t), with t exactly 1 on its last step; an instant action acts once.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    /// The mirror action, where one exists; null otherwise.
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by dt seconds of real time.
    virtual void step(float dt) = 0;
    /// Applies the fraction t (0..1) of the action.
    virtual void update(float t) = 0;
    /// Told when its target comes to lie below a node off screen (true), where what it shows may wait,
    /// and when that ends (false), where it shows at once what it put off.
    virtual void setBelowOffScreen(bool) {}

    /// The manager has taken the action away mid-step; containers stop stepping their children.
    virtual void markRemoved() { removed_ = true; }
    bool isRemoved() const { return removed_; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    bool removed_ = false;
};

/// An action with a length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    float elapsed_ = 0;
    bool done_ = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    bool done_ = false;
};

/// Repeats an interval action until it is stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);
    void markRemoved() override {
        removed_ = true;
        inner_->markRemoved();
    }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override {}

private:
    Ref<ActionInterval> inner_;
};

/// Changes the speed of an action.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* inner, float speed);
    void markRemoved() override {
        removed_ = true;
        inner_->markRemoved();
    }
    Speed* clone() const override;
    bool isDone() const override { return inner_->isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { inner_->step(dt * speed_); }
    void update(float) override {}
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }

private:
    Ref<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace engine
