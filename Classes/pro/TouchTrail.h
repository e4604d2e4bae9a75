#pragma once
// The touch trail: a small image under the finger, dropped again every 0.1 s of movement, each fading out
// over 0.5 s. Touches still reach everything else.

namespace engine {
class Node;
}

namespace pro {

/// The image under the finger.
inline constexpr const char* TOUCH_TRAIL_IMAGE = "dialog/touch.png";
/// Name of the layer that holds the trail.
inline constexpr const char* TOUCH_TRAIL_LAYER = "touchscreen";
/// Seconds of movement between two images.
inline constexpr float TOUCH_TRAIL_INTERVAL = 0.1f;
/// Seconds an image takes to fade out.
inline constexpr float TOUCH_TRAIL_FADE = 0.5f;

/// Installs the trail on node, in a screen-sized layer at z (reused when there is one already).
void processTouchScreen(engine::Node* node, int z);

}  // namespace pro
