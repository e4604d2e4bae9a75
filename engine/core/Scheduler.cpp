/*
 * Runs posted functions, then node updates, then keyed timers on each call of update. A target's
 * entry in targets_ points at objects that updates_ and timers_ own. Removing something marks it
 * dead and unlinks it from its target; reap takes it out of the owning list later, never during a
 * tick, so callbacks may schedule and unschedule while the lists are being walked. Only the queue
 * of posted functions is locked, so everything else belongs to the thread that calls update.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    // Declared first so that it is destroyed last: letting go of a callback can run destructors
    // that call the scheduler again, and by then the lists are in order.
    Doomed doomed;
    Target& entry = targets_[target];
    std::erase_if(entry.timers, [&](Timer* t) { return t->key == key && (kill(t, doomed), true); });
    auto timer = std::make_unique<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->paused = paused || isTargetPaused(target);
    entry.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Doomed doomed;
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    std::erase_if(it->second.timers, [&](Timer* t) { return t->key == key && (kill(t, doomed), true); });
    forget(target);
    reap(false);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() &&
           std::any_of(it->second.timers.begin(), it->second.timers.end(), [&](Timer* t) { return t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Doomed doomed;
    if (auto it = targets_.find(target); it != targets_.end()) {
        for (Timer* t : it->second.timers)
            kill(t, doomed);
        killUpdate(it->second);
        targets_.erase(it);
    }
    // Drops the paused mark too, so whatever is scheduled later under the same pointer doesn't
    // start paused because of it.
    pausedTargets_.erase(target);
    reap(false);
}

void Scheduler::scheduleUpdate(Node* node, int priority, bool paused) {
    Target& entry = targets_[node];
    // A node has one update entry; a second call changes its priority and ignores paused.
    if (entry.update) {
        entry.update->priority = priority;
    } else {
        updates_.push_back(std::make_unique<Update>(Update{node, priority, paused || isTargetPaused(node)}));
        entry.update = updates_.back().get();
    }
    updatesSorted_ = false;
}

void Scheduler::unscheduleUpdate(Node* node) {
    auto it = targets_.find(node);
    if (it == targets_.end()) return;
    killUpdate(it->second);
    forget(node);
    reap(false);
}

void Scheduler::pauseTarget(const void* target) {
    // Remembered even when nothing is scheduled, so what is added later starts paused as well.
    pausedTargets_.insert(target);
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (Timer* t : it->second.timers)
        t->paused = true;
    if (it->second.update) it->second.update->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (Timer* t : it->second.timers)
        t->paused = false;
    if (it->second.update) it->second.update->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.contains(target); }

void Scheduler::kill(Timer* timer, Doomed& doomed) {
    timer->dead = true;
    ++deadTimers_;
    // Inside a tick the callback may be the one running; it goes with the timer after the tick.
    if (!updating_) {
        doomed.push_back(std::move(timer->fn));
        timer->fn = nullptr;
    }
}

void Scheduler::killUpdate(Target& target) {
    if (!target.update) return;
    target.update->dead = true;
    target.update = nullptr;
    ++deadUpdates_;
}

void Scheduler::forget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.timers.empty() && !it->second.update) targets_.erase(it);
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::runPosted() {
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out so that the functions run without the lock: one that posts another doesn't
        // deadlock, and the new one waits for the next update.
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
        // Lower priorities run first; the stable sort keeps equal ones in the order they were
        // added.
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
        updatesSorted_ = true;
    }
    // Entries added during the walk wait for the next tick.
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        const Update& u = *updates_[i];
        if (u.dead || u.paused) continue;
        // Holds the node for the call, in case its own update drops the last other reference.
        Ref<Node> keep(u.node);
        keep->update(dt);
    }
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->paused) continue;
        t->elapsed += dt;
        // First run waits for the delay (or the interval when there is none), later ones for the interval.
        float wait = t->started ? t->interval : (t->delay > 0 ? t->delay : t->interval);
        while (!t->dead && t->elapsed >= wait) {
            // Keeps the remainder, so a long tick catches up: interval 0.5 and 1.2 elapsed,
            // without a delay, make two calls with step 0.5 and leave 0.2. With no interval the
            // timer runs at most once a tick and gets dt.
            t->elapsed = t->interval > 0 ? t->elapsed - wait : 0;
            t->started = true;
            float step = t->interval > 0 ? wait : dt;
            // repeat counts the runs after the first: with 2, fired goes 0, 1, 2 and the third
            // call is the last.
            bool last = t->repeat != REPEAT_FOREVER && t->fired >= t->repeat;
            ++t->fired;
            if (last) {
                Doomed none;  // stays empty inside a tick
                // Unlinked before the callback runs, so the callback can schedule the same key
                // again without hitting this timer.
                if (auto it = targets_.find(t->target); it != targets_.end()) std::erase(it->second.timers, t);
                kill(t, none);
                forget(t->target);
            }
            t->fn(step);
            if (t->interval <= 0) break;
            wait = t->interval;
        }
    }
    updating_ = false;
    reap(true);
}

void Scheduler::reap(bool always) {
    if (updating_) return;
    // Between ticks, sweeping waits until over half the list is dead: of 100 entries, 50 dead ones
    // stay and 51 are swept.
    if (deadUpdates_ && (always || deadUpdates_ * 2 > updates_.size())) {
        std::erase_if(updates_, [](auto& u) { return u->dead; });
        deadUpdates_ = 0;
    }
    if (!deadTimers_ || (!always && deadTimers_ * 2 <= timers_.size())) return;
    // The dead leave the list before they are destroyed: a callback may own what schedules or unschedules.
    std::vector<std::unique_ptr<Timer>> dead;
    dead.reserve(deadTimers_);
    size_t kept = 0;
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]->dead)
            dead.push_back(std::move(timers_[i]));
        else if (kept++ != i)
            timers_[kept - 1] = std::move(timers_[i]);
    }
    timers_.resize(kept);
    deadTimers_ = 0;
}

}  // namespace engine
