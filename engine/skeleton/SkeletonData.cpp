/*
 * Places pictures in bone space and answers lookups by name for the shared skeleton data. The
 * corner and UV maths takes the region as a parameter, so the same code serves an attachment's own
 * picture and a replacement. Bones and slots are found through hash maps that give indices, skins
 * and animations by a scan that stops at the first match; a miss gives -1 or null without a
 * message.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace engine {

void RegionAttachment::computeCorners(const AtlasRegion& r, Vec2 out[4], Vec2 uv[4]) const {
    // The attachment's rectangle is the untrimmed picture; the trimmed part sits inside it by the offset.
    Size trim = r.trimmed();
    // For a 100x50 picture shown at 200x100, ux and uy are 2. With a trimmed part of 60x30 at
    // offset (10, 5), left is -100 + 20 = -80, bottom -50 + 10 = -40, right 40 and top 20.
    float ux = width / r.original.width, uy = height / r.original.height;  // units per pixel
    float left = -width / 2 + r.offset.x * ux, bottom = -height / 2 + r.offset.y * uy;
    float right = left + trim.width * ux, top = bottom + trim.height * uy;
    Vec2 local[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    float rad = degreesToRadians(rotation), c = std::cos(rad), s = std::sin(rad);
    for (int i = 0; i < 4; ++i) {
        Vec2 p(local[i].x * scaleX, local[i].y * scaleY);
        out[i] = Vec2(c * p.x - s * p.y + x, s * p.x + c * p.y + y);
    }
    // The same corners as fractions of the untrimmed picture from its top-left.
    float u0 = r.offset.x / r.original.width, u1 = (r.offset.x + trim.width) / r.original.width;
    // The offset counts up from the bottom but v runs down from the top, hence the flip: with the
    // numbers above v0 is 0.3 and v1 is 0.9, and the bottom corners take v1.
    float v0 = (r.original.height - r.offset.y - trim.height) / r.original.height;
    float v1 = (r.original.height - r.offset.y) / r.original.height;
    uv[0] = r.uvAt(u0, v1);
    uv[1] = r.uvAt(u1, v1);
    uv[2] = r.uvAt(u1, v0);
    uv[3] = r.uvAt(u0, v0);
}

void MeshAttachment::computeUVs(const AtlasRegion& r, Vec2* out) const {
    for (int i = 0; i < vertexCount; ++i)
        out[i] = r.uvAt(regionUVs[2 * i], regionUVs[2 * i + 1]);
}

const Attachment* Skin::find(int slot, const std::string& name) const {
    // Slots past the end are ones no attachment was added for, since add grows the list only as
    // far as it needs.
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    auto it = slots_[slot].find(name);
    return it == slots_[slot].end() ? nullptr : it->second.get();
}

void Skin::add(int slot, std::unique_ptr<Attachment> attachment) {
    if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(slot + 1);
    std::string key = attachment->name;
    // A second attachment of the same name on the slot replaces and destroys the first.
    slots_[slot][key] = std::move(attachment);
}

SkeletonData::~SkeletonData() = default;

int SkeletonData::findBone(const std::string& name) const {
    auto it = boneIndex_.find(name);
    return it == boneIndex_.end() ? -1 : it->second;
}

int SkeletonData::findSlot(const std::string& name) const {
    auto it = slotIndex_.find(name);
    return it == slotIndex_.end() ? -1 : it->second;
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s->name == name) return s.get();
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a->name == name) return a.get();
    return nullptr;
}

}  // namespace engine
