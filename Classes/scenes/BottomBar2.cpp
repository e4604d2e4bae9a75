/*
 * Wires the event row's two buttons to its scene and titles them, keeping the two parent nodes so
 * that titles and positions can be looked up beneath them later.
 */
#include "scenes/BottomBar2.h"

#include "engine/scene/Node.h"
#include "scenes/BarButtons.h"
#include "scenes/MergeGameScene2.h"

bool BottomBar2::initWithScene(engine::Node* root, MergeGameScene2* scene) {
    scene_ = scene;
    home_ = bar::find(root, "node_return");
    shop_ = bar::find(root, "node_shop");
    bar::onPress(
        bar::find(home_, "btn"),
        [this] {
            if (scene_) scene_->gotoMainGame();
        },
        true);
    bar::onPress(
        bar::find(shop_, "btn"),
        [this] {
            if (scene_) scene_->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_AUTO), false);
        },
        true);
    bar::spreadAcross(root);
    onLanguageChanged();
    return true;
}

void BottomBar2::onLanguageChanged() {
    bar::setTitle(home_, "Main Game");
    bar::setTitle(shop_, "Shop");
}

// Looks the button up on each call; a missing one is reported and gives the zero vector.
engine::Vec2 BottomBar2::getMainGamePosition() const { return bar::worldOf(bar::find(home_, "btn")); }
engine::Vec2 BottomBar2::getShopPosition() const { return bar::worldOf(bar::find(shop_, "btn")); }
