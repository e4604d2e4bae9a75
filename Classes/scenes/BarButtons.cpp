/*
 * Finds layout nodes by path and drives them as buttons, titles and rows for the bars. Lookups go
 * through find, which reports a missing node and returns null; the other helpers accept that null
 * and do nothing, or answer false or the zero vector, so a bar can chain them unchecked. The
 * helpers keep no state: a press handler lives in the listener added to its widget.
 */
#include "scenes/BarButtons.h"

#include <string>

#include "dialogs/GameDialog.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/Localization.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"

namespace bar {

namespace {
/// The plain click every bar button makes.
constexpr int SOUND_CLICK = 0;
}  // namespace

engine::Node* find(engine::Node* root, const char* path) {
    engine::Node* node = root ? engine::LayoutLoader::findNode(root, path) : nullptr;
    if (!node) engine::fail("bar: no node {}", path);
    return node;
}

void onPress(engine::Node* button, std::function<void()> action, bool sound, engine::Node* animated) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (!widget) return;
    // When animated is given but is not a widget this is null, and the action then runs at once,
    // without a bounce.
    auto* bouncing = dynamic_cast<engine::ui::Widget*>(animated ? animated : button);
    widget->addClickEventListener([bouncing, sound, action = std::move(action)](engine::ui::Widget*) {
        if (sound) pro::SoundManager::playEffectSound(SOUND_CLICK);
        if (bouncing)
            pro::Util::doButtonClick(bouncing, action);
        else if (action)
            action();
    });
}

void onClick(engine::Node* button, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (!widget) return;
    widget->addClickEventListener([action = std::move(action)](engine::ui::Widget*) {
        if (action) action();
    });
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setEnabled(engine::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setEnabled(enabled);
}

bool isEnabled(const engine::Node* node) {
    // Null and nodes that are not widgets count as disabled.
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    return widget && widget->isEnabled();
}

void setTitle(engine::Node* parent, const char* key) {
    auto* title = dynamic_cast<engine::ui::Text*>(find(parent, "title"));
    if (!title) return;
    title->setFontName(currentLabelFont());
    title->setString(pro::Localization::getInstance()->getString(key));
}

void spreadAcross(engine::Node* root) {
    if (!root || !root->getParent()) return;
    const float width = root->getContentSize().width;
    // The screen's edges in the row's units.
    const float winWidth = engine::Director::getInstance()->getWinSize().width;
    // Both edges are measured in root's own space, so its position and scale are already accounted
    // for.
    const float left = root->convertToNodeSpace({0, 0}).x;
    const float right = root->convertToNodeSpace({winWidth, 0}).x;
    // Guards the division below, and leaves the row alone when the screen is less than one unit
    // wider.
    if (width < 1 || right - left - width < 1) return;
    // With width 720, left -90 and right 810, a child at 0 moves to -90 and one at 360 stays. New
    // places are computed from current ones, so a second call would spread the row again.
    for (engine::Node* child : root->getChildren())
        child->setPositionX(left + child->getPositionX() * (right - left) / width);
}

engine::Vec2 worldOf(const engine::Node* node) { return node ? pro::Util::getWorldPosition(node) : engine::Vec2{}; }

}  // namespace bar
