#pragma once
// Per-frame and timed callbacks, keyed by target and name, and a queue of functions posted from any
// thread to run on the engine thread at the next tick.
//
// A callback may schedule or unschedule anything, itself included; removal takes effect at once and
// the storage is reclaimed after the tick. Each target's timers and update are found through a map, so
// removing every target of a large scene costs what it holds, not the whole scheduler for each.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = ~0u;

    /// Calls fn every `interval` seconds (0: every frame) after `delay`, `repeat` times after the first.
    /// The same key on the same target replaces the earlier callback.
    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    /// Calls node->update(dt) every frame, lower priorities first.
    void scheduleUpdate(Node* node, int priority, bool paused);
    void unscheduleUpdate(Node* node);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Safe from any thread: fn runs on the engine thread at the start of the next tick.
    void performFunctionInMainThread(std::function<void()> fn);
    /// Runs the posted functions, the updates, then the timers.
    void update(float dt);
    /// Runs only the posted functions (a paused director's tick).
    void runPosted();
    /// Time scale for every callback (1 normally).
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    struct Timer {
        Callback fn;
        const void* target;
        std::string key;
        float interval, delay, elapsed = 0;
        unsigned repeat, fired = 0;
        bool paused, dead = false, started = false;
    };
    struct Update {
        Node* node;
        int priority;
        bool paused, dead = false;
    };
    /// What one target has scheduled: its live timers and its live update, if any.
    struct Target {
        std::vector<Timer*> timers;
        Update* update = nullptr;
    };
    using Doomed = std::vector<Callback>;
    /// Marks a live timer dead and takes it from its target. Outside a tick its callback moves into `doomed`,
    /// to be destroyed once the scheduler is consistent again (a callback may own what unschedules more).
    void kill(Timer* timer, Doomed& doomed);
    void killUpdate(Target& target);
    void forget(const void* target);
    /// Drops dead entries: always after a tick, otherwise once they outnumber the live ones.
    void reap(bool always);

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::unordered_map<const void*, Target> targets_;
    std::unordered_set<const void*> pausedTargets_;
    size_t deadTimers_ = 0, deadUpdates_ = 0;
    bool updatesSorted_ = true;
    bool updating_ = false;
    float timeScale_ = 1;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_, running_;
};

}  // namespace engine
