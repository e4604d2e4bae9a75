#pragma once
// The grey look of locked or disabled content. Grey is a vertex attribute of the engine's standard
// program, so a greyed tree still batches with everything else.

namespace engine {
class Node;
}

namespace pro {

/// Draws one node in grey, or in colour again.
void setBlackwhiteSelf(engine::Node* node, bool grey);
/// The same for a whole tree, children before their parent.
void setBlackwhite(engine::Node* node, bool grey);

}  // namespace pro
