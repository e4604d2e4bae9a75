/*
 * Closes item panels, lifts single nodes out of loaded layouts onto them and fills their texts;
 * missing layout nodes are reported through one helper.
 */
#include "items/ItemUI.h"

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "pro/Localization.h"
#include "pro/Util.h"

ItemUI* ItemUI::create() { return createPanel<ItemUI>(); }

void ItemUI::close(CloseReason reason) {
    if (closed_) return;
    // Set before the listeners run, so a close called from inside one returns at once.
    closed_ = true;
    engine::Ref<ItemUI> self(this);  // a listener may drop the last other reference
    // Loops over a copy, since a listener that adds another would invalidate the iterators.
    std::vector<CloseListener> listeners = closeListeners;
    for (auto& listener : listeners) {
        if (listener) listener(reason);
    }
    removeFromParent();
}

engine::Node* ItemUI::adoptLayoutChild(const std::string& layout, const char* child) {
    engine::Ref<engine::Node> root(engine::LayoutLoader::createNode(layout));
    if (!root) return nullptr;
    engine::Node* part = layoutNode(root.get(), child);
    if (!part) return nullptr;
    // Keeps the node alive between leaving the layout and joining the panel.
    engine::Ref<engine::Node> keep(part);
    part->removeFromParent();
    addChild(part);
    return part;
}

void reportMissingNode(const engine::Node* root, const char* name) {
    engine::fail("layout node {} is missing under {}", name, root ? root->getName() : std::string("nothing"));
}

void setLocalizedText(engine::ui::Text* text, const char* key) {
    if (!text) return;
    text->setFontName(currentLabelFont());
    text->setString(pro::Localization::getInstance()->getString(key));
}
