/*
 * Holds the live pose of a skeleton and turns it into vertices, texture coordinates and bounds.
 * Setup values or outside changes go into the bones' local fields and the slots;
 * updateWorldTransform then has to run before world vertices or bounds are asked for, since those
 * read only the stored world transforms. What a slot shows is looked up by name through the
 * current skin and then the default one. Bones, slots and the draw order are linked by pointers
 * into vectors that must not reallocate.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

void Bone::setToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
    shearX = data_->shearX;
    shearY = data_->shearY;
}

// Reads the parent's world transform as it stands, so the parent must have been updated first.
void Bone::updateWorldTransform() {
    // The bone's x axis points along rotation + shearX, its y axis along rotation + 90 + shearY.
    float rx = degreesToRadians(rotation + shearX), ry = degreesToRadians(rotation + 90 + shearY);
    // The first pair is where the x axis goes, the second the y axis, the last the position:
    // rotation 90 with scaleX 2 and no shear gives an x axis of about (0, 2).
    Affine local{std::cos(rx) * scaleX, std::sin(rx) * scaleX, std::cos(ry) * scaleY, std::sin(ry) * scaleY, x, y};
    world_ = parent_ ? parent_->world_ * local : local;
}

float Bone::getWorldRotation() const { return radiansToDegrees(std::atan2(world_.b, world_.a)); }
// A length, so the sign of a mirrored axis is lost: a root bone with scaleX -1 reports scale 1 and
// a rotation half a turn off.
float Bone::getWorldScaleX() const { return std::hypot(world_.a, world_.b); }
float Bone::getWorldScaleY() const { return std::hypot(world_.c, world_.d); }

// Deform offsets belong to the vertices of one attachment, so a change drops them; setting the
// same attachment again keeps them.
void Slot::setAttachment(const Attachment* attachment) {
    if (attachment == attachment_) return;
    attachment_ = attachment;
    deform.clear();
}

void Slot::replaceImage(Texture2D* texture) {
    if (!texture) {
        restoreImage();
        return;
    }
    replaceImage(AtlasRegion::wholeTexture(texture));
}

// A region without a texture counts as no replacement.
void Slot::replaceImage(const AtlasRegion& region) {
    replacementTexture_ = region.texture;
    replacement_ = region;
    replaced_ = region.texture != nullptr;
}

void Slot::restoreImage() {
    // replacement_ keeps its old value, so replaced_ must be checked before it is used.
    replaced_ = false;
    replacementTexture_ = nullptr;
}

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    // Bones and slots point at each other: reserve so that nothing moves.
    bones_.reserve(data.getBones().size());
    // Takes the address of a bone already built, so the data must list each parent before its
    // children.
    for (const BoneData& b : data.getBones())
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
    slots_.reserve(data.getSlots().size());
    for (const SlotData& s : data.getSlots())
        slots_.emplace_back(s, bones_[s.bone]);
    // Only makes room; setToSetupPose below fills in the pointers.
    drawOrder_.resize(slots_.size());
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

// An empty name goes back to the default skin alone. An unknown one fails and leaves the current
// skin in place.
bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        fail("skeleton {} has no skin {}", data_->getName(), name);
        return false;
    }
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(const Skin* skin) {
    // The default skin is stored as null because getAttachment falls back to it anyway, which
    // saves searching it twice.
    skin_ = skin == data_->getDefaultSkin() ? nullptr : skin;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // Looks up what is shown again by name, so the slot gets the new skin's version. It
        // becomes empty if neither skin has that name; slots already empty stay so.
        if (const Attachment* shown = slot.getAttachment())
            slot.setAttachment(getAttachment(static_cast<int>(i), shown->name));
    }
}

const Attachment* Skeleton::getAttachment(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (const Attachment* a = skin_->find(slot, name)) return a;
    }
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->find(slot, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachment) {
    int i = data_->findSlot(slotName);
    if (i < 0) return false;
    const Attachment* a = getAttachment(i, attachment);
    // An empty name is a request to clear the slot, while an unknown one is refused and the slot
    // keeps what it shows.
    if (!a && !attachment.empty()) return false;
    slots_[i].setAttachment(a);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : bones_)
        b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.color = s.getData().color;
        s.setAttachment(getAttachment(static_cast<int>(i), s.getData().attachment));
        // Still needed after setAttachment, which returns early and keeps the deform when the
        // attachment is already the setup one.
        s.deform.clear();
        drawOrder_[i] = &s;
    }
}

// Runs in data order, which puts parents before children, so one pass is enough.
void Skeleton::updateWorldTransform() {
    for (Bone& b : bones_)
        b.updateWorldTransform();
}

int Skeleton::computeWorldVertices(const Slot& slot, std::vector<Vec2>& out) const {
    const Attachment* a = slot.getAttachment();
    // `out` is left untouched here and may hold another slot's points, so callers must go by the
    // returned count.
    if (!a) return 0;
    const Affine& bone = slot.getBone().getWorldTransform();
    if (a->type() == Attachment::Type::REGION) {
        auto* region = static_cast<const RegionAttachment*>(a);
        const Vec2* corners = region->corners;
        Vec2 replaced[4], uvs[4];
        if (slot.isImageReplaced()) {
            // Another image may be trimmed differently, so the corners are worked out anew; the
            // texture coordinates that come with them are not used here.
            region->computeCorners(slot.regionFor(*a), replaced, uvs);
            corners = replaced;
        }
        out.resize(4);
        for (int i = 0; i < 4; ++i)
            out[i] = bone.apply(corners[i]);
        return 4;
    }
    auto* mesh = static_cast<const MeshAttachment*>(a);
    int n = mesh->vertexCount;
    out.resize(n);
    const std::vector<float>& v = mesh->vertices;
    // Offsets count only when there are exactly two floats per vertex; with any other size the
    // mesh is drawn undeformed.
    bool deformed = slot.deform.size() == 2 * static_cast<size_t>(n);
    if (!mesh->isWeighted()) {
        for (int i = 0; i < n; ++i) {
            Vec2 p(v[2 * i], v[2 * i + 1]);
            if (deformed) p += Vec2(slot.deform[2 * i], slot.deform[2 * i + 1]);
            out[i] = bone.apply(p);
        }
        return n;
    }
    // Weighted: each vertex is the weighted sum of its place in every bone that moves it.
    size_t b = 0, w = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 sum(0, 0);
        Vec2 d = deformed ? Vec2(slot.deform[2 * i], slot.deform[2 * i + 1]) : Vec2(0, 0);
        // `bones` holds, for each vertex, a count and then that many bone indices; `vertices`
        // holds x, y and weight for each of those. With bones 2, 0, 3, 1, 3 the first vertex
        // follows bones 0 and 3 and reads v[0] to v[5], the second follows bone 3 alone and reads
        // v[6] to v[8].
        for (int k = mesh->bones[b++]; k > 0; --k, w += 3) {
            const Affine& m = bones_[mesh->bones[b++]].getWorldTransform();
            // The vertex's one offset is added in each bone's own space. Weights are used as
            // given, without being scaled to add up to 1.
            sum += m.apply(Vec2(v[w], v[w + 1]) + d) * v[w + 2];
        }
        out[i] = sum;
    }
    return n;
}

// Gives the coordinates in the same vertex order and number as computeWorldVertices, but does not
// depend on the pose.
int Skeleton::computeUVs(const Slot& slot, std::vector<Vec2>& out) const {
    const Attachment* a = slot.getAttachment();
    if (!a) return 0;
    if (a->type() == Attachment::Type::REGION) {
        auto* region = static_cast<const RegionAttachment*>(a);
        out.resize(4);
        if (slot.isImageReplaced()) {
            Vec2 corners[4];
            region->computeCorners(slot.regionFor(*a), corners, out.data());
        } else {
            std::copy(region->uvs, region->uvs + 4, out.begin());
        }
        return 4;
    }
    auto* mesh = static_cast<const MeshAttachment*>(a);
    out.resize(mesh->vertexCount);
    if (slot.isImageReplaced()) {
        mesh->computeUVs(slot.regionFor(*a), out.data());
    } else {
        std::copy(mesh->uvs.begin(), mesh->uvs.end(), out.begin());
    }
    return mesh->vertexCount;
}

namespace {
struct Extent {
    // Starts inside out, so the first point sets all four sides, and x0 > x1 still holds if no
    // point was added.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(const std::vector<Vec2>& points, int n) {
        for (int i = 0; i < n; ++i) {
            x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
            y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
        }
    }
    Rect rect() const { return x0 > x1 ? Rect() : Rect(x0, y0, x1 - x0, y1 - y0); }
};
}  // namespace

Rect Skeleton::getBounds() const {
    Extent e;
    // scratch_ is reused for every slot and is not emptied by one without an attachment, so the
    // returned count decides how many points are added.
    for (const Slot* s : drawOrder_)
        e.add(scratch_, computeWorldVertices(*s, scratch_));
    return e.rect();
}

Rect Skeleton::getSlotBounds(const Slot& slot) const {
    Extent e;
    e.add(scratch_, computeWorldVertices(slot, scratch_));
    return e.rect();
}

}  // namespace engine
