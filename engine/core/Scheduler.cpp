#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->paused = paused || isTargetPaused(target);
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& t : timers_) {
        if (!t->dead && t->target == target && t->key == key) {
            t->dead = true;
            needsReap_ = true;
        }
    }
    if (!updating_) reap();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](auto& t) { return !t->dead && t->target == target && t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_) {
        if (t->target == target && !t->dead) t->dead = needsReap_ = true;
    }
    unscheduleUpdate(static_cast<Node*>(const_cast<void*>(target)));
    std::erase(pausedTargets_, target);
    if (!updating_) reap();
}

void Scheduler::scheduleUpdate(Node* node, int priority, bool paused) {
    for (auto& u : updates_) {
        if (u.node == node && !u.dead) {
            u.priority = priority;
            updatesSorted_ = false;
            return;
        }
    }
    updates_.push_back({node, priority, paused || isTargetPaused(node)});
    updatesSorted_ = false;
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (auto& u : updates_) {
        if (u.node == node && !u.dead) u.dead = needsReap_ = true;
    }
}

void Scheduler::pauseTarget(const void* target) {
    if (!isTargetPaused(target)) pausedTargets_.push_back(target);
    for (auto& t : timers_) {
        if (t->target == target) t->paused = true;
    }
    for (auto& u : updates_) {
        if (u.node == target) u.paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    std::erase(pausedTargets_, target);
    for (auto& t : timers_) {
        if (t->target == target) t->paused = false;
    }
    for (auto& u : updates_) {
        if (u.node == target) u.paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::runPosted() {
    {
        std::lock_guard lock(postedMutex_);
        running_.swap(posted_);
    }
    for (auto& fn : running_)
        fn();
    running_.clear();
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    runPosted();

    updating_ = true;
    if (!updatesSorted_) {
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const Update& a, const Update& b) { return a.priority < b.priority; });
        updatesSorted_ = true;
    }
    // Entries added during the walk wait for the next tick.
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        if (updates_[i].dead || updates_[i].paused) continue;
        Ref<Node> keep(updates_[i].node);
        keep->update(dt);
    }
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->paused) continue;
        t->elapsed += dt;
        // First run waits for the delay (or the interval when there is none), later ones for the interval.
        float wait = t->started ? t->interval : (t->delay > 0 ? t->delay : t->interval);
        while (!t->dead && t->elapsed >= wait) {
            t->elapsed = t->interval > 0 ? t->elapsed - wait : 0;
            t->started = true;
            float step = t->interval > 0 ? wait : dt;
            bool last = t->repeat != REPEAT_FOREVER && t->fired >= t->repeat;
            ++t->fired;
            if (last) t->dead = needsReap_ = true;
            t->fn(step);
            if (t->interval <= 0) break;
            wait = t->interval;
        }
    }
    updating_ = false;
    reap();
}

void Scheduler::reap() {
    if (!needsReap_) return;
    needsReap_ = false;
    std::erase_if(timers_, [](auto& t) { return t->dead; });
    std::erase_if(updates_, [](auto& u) { return u.dead; });
}

}  // namespace engine
