#pragma once
// Runs every node's actions each frame. Actions may be added or removed, and their targets removed,
// from inside any action's step.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Tells the target's actions whether it lies below a node off screen (Action::setBelowOffScreen).
    void setBelowOffScreen(const Node* target, bool below);
    void update(float dt);

private:
    struct Entry {
        Ref<Node> target;  // held while actions run, so a node removed without cleanup finishes them
        std::vector<Ref<Action>> actions;
        bool paused = false;
        bool dead = false;
        size_t slot = 0;  // its place in entries_
    };
    Entry* find(const Node* target) const;
    /// Removes the first action of the target with the tag, or every one when `all`.
    void removeByTag(int tag, Node* target, bool all);
    /// Outside update: drops the removed actions of one target, and the target when none is left, at a
    /// cost that does not grow with the number of targets (tearing down a large scene stays linear).
    void tidy(Entry* e);
    void reap();

    std::vector<Entry*> entries_;  // in the order targets arrived; null where one left outside update
    size_t holes_ = 0;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
    bool needsReap_ = false;
};

}  // namespace engine
