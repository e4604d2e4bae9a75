#pragma once
// The base of the small panels that open over an item. A panel closes once: its close listeners hear why
// (the item's own flow, or the board closing its current panel), then it leaves its parent.
//
// Every panel is made the same way (createPanel): constructed, registered with the localisation when it
// shows texts, its node init run, handed to reference counting; the item then calls the class's
// initWith... and gives it to the board (MergeBoardBase::addItemUI), which places it over the item.

#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"
#include "pro/Localization.h"
#include "pro/Util.h"

namespace engine::ui {
class Text;
}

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

    /// Two-phase creation of any panel class: null, and nothing left behind, when its init fails.
    template <class T>
    static T* createPanel() {
        T* panel = new (std::nothrow) T();
        if (!panel) return nullptr;
        if constexpr (std::is_base_of_v<pro::ILocalized, T>) pro::Localization::getInstance()->registerLocalized(panel);
        if (!panel->init()) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }

protected:
    /// Loads a layout and moves its child `child` onto the panel (the rest of the layout goes); null, loudly,
    /// when either is missing.
    engine::Node* adoptLayoutChild(const std::string& layout, const char* child);

private:
    bool closed_ = false;
};

/// Says loudly that a layout lacks a node the game reads.
void reportMissingNode(const engine::Node* root, const char* name);
/// A node of type T found by name below root (as pro::Util::getChildByName); loud when it is missing.
template <class T = engine::Node>
T* layoutNode(const engine::Node* root, const char* name) {
    T* node = root ? pro::Util::getChildByName<T>(root, name) : nullptr;
    if (!node) reportMissingNode(root, name);
    return node;
}

/// A text of a panel takes the panel font and the localised text of key.
void setLocalizedText(engine::ui::Text* text, const char* key);
