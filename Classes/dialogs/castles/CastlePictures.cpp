#include "dialogs/castles/CastlePictures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

void showFittedPicture(engine::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || frame.empty()) {
        if (node && !sprite) engine::fail("dialog: \"{}\" is no sprite", node->getName());
        return;
    }
    // The room is measured once, on the layout's own picture, so that showing again keeps it.
    if (sprite->getTag() <= 0) {
        const engine::Size s = sprite->getContentSize();
        sprite->setTag(static_cast<int>(std::max(s.width * sprite->getScaleX(), s.height * sprite->getScaleY())));
    }
    const auto room = static_cast<float>(sprite->getTag());
    sprite->setSpriteFrame(frame);
    const engine::Size s = sprite->getContentSize();
    const float longest = std::max(s.width, s.height);
    // A room of 60 and a frame of 200x100 give scale 0.3 on both axes; an empty frame would divide
    // by zero.
    if (longest > 0 && room > 0) sprite->setScale(room / longest);
}
