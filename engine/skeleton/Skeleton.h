#pragma once
// A pose of a skeleton: each bone's local transform and the world transform made from it, each slot's
// colour and attachment, and the order slots are drawn in. Many poses may share one SkeletonData.
//
// "World" here is the skeleton's own space (its root's parent); a SkeletonNode maps it to the screen.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }
    const BoneData& getData() const { return *data_; }
    Bone* getParent() const { return parent_; }

    // The local pose, in the parent's space; animations write these.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;

    void setToSetupPose();
    /// From the local pose and the parent's world transform (parents are updated first).
    void updateWorldTransform();

    /// Bone space to skeleton space, as of the last update.
    const Affine& getWorldTransform() const { return world_; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }
    /// The direction of the bone's x axis, degrees counter-clockwise.
    float getWorldRotation() const;
    /// Lengths of the bone's x and y axes in skeleton space.
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(Vec2 p) const { return world_.apply(p); }
    Vec2 worldToLocal(Vec2 p) const { return world_.inverse().apply(p); }

private:
    const BoneData* data_;
    Bone* parent_;
    Affine world_;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}
    const SlotData& getData() const { return *data_; }
    Bone& getBone() const { return *bone_; }

    /// Null when the slot shows nothing.
    const Attachment* getAttachment() const { return attachment_; }
    /// Also drops the offsets of a mesh deform.
    void setAttachment(const Attachment* attachment);

    /// Shows a whole texture instead of the attachment's picture (for any attachment the slot shows, until
    /// restored). A region attachment then covers its untrimmed rectangle; a mesh maps its UVs onto it.
    void replaceImage(Texture2D* texture);
    /// The same with a picture of an atlas, which must outlive the replacement.
    void replaceImage(const AtlasRegion& region);
    /// Back to the attachment's own picture.
    void restoreImage();
    bool isImageReplaced() const { return replaced_; }
    /// The picture the slot draws for an attachment: the replacement, or the attachment's own.
    const AtlasRegion& regionFor(const Attachment& attachment) const {
        return replaced_ ? replacement_ : *attachment.region;
    }

    Color4F color;
    /// Offsets (x, y per vertex) for the mesh shown, written by deform timelines; empty for none.
    std::vector<float> deform;

private:
    const SlotData* data_;
    Bone* bone_;
    const Attachment* attachment_ = nullptr;
    bool replaced_ = false;
    AtlasRegion replacement_;
    Ref<Texture2D> replacementTexture_;
};

class Skeleton {
public:
    /// The data must outlive the skeleton. Starts in the setup pose of the default skin.
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    /// Slots back to front.
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }
    std::vector<Slot*>& getDrawOrder() { return drawOrder_; }
    /// Null when absent.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    /// Selects a skin by name; slots keep showing attachments of the same names from it. False (and a
    /// loud failure) for a name the skeleton lacks. An empty name leaves the default skin alone.
    bool setSkin(const std::string& name);
    void setSkin(const Skin* skin);
    const Skin* getSkin() const { return skin_; }
    /// An attachment of a slot by name, from the current skin, else the default skin; null when neither has it.
    const Attachment* getAttachment(int slot, const std::string& name) const;
    /// Shows an attachment on a slot by name (empty: none); false when the slot or attachment is unknown.
    bool setAttachment(const std::string& slot, const std::string& attachment);

    void setToSetupPose();
    void setBonesToSetupPose();
    /// Colours, attachments, deforms and draw order.
    void setSlotsToSetupPose();
    void updateWorldTransform();

    /// The corners of the slot's attachment in skeleton space into `out`: four for a region (bottom-left,
    /// bottom-right, top-right, top-left), one per vertex for a mesh. Returns the count; 0 for no attachment.
    int computeWorldVertices(const Slot& slot, std::vector<Vec2>& out) const;
    /// The matching texture coordinates (of the replaced picture when the slot has one).
    int computeUVs(const Slot& slot, std::vector<Vec2>& out) const;
    /// The box around every attachment shown, skeleton space; the zero rectangle when nothing shows.
    Rect getBounds() const;
    /// The box around one slot's attachment; the zero rectangle when it shows nothing.
    Rect getSlotBounds(const Slot& slot) const;

private:
    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    const Skin* skin_ = nullptr;
    mutable std::vector<Vec2> scratch_;
};

}  // namespace engine
