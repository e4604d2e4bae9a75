#pragma once
// Item pictures in the castle dialogs: each layout places a stand-in picture whose size is the room the
// item gets; the item's own frame, whatever its size, is scaled to fit that room.

#include <string>

namespace engine {
class Node;
}

/// Shows a frame in a sprite, scaled so that it fits the room the sprite's layout picture takes. An empty
/// frame name changes nothing.
void showFittedPicture(engine::Node* sprite, const std::string& frame);
