#pragma once
// How the animal dialogs fit what they show into their layouts' boxes:
// - board pictures (foods, animals, keys) in slots: those frames are trimmed to what is drawn and anchored
//   where the item stands on its cell, so each is centred and scaled into its slot's box;
// - texts in every language: a text given an area in the layout shrinks until it fits there.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"

namespace animal_dialogs {

/// Shows a frame in a sprite, centred and as large as fits in box (local units; the sprite's size as the
/// layout gave it when box is empty). Loud when the node shows no pictures.
inline void fitPicture(engine::Node* node, const std::string& frame, engine::Size box) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) {
        if (node) engine::fail("animal dialogs: \"{}\" is no sprite", node->getName());
        return;
    }
    if (frame.empty()) return;
    sprite->setSpriteFrame(frame);
    sprite->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = sprite->getContentSize();
    if (box.width <= 0 || box.height <= 0 || size.width <= 0 || size.height <= 0) return;
    sprite->setScale(std::min(box.width / size.width, box.height / size.height));
}

/// The box a sprite fills as the layout placed it: its size times its scale.
inline engine::Size boxOf(const engine::Node* node) {
    if (!node) return {};
    const engine::Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

/// Every text below node that has an area shrinks, in any language, until it fits its area.
inline void shrinkToAreas(engine::Node* node) {
    if (!node) return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        engine::Label* label = text->getVirtualRenderer();
        if (label && label->getDimensions().width > 0 && label->getDimensions().height > 0)
            label->setOverflow(engine::Label::Overflow::SHRINK);
    }
    for (engine::Node* child : node->getChildren())
        shrinkToAreas(child);
}

}  // namespace animal_dialogs
