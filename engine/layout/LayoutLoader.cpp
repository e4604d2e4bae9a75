/*
 * Builds node trees and timelines from parsed layout files. createNode takes the root description
 * and passes it to build, which picks a reader by type name, applies the common properties and
 * recurses into the children. The readers and the custom texts live in tables shared by the whole
 * process. The custom texts are keyed by node address and paired with a weak reference, so an
 * entry can outlive its node without being mistaken for a new node's.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/LayoutReaders.h"
#include "engine/layout/LayoutResolver.h"
#include "engine/render/GL.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

std::unordered_map<std::string, LayoutLoader::Reader>& readers() {
    static std::unordered_map<std::string, LayoutLoader::Reader> r;
    return r;
}

void ensureBuiltins() {
    static bool done = false;
    if (done) return;
    // Set before registering, so that a registration arriving through registerType, which calls
    // this function, does not start over.
    done = true;
    registerBuiltinLayoutReaders();
}

struct Custom {
    WeakRef<Node> node;
    std::string text;
};

std::unordered_map<const Node*, Custom>& customs() {
    static std::unordered_map<const Node*, Custom> c;
    return c;
}

// Not a breadth-first search: after the direct children, the first child's whole subtree comes
// before the second's. With A/C/X and B/X below node, looking for X finds the one under C.
Node* findIn(Node* node, const std::string& name) {
    for (Node* c : node->getChildren())
        if (c->getName() == name) return c;
    for (Node* c : node->getChildren())
        if (Node* r = findIn(c, name)) return r;
    return nullptr;
}

}  // namespace

void LayoutLoader::registerType(const std::string& type, Reader reader) {
    // The built-in readers go in first; registered later, they could overwrite the reader given
    // here.
    ensureBuiltins();
    readers()[type] = std::move(reader);
}

std::shared_ptr<const LayoutValue> LayoutLoader::describe(const std::string& file) {
    auto parsed = loadLayoutFile(file);
    if (parsed && !parsed->root) fail("layout {} has no root node", file);
    return parsed ? parsed->root : nullptr;
}

Node* LayoutLoader::createNode(const std::string& file) {
    auto root = describe(file);
    if (!root) return nullptr;
    LoadContext context{file, nullptr};
    return build(*root, context);
}

Timeline* LayoutLoader::createTimeline(const std::string& file) {
    auto parsed = loadLayoutFile(file);
    if (parsed && !parsed->root) fail("layout {} has no root node", file);
    // A file without a root yields no timeline either, even though it was parsed.
    return parsed && parsed->root ? Timeline::create(parsed->timeline) : nullptr;
}

Node* LayoutLoader::build(const LayoutValue& value, LoadContext& context) {
    ensureBuiltins();
    Node* node = nullptr;
    auto it = readers().find(value.type);
    if (it == readers().end())
        fail("{}: no node type {}", value.where(), value.type);
    else
        node = it->second(value, context);
    if (!node) node = Node::create();  // keeps the children and the names that code looks for
    applyCommon(node, value);
    // Taken now because building the children resets context.childParent. A reader that calls
    // build itself must therefore set childParent afterwards, or it is lost.
    Node* parent = context.childParent ? context.childParent : node;
    for (auto& child : value.children) {
        context.childParent = nullptr;
        Node* c = build(child, context);
        // applyCommon has already run on the child, so its "z" is passed on here.
        parent->addChild(c, c->getLocalZOrder());
    }
    context.childParent = nullptr;
    return node;
}

// Runs after the reader, so a property given in the layout replaces what the reader set. Name and
// cascade are set even when the layout leaves them out.
void LayoutLoader::applyCommon(Node* node, const LayoutValue& v) {
    node->setName(v.name);
    for (auto& [key, values] : v.properties) {
        // A key without values leaves the node as its reader made it.
        if (values.empty()) continue;
        if (key == "tag") {
            node->setTag(v.integer("tag", -1));
        } else if (key == "position") {
            node->setPosition(v.vec2("position"));
        } else if (key == "anchor") {
            node->setAnchorPoint(v.vec2("anchor"));
        } else if (key == "size") {
            node->setContentSize(v.size("size"));
        } else if (key == "scale") {
            Vec2 s = v.vec2("scale", {1, 1});
            node->setScale(s.x, s.y);
        } else if (key == "scaleX") {
            node->setScaleX(v.number("scaleX", 1));
        } else if (key == "scaleY") {
            node->setScaleY(v.number("scaleY", 1));
        } else if (key == "rotation") {
            Vec2 r = v.vec2("rotation");
            node->setRotationSkew(r.x, r.y);
        } else if (key == "skew") {
            Vec2 s = v.vec2("skew");
            node->setSkewX(s.x);
            node->setSkewY(s.y);
        } else if (key == "visible") {
            node->setVisible(v.boolean("visible", true));
        } else if (key == "opacity") {
            // Without the clamp the cast would wrap: 300 would become 44 instead of 255.
            node->setOpacity(static_cast<uint8_t>(std::clamp(v.integer("opacity", 255), 0, 255)));
        } else if (key == "color") {
            node->setColor(v.color("color"));
        } else if (key == "z") {
            node->setLocalZOrder(v.integer("z"));
        } else if (key == "custom") {
            setCustomProperty(node, v.string("custom"));
        }
    }
    bool cascade = v.boolean("cascade", true);
    node->setCascadeOpacityEnabled(cascade);
    node->setCascadeColorEnabled(cascade);
}

// On false, out is left untouched, so the caller's own blend stays. "screen" adds the source to
// the target scaled by one minus the source: 0.5 over 0.5 gives 0.5 + 0.25 = 0.75.
bool LayoutLoader::blendOf(const LayoutValue& value, BlendFunc& out) {
    std::string b = value.string("blend");
    if (b == "normal")
        out = BlendFunc::ALPHA_PREMULTIPLIED;
    else if (b == "additive")
        out = BlendFunc::ADDITIVE;
    else if (b == "multiply")
        out = {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    else if (b == "screen")
        out = {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    else if (b == "opaque")
        out = BlendFunc::DISABLE;
    else {
        if (!b.empty()) fail("{}: unknown blend {}", value.where(), b);
        return false;
    }
    return true;
}

// The reference points into the table: setting the node's text again changes what it shows, and
// erasing the entry ends it. Copy the text to keep it.
const std::string& LayoutLoader::getCustomProperty(const Node* node) {
    static const std::string none;
    auto it = customs().find(node);
    if (it == customs().end()) return none;
    if (it->second.node.get() != node) {
        customs().erase(it);  // that node is gone; another one lives at its address
        return none;
    }
    return it->second.text;
}

void LayoutLoader::setCustomProperty(Node* node, const std::string& text) {
    if (!node) return;
    auto& c = customs();
    // Forget the dead now and then, so the table stays the size of the living.
    static size_t sweepAt = 256;
    if (c.size() >= sweepAt) {
        std::erase_if(c, [](auto& entry) { return !entry.second.node; });
        // The next sweep waits until the table doubles, which keeps the cost per insertion low: if
        // 200 of 256 entries survive, it comes at 400.
        sweepAt = std::max<size_t>(256, c.size() * 2);
    }
    c[node] = Custom{WeakRef<Node>(node), text};
}

// Each part is searched at any depth below the previous match, and only the first part may match
// root itself. There is no backtracking: for "a/b", if the first "a" found has no "b" below it,
// the result is null even when another "a" has one.
Node* LayoutLoader::findNode(Node* root, const std::string& path) {
    if (!root) return nullptr;
    Node* at = root;
    size_t begin = 0;
    for (bool first = true;; first = false) {
        size_t slash = path.find('/', begin);
        std::string part = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        Node* found = first && at->getName() == part ? at : findIn(at, part);
        if (!found) return nullptr;
        at = found;
        if (slash == std::string::npos) return at;
        begin = slash + 1;
    }
}

// A description still held through describe's shared pointer stays valid after this.
void LayoutLoader::purgeCache() { purgeLayoutFiles(); }

}  // namespace engine
