#pragma once
// pro::SkeletonAnimation: the node that draws one character's skeleton, with what the library adds to the
// engine's skeleton node:
// - engine nodes hung on slots, drawn after the skeleton in ascending order of slot name, following their
//   slot's bone, colour and opacity (they are not children: they are drawn only this way);
// - the box of a single slot (touch tests on the witch and the animals), and a bone's position;
// - a slot's picture replaced by another texture, and restored. The replacement belongs to this node's
//   slot alone: other nodes on the same shared skeleton data keep their pictures.
//
// Made by `Spine` on skeleton data and an atlas that the skeleton cache keeps. Engine thread only.

#include <map>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace pro {

class SkeletonAnimation : public engine::SkeletonNode {
public:
    struct SlotNode {
        engine::Slot* slot = nullptr;
        engine::Ref<engine::Node> node;
    };
    /// Picture replacement of one slot.
    struct SlotInfo {
        engine::Slot* slot = nullptr;
        bool ownImageShown = true;
        engine::Ref<engine::Texture2D> texture;  // the replacement shown, or null
    };

    /// A node on the data, holding a reference to it when `ownsData` (see SkeletonNode::create). The atlas
    /// is the one the data was read against. Null for null data.
    static SkeletonAnimation* createWithData(engine::SkeletonData* data, bool ownsData, engine::Atlas* atlas);
    /// Keeps the atlas (part of `createWithData`).
    void onInit(engine::Atlas* atlas);
    engine::Atlas* getAtlas() const { return atlas_; }

    /// The node hung on a slot, made (empty, cascading opacity) on the first request; null when the
    /// skeleton has no such slot.
    engine::Node* getNodeWithSlot(const std::string& slot);
    /// The node already hung on a slot, or null.
    engine::Node* findNodeWithSlot(const engine::Slot* slot) const;
    engine::Node* findNodeWithSlot(const std::string& slot) const;

    /// The box around the whole pose, in the parent's space.
    engine::Rect getBoundingBox() const override { return SkeletonNode::getBoundingBox(); }
    /// The box around one slot's picture, in the parent's space (a mirrored node still gives a positive
    /// width); the zero rectangle for a missing slot or one that shows nothing. Allocates nothing.
    engine::Rect getBoundingBox(const std::string& slot) const;
    /// A bone's origin in the skeleton's space; (0, 0) for a missing bone.
    engine::Vec2 getBonePos(const std::string& bone) const { return getBonePosition(bone); }

    /// Outlines the whole pose's box in blue.
    void setDebugBoundingBoxEnabled(bool on) { debugBoundingBox_ = on; }
    bool getDebugBoundingBoxEnabled() const { return debugBoundingBox_; }

    /// A slot's replacement state, made on first use; null when the slot does not exist.
    SlotInfo* getInfoWithSlot(const std::string& slot);
    /// The existing state, or null.
    SlotInfo* findSlotInfo(const engine::Slot* slot);
    SlotInfo* findSlotInfo(const std::string& slot);

    /// Shows the texture in place of the slot's picture; null brings the slot's own picture back. Nothing
    /// for a missing slot or one that shows nothing at the moment.
    void replaceSlotImage(const std::string& slot, engine::Texture2D* texture);
    /// The same with the texture of an image file; nothing (loudly) when the file can't be read.
    void replaceSlotImage(const std::string& slot, const std::string& imageFile);
    /// The same with a sprite's texture; nothing for a null sprite.
    void replaceSlotImageWithColor(const std::string& slot, engine::Sprite* sprite);
    /// Makes the slot's replacement state and changes nothing else.
    void replaceSlotColor(const std::string& slot, engine::Color3B colour);

    /// A sprite of an image in which every pixel whose red, green and blue equal one of `from` (the first
    /// match) takes the colour at the same place in `to`, its alpha kept. Null (loudly) when the image
    /// can't be read.
    static engine::Sprite* spriteWithReplacedColors(const std::string& imageFile, const engine::Color3B* from,
                                                    const engine::Color3B* to, int count);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

protected:
    SkeletonAnimation() = default;
    void drawAfterSkeleton(engine::Renderer& renderer, const engine::Affine& transform, uint32_t flags) override;
    /// Draws a node at a slot's bone origin, turned and scaled by the bone's local pose.
    virtual void drowSlotNode(engine::Renderer& renderer, const engine::Affine& transform, uint32_t flags,
                              engine::Slot* slot);
    /// Draws one hung node at its bone's tip (origin raised by the bone's length), scaled as the bone,
    /// in the slot's colour and opacity.
    virtual void drawSlotNode(engine::Renderer& renderer, const engine::Affine& transform, uint32_t flags,
                              SlotNode& slotNode);

private:
    void drawDebugBox(engine::Renderer& renderer, const engine::Affine& transform);
    uint8_t slotOpacity(const engine::Slot& slot, uint8_t opacity) const;

    std::map<std::string, SlotNode> slotNodes_;  // ordered by slot name: the drawing order
    std::map<std::string, SlotInfo> slotInfos_;
    engine::Atlas* atlas_ = nullptr;  // held by the data
    bool debugBoundingBox_ = false;
};

}  // namespace pro
