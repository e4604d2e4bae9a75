/*
 * Adds to the engine's skeleton node a set of nodes hung on slots, pictures swapped slot by slot,
 * boxes of single slots and a debug outline. The hung nodes live in a map and have no parent, so
 * the overrides here pass enter, exit, cleanup and opacity on to them by hand, and
 * drawAfterSkeleton places each one from its slot's bone before visiting it. The picture state
 * sits in a second map, filled on first use and read to skip swaps that would change nothing.
 */
#include "Static/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace pro {

using engine::Affine;
using engine::Color3B;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Renderer;
using engine::Slot;
using engine::Texture2D;
using engine::Vec2;

namespace {
constexpr Color3B DEBUG_BOX_COLOUR{0, 0, 255};
constexpr float DEBUG_BOX_LINE_WIDTH = 2;

// Clamps first, since a fraction outside 0 to 1 would not fit a byte. It rounds rather than cuts:
// 0.5 becomes 127.5 and then 128.
uint8_t toByte(float fraction) { return static_cast<uint8_t>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255)); }
}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(engine::SkeletonData* data, bool ownsData, engine::Atlas* atlas) {
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation;
    if (!node->initWithData(data, ownsData)) {
        // The node is not in the autorelease pool yet, so a failed init has to delete it directly.
        delete node;
        return nullptr;
    }
    node->onInit(atlas);
    node->autorelease();
    return node;
}

void SkeletonAnimation::onInit(engine::Atlas* atlas) { atlas_ = atlas; }

Node* SkeletonAnimation::getNodeWithSlot(const std::string& name) {
    if (auto it = slotNodes_.find(name); it != slotNodes_.end()) return it->second.node;
    Slot* slot = findSlot(name);
    if (!slot) return nullptr;
    Node* node = Node::create();
    // The slot's opacity is given to this holder node alone; cascading carries it on to whatever
    // is hung below.
    node->setCascadeOpacityEnabled(true);
    // The map's Ref is what keeps the node alive after the autorelease pool drains, as no parent
    // holds it.
    slotNodes_[name] = {slot, node};
    // Made while the skeleton is on stage: its actions and callbacks run from now on.
    if (isRunning()) node->onEnter();
    return node;
}

Node* SkeletonAnimation::findNodeWithSlot(const Slot* slot) const {
    return slot ? findNodeWithSlot(slot->getData().name) : nullptr;
}

Node* SkeletonAnimation::findNodeWithSlot(const std::string& name) const {
    auto it = slotNodes_.find(name);
    return it == slotNodes_.end() ? nullptr : it->second.node.get();
}

Rect SkeletonAnimation::getBoundingBox(const std::string& name) const {
    const Slot* slot = findSlot(name);
    if (!slot || !slot->getAttachment()) return Rect();
    // Through the node's whole transform: a mirrored node gives the mirrored box, still of positive width.
    return getNodeToParentTransform().applyRect(getSlotBoundingBox(name));
}

SkeletonAnimation::SlotInfo* SkeletonAnimation::getInfoWithSlot(const std::string& name) {
    if (SlotInfo* info = findSlotInfo(name)) return info;
    Slot* slot = findSlot(name);
    if (!slot) return nullptr;
    // Inserts the default state: own picture shown, no replacement. Entries of a std::map do not
    // move, so the pointer returned stays valid when other slots are added later.
    SlotInfo& info = slotInfos_[name];
    info.slot = slot;
    return &info;
}

SkeletonAnimation::SlotInfo* SkeletonAnimation::findSlotInfo(const Slot* slot) {
    return slot ? findSlotInfo(slot->getData().name) : nullptr;
}

SkeletonAnimation::SlotInfo* SkeletonAnimation::findSlotInfo(const std::string& name) {
    auto it = slotInfos_.find(name);
    return it == slotInfos_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::replaceSlotImage(const std::string& name, Texture2D* texture) {
    Slot* slot = findSlot(name);
    // Checked before getInfoWithSlot, so that a slot showing nothing gets no state entry from this
    // call.
    if (!slot || !slot->getAttachment()) return;
    SlotInfo* info = getInfoWithSlot(name);
    if (!texture) {
        // ownImageShown and texture change together: true goes with null, false with the texture
        // on show. Both early returns rely on that, so code that changes one must change the
        // other. A null texture for a slot never replaced ends here.
        if (info->ownImageShown) return;
        slot->restoreImage();
        info->ownImageShown = true;
        info->texture = nullptr;
        return;
    }
    if (texture == info->texture) return;
    slot->replaceImage(texture);
    info->ownImageShown = false;
    // The Ref holds the replacement for as long as it is on record; the caller need not keep its
    // own.
    info->texture = texture;
}

void SkeletonAnimation::replaceSlotImage(const std::string& name, const std::string& imageFile) {
    // A missing file is loud; the slot keeps what it shows rather than falling back to its own picture.
    if (Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(imageFile))
        replaceSlotImage(name, texture);
}

void SkeletonAnimation::replaceSlotImageWithColor(const std::string& name, engine::Sprite* sprite) {
    if (sprite && sprite->getTexture()) replaceSlotImage(name, sprite->getTexture());
}

void SkeletonAnimation::replaceSlotColor(const std::string& name, Color3B) { getInfoWithSlot(name); }

engine::Sprite* SkeletonAnimation::spriteWithReplacedColors(const std::string& imageFile, const Color3B* from,
                                                            const Color3B* to, int count) {
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(imageFile);
    engine::Image image;
    if (path.empty() || !image.load(path)) {
        engine::fail("image {} is missing", imageFile);
        return nullptr;
    }
    // Compared before premultiplying, so that half-transparent pixels match by their own colour.
    for (size_t i = 0; from && to && i + 3 < image.pixels.size(); i += 4) {
        // Four bytes make a pixel, the fourth being alpha. The loop condition asks for all four,
        // so a short tail is left alone, and a null colour table skips the recolouring but still
        // gives a sprite.
        uint8_t* p = &image.pixels[i];
        for (int k = 0; k < count; ++k) {
            if (p[0] == from[k].r && p[1] == from[k].g && p[2] == from[k].b) {
                p[0] = to[k].r, p[1] = to[k].g, p[2] = to[k].b;
                // Stops at the first match, so a colour just written is not matched again. With
                // red and green in `from` and green and blue in `to`, a red pixel ends green, not
                // blue.
                break;
            }
        }
    }
    image.premultiply();
    Texture2D* texture = Texture2D::create(image);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

// Multiplies the two as fractions: a slot alpha of 0.5 under an opacity of 200 gives 100 / 255,
// about 0.392, which toByte turns back into 100.
uint8_t SkeletonAnimation::slotOpacity(const Slot& slot, uint8_t opacity) const {
    return toByte(slot.color.a * static_cast<float>(opacity) / 255.f);
}

void SkeletonAnimation::onEnter() {
    SkeletonNode::onEnter();
    for (auto& [name, entry] : slotNodes_)
        entry.node->onEnter();
}

void SkeletonAnimation::onExit() {
    // The reverse of onEnter: the hung nodes leave while the skeleton node is still on stage, then
    // the skeleton itself.
    for (auto& [name, entry] : slotNodes_)
        entry.node->onExit();
    SkeletonNode::onExit();
}

void SkeletonAnimation::cleanup() {
    SkeletonNode::cleanup();
    for (auto& [name, entry] : slotNodes_)
        entry.node->cleanup();
}

void SkeletonAnimation::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Must come first: it settles this node's displayed opacity, which the loop below reads
    // through getDisplayedOpacity.
    SkeletonNode::updateDisplayedOpacity(parentOpacity);
    for (auto& [name, entry] : slotNodes_)
        entry.node->updateDisplayedOpacity(slotOpacity(*entry.slot, getDisplayedOpacity()));
}

void SkeletonAnimation::drawAfterSkeleton(Renderer& renderer, const Affine& transform, uint32_t flags) {
    for (auto& [name, entry] : slotNodes_)
        drawSlotNode(renderer, transform, flags, entry);
    // Submitted after the hung nodes, so that they do not cover the outline.
    if (debugBoundingBox_) drawDebugBox(renderer, transform);
}

void SkeletonAnimation::drawSlotNode(Renderer& renderer, const Affine& transform, uint32_t flags, SlotNode& slotNode) {
    if (!slotNode.slot || !slotNode.node) return;
    Ref<Node> node = slotNode.node;  // drawing it may not drop it
    const Slot& slot = *slotNode.slot;
    const engine::Bone& bone = slot.getBone();
    // The bone's length is added straight up, whatever way the bone is turned: an origin of (10,
    // 40) and a length of 25 give (10, 65). Position and scale are written again on each draw, so
    // an offset set on this node is lost; set it on a node hung below instead. The rotation is not
    // touched here.
    node->setPosition(bone.getWorldX(), bone.getWorldY() + bone.getData().length);
    node->setScale(bone.getWorldScaleX(), bone.getWorldScaleY());
    // The slot's colour and opacity stand as the node's parent's: the node's own still count.
    node->updateDisplayedOpacity(slotOpacity(slot, getDisplayedOpacity()));
    // Opacity and colour are worked out at each draw because an animation can change the slot's
    // colour without any call to updateDisplayedOpacity.
    node->updateDisplayedColor({toByte(slot.color.r), toByte(slot.color.g), toByte(slot.color.b)});
    node->visit(renderer, transform, flags);
}

void SkeletonAnimation::drowSlotNode(Renderer& renderer, const Affine& transform, uint32_t flags, Slot* slot) {
    Node* node = findNodeWithSlot(slot);
    if (!node) return;
    Ref<Node> keep(node);
    const engine::Bone& bone = slot->getBone();
    node->setPosition(bone.getWorldX(), bone.getWorldY());
    node->setRotation(-bone.rotation);
    node->setScale(bone.scaleX, bone.scaleY);
    node->updateDisplayedOpacity(slotOpacity(*slot, getDisplayedOpacity()));
    node->updateDisplayedColor({toByte(slot->color.r), toByte(slot->color.g), toByte(slot->color.b)});
    node->visit(renderer, transform, flags);
}

void SkeletonAnimation::drawDebugBox(Renderer& renderer, const Affine& transform) {
    Rect box = getSkeleton().getBounds();
    // Only a box without width and height is skipped; one that is flat in a single direction still
    // gets its outline.
    if (box.size.width <= 0 && box.size.height <= 0) return;
    float w = DEBUG_BOX_LINE_WIDTH;
    // Four thin strips laid inside the box, so the outline never reaches past it. With y from 0 to
    // 100 and a width of 2, the strip at the far y edge covers 98 to 100.
    const Rect edges[4] = {
        {box.minX(), box.minY(), box.size.width, w},
        {box.minX(), box.maxY() - w, box.size.width, w},
        {box.minX(), box.minY(), w, box.size.height},
        {box.maxX() - w, box.minY(), w, box.size.height},
    };
    engine::Vertex quads[16];
    engine::Color4B colour = engine::premultiplied(DEBUG_BOX_COLOUR, 255);
    for (int e = 0; e < 4; ++e) {
        const Rect& r = edges[e];
        const Vec2 corners[4] = {
            {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
        for (int i = 0; i < 4; ++i) {
            // Edge e fills vertices 4e to 4e + 3, so edge 2 takes 8 to 11. Within an edge the two
            // corners at the lower y come first, each pair running from low x to high x.
            engine::Vertex& v = quads[4 * e + i];
            // Each corner is transformed by itself, so the outline turns, scales and mirrors with
            // the node.
            v.position = transform.apply(corners[i]);
            // All corners sample the same point of the texture, which gives each strip one flat
            // colour.
            v.texCoord = {0.5f, 0.5f};
            v.color = colour;
        }
    }
    renderer.drawQuads(engine::Director::getInstance()->getTextureCache()->white(),
                       engine::BlendFunc::ALPHA_PREMULTIPLIED, nullptr, quads, 4);
}

}  // namespace pro
