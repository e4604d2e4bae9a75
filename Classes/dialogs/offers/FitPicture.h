#pragma once
// Item pictures come in the sizes of the board, from a small ball to a tall house: in a dialog's slot each
// is scaled to fill the same box.

#include <algorithm>

#include "engine/scene/Node.h"

/// Scales a picture node so that its longer side is `box` design units (never above `most` times).
inline void fitPicture(engine::Node* picture, float box, float most = 1.5f) {
    if (!picture) return;
    engine::Size s = picture->getContentSize();
    float longer = std::max(s.width, s.height);
    if (longer > 0) picture->setScale(std::min(box / longer, most));
}
