#pragma once
// The base of the small panels that open over an item. A panel closes once: its close listeners hear why
// (the item's own flow, or the board closing its current panel), then it leaves its parent.

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class ItemUI : public engine::Node {
public:
    enum CloseReason : int {
        CLOSE_BY_ITEM = 0,
        CLOSE_BY_BOARD = 1,
    };
    using CloseListener = std::function<void(CloseReason)>;

    static ItemUI* create();

    void addCloseListener(CloseListener listener) { closeListeners.push_back(std::move(listener)); }
    /// Calls the listeners in the order added, then removes the panel. A second close does nothing.
    virtual void close(CloseReason reason);
    bool isClosed() const { return closed_; }

    std::vector<CloseListener> closeListeners;

private:
    bool closed_ = false;
};
