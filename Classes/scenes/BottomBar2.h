#pragma once
// The dragon event's bottom row: the way home to the main island and the shop. Held by value in the dragon
// event's scene, built from its layout's node "BottomBar": "node_return" and "node_shop", each with its
// button "btn" and its name "title". Engine thread only.

#include "engine/core/Types.h"

namespace engine {
class Node;
}
class MergeGameScene2;

class BottomBar2 {
public:
    /// The shop's tab that it chooses itself (the dragon event's shop opens on its building tab).
    static constexpr int SHOP_TAB_AUTO = 5;

    BottomBar2() = default;
    BottomBar2(const BottomBar2&) = delete;
    BottomBar2& operator=(const BottomBar2&) = delete;

    /// Wires both buttons (sound, bounce, then home or the shop) and writes their names.
    bool initWithScene(engine::Node* root, MergeGameScene2* scene);
    /// Nothing on this row changes by itself; kept so that the scene treats both modes' bars alike.
    void refresh() {}
    /// The two names in the current language and its font.
    void onLanguageChanged();

    engine::Vec2 getMainGamePosition() const;
    engine::Vec2 getShopPosition() const;

private:
    MergeGameScene2* scene_ = nullptr;
    engine::Node* home_ = nullptr;
    engine::Node* shop_ = nullptr;
};
