#pragma once
// What the side and bottom bars of both game modes share: their nodes looked up by name (loudly when the
// layout lacks one), buttons wired with or without the press bounce and the click sound, and button
// titles written in the current language's font. The bars own none of these nodes.

#include <functional>

#include "engine/core/Types.h"

namespace engine {
class Node;
}

namespace bar {

/// The node at a "/"-separated path under root; null, loudly, when the layout lacks it.
engine::Node* find(engine::Node* root, const char* path);

/// A press: optionally the click sound, then the bounce on animated (the button itself when null; it is
/// disabled while it bounces), then action. A button that is disabled ignores taps.
void onPress(engine::Node* button, std::function<void()> action, bool sound = false, engine::Node* animated = nullptr);
/// A plain click: no sound, no bounce.
void onClick(engine::Node* button, std::function<void()> action);

void setShown(engine::Node* node, bool shown);
/// Enables or disables a widget (other nodes are left alone); a disabled button ignores taps.
void setEnabled(engine::Node* node, bool enabled);
bool isEnabled(const engine::Node* node);
/// The "title" text under a button's node: the current language's label font and the localised key.
void setTitle(engine::Node* parent, const char* key);
/// On a screen wider than the design, moves the root's children apart in proportion, so that a row
/// drawn for the design's width spans the screen's.
void spreadAcross(engine::Node* root);
/// The world position of a node (the zero vector for none).
engine::Vec2 worldOf(const engine::Node* node);

}  // namespace bar
