/*
 * Plays a skeleton's animations and turns the posed slots into triangle batches. Each update
 * advances the animation state, writes the pose into the skeleton, rebuilds the world transforms
 * and then tells the listeners; drawing only reads that pose. The draw code gathers vertices and
 * indices into one run for as long as texture and blend stay the same, then hands the run to the
 * renderer. Most other calls forward to the state or the skeleton, which initWithData creates, so
 * it must succeed before they are used.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// The most vertices one batch can address with 16-bit indices.
constexpr size_t kMaxRunVertices = 65535;
constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};  // bottom-left, bottom-right, top-right, top-left
}  // namespace

SkeletonNode* SkeletonNode::create(SkeletonData* data, bool ownsData) {
    if (!data) return nullptr;
    auto* node = new SkeletonNode;
    node->initWithData(data, ownsData);
    node->autorelease();
    return node;
}

SkeletonNode* SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile) {
    Atlas* atlas = Atlas::create(atlasFile);
    if (!atlas) return nullptr;
    // A skeleton that fails to load arrives as null here, and the other overload passes the null
    // on.
    return create(SkeletonData::create(skeletonFile, atlas), true);
}

bool SkeletonNode::initWithData(SkeletonData* data, bool ownsData) {
    if (!Node::init() || !data) return false;
    if (ownsData) ownedData_ = data;
    data_ = data;
    skeleton_ = std::make_unique<Skeleton>(*data);
    state_ = std::make_unique<AnimationState>(*data);
    scheduleUpdate();
    return true;
}

SkeletonNode::~SkeletonNode() {
    // The state's entries point into the data: let them go first.
    state_.reset();
    skeleton_.reset();
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    return state_->setAnimation(track, name, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_->addAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(int track) { state_->clearTrack(track); }
void SkeletonNode::clearTracks() { state_->clearTracks(); }
TrackEntry* SkeletonNode::getCurrent(int track) const { return state_->getCurrent(track); }

const Animation* SkeletonNode::findAnimation(const std::string& name) const { return data_->findAnimation(name); }
Bone* SkeletonNode::findBone(const std::string& name) const { return skeleton_->findBone(name); }
Slot* SkeletonNode::findSlot(const std::string& name) const { return skeleton_->findSlot(name); }

bool SkeletonNode::setSkin(const std::string& name) { return skeleton_->setSkin(name); }

void SkeletonNode::setToSetupPose() {
    skeleton_->setToSetupPose();
    // Positions and bounds are read from the world transforms, so without this they would still
    // show the old pose until the next update.
    skeleton_->updateWorldTransform();
}

Vec2 SkeletonNode::getBonePosition(const std::string& name) const {
    const Bone* bone = skeleton_->findBone(name);
    return bone ? Vec2(bone->getWorldX(), bone->getWorldY()) : Vec2(0, 0);
}

Rect SkeletonNode::getBoundingBox() const { return getNodeToParentTransform().applyRect(skeleton_->getBounds()); }

Rect SkeletonNode::getSlotBoundingBox(const std::string& name) const {
    const Slot* slot = skeleton_->findSlot(name);
    return slot ? skeleton_->getSlotBounds(*slot) : Rect();
}

bool SkeletonNode::replaceSlotImage(const std::string& name, Texture2D* texture) {
    Slot* slot = skeleton_->findSlot(name);
    if (!slot) return false;
    slot->replaceImage(texture);
    return true;
}

void SkeletonNode::pose() {
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonNode::update(float dt) {
    Ref<SkeletonNode> keep(this);  // a listener may remove the node
    state_->update(dt);
    pose();
    // Taken after the first pose, so only a change made by a listener costs a second one. Events
    // go out after posing, which lets listeners read this frame's bone positions.
    uint32_t before = state_->getChangeCount();
    state_->deliverEvents();
    if (state_->getChangeCount() != before) pose();
}

void SkeletonNode::draw(Renderer& renderer, const Affine& transform, uint32_t flags) {
    drawSkeleton(renderer, transform);
    drawAfterSkeleton(renderer, transform, flags);
}

void SkeletonNode::drawAfterSkeleton(Renderer&, const Affine&, uint32_t) {}

void SkeletonNode::drawSkeleton(Renderer& renderer, const Affine& transform) {
    float nodeAlpha = getDisplayedOpacity() / 255.f;
    if (nodeAlpha <= 0) return;
    Color3B tint = getDisplayedColor();
    uint8_t grey = isGrey() ? 255 : 0;
    // No texture matches null, so the first visible slot starts a new run instead of joining
    // whatever the last frame ended with.
    runTexture_ = nullptr;
    for (const Slot* slot : skeleton_->getDrawOrder()) {
        const Attachment* a = slot->getAttachment();
        if (!a) continue;
        float alpha = slot->color.a * a->color.a * nodeAlpha;
        if (alpha <= 0) continue;
        Texture2D* texture = slot->regionFor(*a).texture;
        bool premultiplied = texture->hasPremultipliedAlpha();
        bool additive = slot->getData().blend == SlotBlend::ADDITIVE;
        // Premultiplied pictures add by leaving the destination's share whole (alpha 0), so additive
        // slots stay in the same batch as the rest.
        BlendFunc blend = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED
                          : additive    ? BlendFunc::ADDITIVE
                                        : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        int n = skeleton_->computeWorldVertices(*slot, positions_);
        skeleton_->computeUVs(*slot, uvs_);
        const uint16_t* triangles = kQuad;
        // Counts indices, not triangles: 6 for the two triangles of a quad.
        size_t triangleCount = 6;
        if (a->type() == Attachment::Type::MESH) {
            auto* mesh = static_cast<const MeshAttachment*>(a);
            triangles = mesh->triangles.data();
            triangleCount = mesh->triangles.size();
        }
        // Indices are 16-bit and count from the start of the run, so a run is cut before it
        // outgrows them. Slots are taken strictly in draw order and never sorted by texture, since
        // that would change which one covers which.
        if (texture != runTexture_ || !(blend == runBlend_) || vertices_.size() + n > kMaxRunVertices) {
            flushRun(renderer);
            runTexture_ = texture;
            runBlend_ = blend;
        }
        auto channel = [&](float slotC, float attachmentC, uint8_t tintC) {
            // Premultiplied textures need the colour scaled by alpha too. With slot 1, attachment
            // 0.5, tint 255 and alpha 0.5, c is 0.25 and the byte is 64; for a straight-alpha
            // texture c stays 0.5 and the byte is 128.
            float c = slotC * attachmentC * (tintC / 255.f) * (premultiplied ? alpha : 1.f);
            return static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255));
        };
        Color4B colour(channel(slot->color.r, a->color.r, tint.r), channel(slot->color.g, a->color.g, tint.g),
                       channel(slot->color.b, a->color.b, tint.b),
                       premultiplied && additive ? 0 : static_cast<uint8_t>(std::lround(alpha * 255)));
        // A slot's triangles number its vertices from 0, so they are shifted by what the run
        // already holds: a second quad has base 4 and gives 4, 5, 6, 6, 7, 4.
        auto base = static_cast<uint16_t>(vertices_.size());
        for (int i = 0; i < n; ++i) {
            Vertex v;
            v.position = transform.apply(positions_[i]);
            v.texCoord = uvs_[i];
            v.color = colour;
            v.grey = grey;
            vertices_.push_back(v);
            // The first vertex of a run starts a new box, because flushRun empties the vertices
            // but leaves the old bounds in place.
            runBounds_ =
                vertices_.size() == 1 ? Rect(v.position, Size()) : runBounds_.unionWith(Rect(v.position, Size()));
        }
        for (size_t i = 0; i < triangleCount; ++i)
            indices_.push_back(static_cast<uint16_t>(base + triangles[i]));
    }
    flushRun(renderer);
}

// Empties the buffers whether or not the run was drawn, so the next run starts from index 0.
// Clearing keeps their capacity for the next frame. An empty run is skipped, which makes the flush
// before the first slot harmless.
void SkeletonNode::flushRun(Renderer& renderer) {
    // A run wholly off screen costs nothing more.
    if (!indices_.empty() && renderer.visibleRect().intersects(runBounds_)) {
        renderer.drawTriangles(runTexture_, runBlend_, getProgram(), vertices_.data(),
                               static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
