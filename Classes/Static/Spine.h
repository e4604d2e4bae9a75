#pragma once
// pro::Spine: how the game shows an animated character (the witch, the animals, the dragon, the story
// figures, the cloud curtain). A plain node holding one SkeletonAnimation on the skeleton of a short name,
// read once through the CacheManager and shared by every Spine of that name.
//
// Listeners set here are always told at the next tick of the engine's scheduler, never inside the
// skeleton's update: a callback may set another animation on the same Spine or remove it, and it still
// runs when the Spine was removed in between (so it must capture what it needs itself). The entry it is
// handed, and the animation it plays, are kept alive for the call.

#include <functional>
#include <string>
#include <vector>

#include "Static/SkeletonAnimation.h"
#include "engine/scene/Node.h"

namespace pro {

class Spine : public engine::Node {
public:
    using TrackCallback = std::function<void(engine::TrackEntry*)>;

    /// The skeleton "spine/<name>.json" with its atlas "spine/<name>.atlas"; null (loudly) when either is
    /// missing or damaged.
    static Spine* create(const std::string& name);
    bool initWithFile(const std::string& name);

    SkeletonAnimation* getSkeletonAnimation() const { return skeleton_; }

    /// Replaces what the track plays; the first frame shows at once, not one frame later. Null (loudly)
    /// for an animation the skeleton lacks.
    engine::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation behind the track's last entry (see AnimationState::addAnimation).
    engine::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    /// Lets a looping track finish the pass in progress and end there; nothing on an empty track.
    void breakTrack(int track);
    void setSkin(const std::string& name);

    engine::AnimationState* getState() const;
    engine::Skeleton* getSkeleton() const;
    const engine::Animation* findAnimation(const std::string& name) const;
    engine::Bone* findBone(const std::string& name) const;

    /// For every track: when an entry ends, or completes a pass. An empty function removes the listener.
    void setEndListener(TrackCallback fn);
    void setCompleteListener(TrackCallback fn);
    /// When this one entry completes a pass; nothing for a null entry.
    void setTrackCompleteListener(engine::TrackEntry* entry, TrackCallback fn);

    // Nodes hung on slots (see SkeletonAnimation::getNodeWithSlot).
    /// False, adding nothing, for a null node or a slot the skeleton lacks.
    bool addSlotChild(const std::string& slot, engine::Node* node);
    /// The first node hung on the slot, or null.
    engine::Node* getSlotChild(const std::string& slot) const;
    /// Takes the first node off the slot (stopping its actions and callbacks with `cleanup`) and hands it
    /// over; null when there is none.
    engine::Ref<engine::Node> shiftSlotChild(const std::string& slot, bool cleanup);
    /// The nodes hung on the slot (empty for a missing slot).
    std::vector<engine::Ref<engine::Node>> getSlotChildren(const std::string& slot) const;
    void removeSlotAllChildren(const std::string& slot, bool cleanup);

    void replaceSlotImage(const std::string& slot, engine::Texture2D* texture);
    void replaceSlotImage(const std::string& slot, const std::string& imageFile);
    void replaceSlotImageWithColor(const std::string& slot, engine::Sprite* sprite);

protected:
    Spine() = default;

private:
    /// Wraps a callback so that the event only posts it to the next tick.
    engine::TrackListener deferred(TrackCallback fn) const;

    SkeletonAnimation* skeleton_ = nullptr;  // the only child
};

}  // namespace pro
