#pragma once
// Actions that move a progress timer's percentage (0..100) over time. On any other node they do nothing.

#include "engine/action/Action.h"

namespace engine {

class ProgressTimer;

/// From the timer's percentage at the start to `to`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float to);
    ProgressTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0, to_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
    ProgressFromTo* reverse() const override { return create(duration_, to_, from_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0, to_ = 0;
};

}  // namespace engine
