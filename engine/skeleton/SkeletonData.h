#pragma once
// What a skeleton file describes, shared by every pose made from it: bones, slots, skins with their
// attachments, and animations. Read-only once loaded.
//
// The file is JSON of our own (docs/assets.md, "Skeletons"). Units are the skeleton's own (design units
// at scale 1), y up, angles in degrees counter-clockwise.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"

namespace engine {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone; -1 for a root
    float length = 0;
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;  // degrees added to the x and y axes' directions
};

enum class SlotBlend { NORMAL, ADDITIVE };

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color4F color;
    std::string attachment;  // shown in the setup pose; empty for none
    SlotBlend blend = SlotBlend::NORMAL;
};

/// A picture hung on a slot: a rectangle (region) or a free mesh.
class Attachment {
public:
    enum class Type { REGION, MESH };
    virtual ~Attachment() = default;
    Type type() const { return type_; }

    std::string name;
    std::string path;                     // region name in the atlas
    const AtlasRegion* region = nullptr;  // never null once loaded
    Color4F color;

protected:
    explicit Attachment(Type type) : type_(type) {}

private:
    Type type_;
};

/// A rectangle placed in its bone's space.
class RegionAttachment : public Attachment {
public:
    RegionAttachment() : Attachment(Type::REGION) {}
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // the untrimmed picture, skeleton units

    /// The trimmed picture's corners in the bone's space (bottom-left, bottom-right, top-right, top-left) and
    /// their texture coordinates, for the attachment's own region or a replacement.
    void computeCorners(const AtlasRegion& region, Vec2 corners[4], Vec2 uvs[4]) const;
    Vec2 corners[4];  // for `region`, computed at load
    Vec2 uvs[4];
};

/// Triangles over vertices tied to one bone (the slot's) or weighted over several.
class MeshAttachment : public Attachment {
public:
    MeshAttachment() : Attachment(Type::MESH) {}
    int vertexCount = 0;
    std::vector<float> regionUVs;     // per vertex u, v: fractions of the untrimmed picture from its top-left
    std::vector<Vec2> uvs;            // the same as texture coordinates of `region`
    std::vector<uint16_t> triangles;  // vertex indices, three per triangle
    /// Unweighted: x, y per vertex in the slot's bone space. Weighted: per influence x, y (in that bone's
    /// space) and weight, the influences of each vertex together.
    std::vector<float> vertices;
    /// Empty when unweighted; else per vertex the number of influences, then their bone indices.
    std::vector<int> bones;
    int hull = 0;  // vertices on the outline, listed first (for editors; drawing ignores it)

    bool isWeighted() const { return !bones.empty(); }
    void computeUVs(const AtlasRegion& region, Vec2* out) const;
};

/// Named attachments for each slot. A skeleton shows its current skin, falling back on "default".
class Skin {
public:
    std::string name;
    const Attachment* find(int slot, const std::string& name) const;
    void add(int slot, std::unique_ptr<Attachment> attachment);

private:
    std::vector<std::unordered_map<std::string, std::unique_ptr<Attachment>>> slots_;
};

class SkeletonData : public Object {
public:
    /// Reads a skeleton file against an atlas (held by the data); null (and a loud failure naming the file)
    /// when the file is missing or damaged. An attachment whose picture the atlas lacks fails loudly and
    /// is left out; the rest of the skeleton still works.
    static SkeletonData* create(const std::string& file, Atlas* atlas);
    /// The same from text in memory; the atlas may be null when no skin has attachments.
    static SkeletonData* createFromText(const std::string& json, Atlas* atlas, const std::string& name);
    ~SkeletonData() override;

    const std::string& getName() const { return name_; }
    Atlas* getAtlas() const { return atlas_.get(); }
    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return skins_; }
    const std::vector<std::unique_ptr<Animation>>& getAnimations() const { return animations_; }
    /// Index or -1.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    /// Null when absent (quietly: callers decide whether that is trouble).
    const Skin* findSkin(const std::string& name) const;
    const Skin* getDefaultSkin() const { return defaultSkin_; }
    const Animation* findAnimation(const std::string& name) const;

private:
    friend class SkeletonReader;
    SkeletonData() = default;
    std::string name_;
    Ref<Atlas> atlas_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    const Skin* defaultSkin_ = nullptr;
    std::vector<std::unique_ptr<Animation>> animations_;
    std::unordered_map<std::string, int> boneIndex_, slotIndex_;
};

}  // namespace engine
