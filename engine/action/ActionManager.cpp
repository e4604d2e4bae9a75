/*
 * Steps the actions running on each node, keeping one entry per target that is reachable both
 * through a map and through a list walked once per frame. An entry holds a reference to its target
 * until its last action is gone. Removal first nulls the action's slot. Outside the frame walk the
 * entry is tidied at once, while during the walk the empty slots stay until the closing reap, so
 * indices and entry pointers in use remain valid.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Entry* e : entries_)
        delete e;  // null for a hole
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        // The slot records the index the entry is about to take in the list, which tidy uses to
        // blank it without a search. The paused argument counts only here; a target that already
        // has an entry keeps its current state.
        e = new Entry{Ref<Node>(target), {}, paused, false, entries_.size()};
        entries_.push_back(e);
        byTarget_[target] = e;
    }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is used because stop() clears only the current one.
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    for (auto& a : e->actions) {
        if (a.get() == action) {
            a->markRemoved();
            a = nullptr;
            needsReap_ = true;
            break;
        }
    }
    if (!updating_) tidy(e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a) a->markRemoved();
        a = nullptr;
    }
    // Dropping the key now means an action added later in the same walk gets a fresh entry instead
    // of joining this dead one.
    byTarget_.erase(target);
    e->dead = needsReap_ = true;
    if (!updating_) tidy(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeByTag(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, Node* target) { removeByTag(tag, target, true); }

void ActionManager::removeByTag(int tag, Node* target, bool all) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            a->markRemoved();
            a = nullptr;
            needsReap_ = true;
            if (!all) break;
        }
    }
    if (!updating_) tidy(e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* e = find(target)) {
        for (auto& a : e->actions) {
            if (a && a->getTag() == tag) return a.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? std::count_if(e->actions.begin(), e->actions.end(), [](auto& a) { return a != nullptr; }) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    // A target without an entry has nowhere to keep the flag, so the call leaves no trace.
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::setBelowOffScreen(const Node* target, bool below) {
    Entry* e = find(target);
    if (!e) return;
    for (size_t j = 0; j < e->actions.size(); ++j) {
        if (Ref<Action> action = e->actions[j]) action->setBelowOffScreen(below);
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        if (!e || e->dead || e->paused) continue;
        // Actions added during the walk start stepping next frame.
        for (size_t j = 0, n = e->actions.size(); j < n && !e->dead; ++j) {
            // The extra reference keeps the action alive if its own step removes it.
            Ref<Action> action = e->actions[j];
            if (!action) continue;
            action->step(dt);
            // The step may have emptied this slot or killed the entry, so stop() is called only if
            // the action still sits where it was.
            if (action->isDone() && !e->dead && j < e->actions.size() && e->actions[j] == action) {
                action->stop();
                e->actions[j] = nullptr;
                needsReap_ = true;
            }
        }
    }
    // Cleared before reaping, so removals made by node destructors tidy their entries immediately.
    updating_ = false;
    reap();
}

void ActionManager::tidy(Entry* e) {
    std::erase_if(e->actions, [](auto& a) { return a == nullptr; });
    if (!e->actions.empty()) return;
    if (!e->dead) byTarget_.erase(e->target.get());
    e->dead = true;
    entries_[e->slot] = nullptr;
    // The holes are closed up once they are half the list, so each costs a constant share.
    if (++holes_ * 2 > entries_.size()) {
        // With four slots, the third hole triggers this, since 3 * 2 > 4; two holes do not.
        std::erase(entries_, nullptr);
        holes_ = 0;
        for (size_t i = 0; i < entries_.size(); ++i)
            entries_[i]->slot = i;
    }
    delete e;  // releasing the target may destroy nodes, whose destructors call back in here
}

void ActionManager::reap() {
    if (!needsReap_) return;
    needsReap_ = false;
    std::vector<Entry*> gone;
    for (Entry* e : entries_) {
        if (!e) continue;
        std::erase_if(e->actions, [](auto& a) { return a == nullptr; });
        if (e->actions.empty()) {
            // A dead entry's key was erased earlier and may now lead to a newer entry for the same
            // node, which must stay findable.
            if (!e->dead) byTarget_.erase(e->target.get());
            e->dead = true;
            gone.push_back(e);
        }
    }
    // The list and slots are made consistent before any delete, because re-entrant calls rely on
    // both.
    std::erase_if(entries_, [](Entry* e) { return !e || e->dead; });
    holes_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->slot = i;
    // Releasing targets may destroy nodes, whose destructors call back in here.
    for (Entry* e : gone)
        delete e;
}

}  // namespace engine
