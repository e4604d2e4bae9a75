#pragma once
// Layout files (".csb"): node trees with styles, includes, repeats and a timeline (docs/assets.md).
//
// Each node type has a reader, registered by its type name, that makes the node from its description;
// the loader then sets the properties every node has (name, tag, position, anchor, size, scale,
// rotation, skew, visible, opacity, colour, z-order, custom property) and adds the children.
// Files are read once and kept; trouble (a missing or broken file, an unknown type or style, a missing
// frame) is loud and leaves out only what it spoils.

#include <functional>
#include <memory>
#include <string>

#include "engine/layout/LayoutValue.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;

/// What a reader may use and change while its node is built.
struct LoadContext {
    /// The layout file being built (the outermost one when files include others).
    std::string file;
    /// Where the node's children go; the node itself unless the reader points elsewhere (a scroll
    /// view's inner container).
    Node* childParent = nullptr;
};

class LayoutLoader {
public:
    /// Makes a node from its description; null when it can't (after saying why, loudly).
    using Reader = std::function<Node*(const LayoutValue&, LoadContext&)>;

    /// Adds or replaces the reader of a type.
    static void registerType(const std::string& type, Reader reader);

    /// The node tree of a layout file (autoreleased); null, loudly, when the file is missing or broken.
    static Node* createNode(const std::string& file);
    /// The file's timeline (autoreleased), not yet running; empty when the file has none. Null, loudly,
    /// when the file is missing or broken.
    static Timeline* createTimeline(const std::string& file);
    /// The resolved description of a file's root node; null, loudly, when the file is missing or broken.
    static std::shared_ptr<const LayoutValue> describe(const std::string& file);

    /// The free text a layout gave a node ("custom: ..."); empty for any other node.
    static const std::string& getCustomProperty(const Node* node);
    static void setCustomProperty(Node* node, const std::string& text);

    /// A node below `root` by name, searched as the game does: direct children first, then each child's
    /// subtree in turn; `root` itself when its own name matches. "a/b" finds b below a. Null when none.
    static Node* findNode(Node* root, const std::string& path);

    /// Builds a child description (for readers of nodes that place their children themselves).
    static Node* build(const LayoutValue& value, LoadContext& context);
    /// Sets the properties every node has.
    static void applyCommon(Node* node, const LayoutValue& value);
    /// "normal", "additive", "multiply", "screen" or "opaque"; false when unknown or absent.
    static bool blendOf(const LayoutValue& value, BlendFunc& out);

    /// Forgets the files read so far (after they changed on disk).
    static void purgeCache();
};

}  // namespace engine
