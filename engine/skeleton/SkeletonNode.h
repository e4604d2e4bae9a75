#pragma once
// A node that shows a skeleton: it poses it from its animation state every frame and draws every slot
// in draw order, batched. The skeleton's origin sits at the node's position; skeleton units are the
// node's units.
//
// Subclasses may draw more after the skeleton (nodes hung on slots) through `drawAfterSkeleton`.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonNode : public Node {
public:
    /// A node on shared data. With `ownsData` the node holds a reference to the data; without, whoever
    /// made the data keeps it alive for the node's whole life (a cache that outlives its nodes). Null for
    /// null data.
    static SkeletonNode* create(SkeletonData* data, bool ownsData = true);
    /// Reads a skeleton file and its atlas (asset names); null, loudly, when either fails.
    static SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile);
    bool initWithData(SkeletonData* data, bool ownsData);
    ~SkeletonNode() override;

    SkeletonData* getData() const { return data_; }
    Skeleton& getSkeleton() const { return *skeleton_; }
    AnimationState& getState() const { return *state_; }

    // The animation state's calls (see AnimationState). The pose changes at the next update; call
    // `update(0)` to show it at once.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track = 0);
    void clearTracks();
    TrackEntry* getCurrent(int track = 0) const;
    void setTimeScale(float scale) { state_->setTimeScale(scale); }
    float getTimeScale() const { return state_->getTimeScale(); }

    /// Null when absent (quietly).
    const Animation* findAnimation(const std::string& name) const;
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    /// See Skeleton::setSkin.
    bool setSkin(const std::string& name);
    /// Back to the setup pose now (animations still playing pose it again at the next update).
    void setToSetupPose();

    /// A bone's origin in the node's space; (0, 0) when the skeleton has no such bone.
    Vec2 getBonePosition(const std::string& bone) const;
    /// The box around the whole pose, in the parent's space.
    Rect getBoundingBox() const override;
    /// The box around one slot's attachment in the node's space; the zero rectangle for a slot that is
    /// missing or shows nothing.
    Rect getSlotBoundingBox(const std::string& slot) const;
    /// Shows a texture instead of the slot's picture; null brings the picture back. False for a missing slot.
    bool replaceSlotImage(const std::string& slot, Texture2D* texture);

    /// Advances the animations by dt seconds, poses the skeleton and tells the listeners. Listeners may
    /// change the animations or remove the node; what they set shows in this same frame.
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

protected:
    SkeletonNode() = default;
    /// After the skeleton is drawn, with the node's world transform; nothing by default.
    virtual void drawAfterSkeleton(Renderer& renderer, const Affine& transform, uint32_t flags);
    /// Draws the slots in draw order.
    void drawSkeleton(Renderer& renderer, const Affine& transform);

private:
    void pose();
    void flushRun(Renderer& renderer);

    Ref<SkeletonData> ownedData_;
    SkeletonData* data_ = nullptr;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // Reused from frame to frame: a running skeleton allocates nothing.
    std::vector<Vec2> positions_, uvs_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Texture2D* runTexture_ = nullptr;
    BlendFunc runBlend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect runBounds_;
};

}  // namespace engine
