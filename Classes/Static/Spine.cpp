/*
 * Wraps one SkeletonAnimation in a plain node and forwards animation, skin, slot and picture calls
 * to it. The forwarding methods use skeleton_ without a null check, so they may be called only
 * after initWithFile has succeeded, which create ensures. Callbacks take a longer way: deferred
 * wraps each one so that the skeleton's event merely posts it to the director's scheduler.
 */
#include "Static/Spine.h"

#include "Static/CacheManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace pro {

using engine::Ref;
using engine::TrackEntry;

Spine* Spine::create(const std::string& name) {
    auto* spine = new Spine;
    if (!spine->initWithFile(name)) {
        delete spine;
        return nullptr;
    }
    spine->autorelease();
    return spine;
}

bool Spine::initWithFile(const std::string& name) {
    if (!Node::init()) return false;
    CacheManager* cache = CacheManager::getInstance();
    // Has to come before getAtlasFromCache below, which only looks a name up: on the first use of
    // a name, this call is what puts the atlas there.
    engine::SkeletonData* data = cache->getSpineAnimationDataBy(name);
    if (!data) return false;
    // The node holds its own reference to the shared data, so that forgetting a name in the cache never
    // pulls the data from under a character still on stage.
    skeleton_ = SkeletonAnimation::createWithData(data, true, CacheManager::getAtlasFromCache(name));
    if (!skeleton_) return false;
    addChild(skeleton_);
    // Lets a fade run on this outer node reach the skeleton below it.
    setCascadeOpacityEnabled(true);
    return true;
}

TrackEntry* Spine::setAnimation(int track, const std::string& name, bool loop) {
    TrackEntry* entry = skeleton_->setAnimation(track, name, loop);
    skeleton_->update(0);  // poses the skeleton now
    return entry;
}

TrackEntry* Spine::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return skeleton_->addAnimation(track, name, loop, delay);
}

void Spine::clearTrack(int track) { skeleton_->clearTrack(track); }

void Spine::breakTrack(int track) {
    if (TrackEntry* entry = skeleton_->getCurrent(track)) entry->setLoop(false);
}

void Spine::setSkin(const std::string& name) { skeleton_->setSkin(name); }

engine::AnimationState* Spine::getState() const { return &skeleton_->getState(); }
engine::Skeleton* Spine::getSkeleton() const { return &skeleton_->getSkeleton(); }
const engine::Animation* Spine::findAnimation(const std::string& name) const { return skeleton_->findAnimation(name); }
engine::Bone* Spine::findBone(const std::string& name) const { return skeleton_->findBone(name); }

// An empty callback gives a null listener, which is how the setters remove one. Otherwise each
// event posts its own copy of the callback, so replacing or removing the listener does not take
// back a call already posted.
engine::TrackListener Spine::deferred(TrackCallback fn) const {
    if (!fn) return nullptr;
    // The entry rides along with its own reference, and with the skeleton data its animation belongs to: by
    // the next tick the state may have let the entry go, and the node (the data's last holder) be gone.
    return [fn = std::move(fn), data = Ref<engine::SkeletonData>(skeleton_->getData())](TrackEntry* entry) {
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [fn, data, keep = Ref<TrackEntry>(entry)] { fn(keep.get()); });
    };
}

void Spine::setEndListener(TrackCallback fn) { skeleton_->getState().setEndListener(deferred(std::move(fn))); }

void Spine::setCompleteListener(TrackCallback fn) {
    skeleton_->getState().setCompleteListener(deferred(std::move(fn)));
}

void Spine::setTrackCompleteListener(TrackEntry* entry, TrackCallback fn) {
    if (entry) entry->setCompleteListener(deferred(std::move(fn)));
}

bool Spine::addSlotChild(const std::string& slot, engine::Node* node) {
    // Tested before getNodeWithSlot, which would otherwise make a holder node on the slot for a
    // call that adds nothing.
    if (!node) return false;
    engine::Node* slotNode = skeleton_->getNodeWithSlot(slot);
    if (!slotNode) return false;
    slotNode->addChild(node);
    return true;
}

engine::Node* Spine::getSlotChild(const std::string& slot) const {
    // Uses the find form, so that merely asking about a slot never makes a holder node on it.
    engine::Node* slotNode = skeleton_->findNodeWithSlot(slot);
    return slotNode && slotNode->getChildrenCount() > 0 ? slotNode->getChildren().front() : nullptr;
}

Ref<engine::Node> Spine::shiftSlotChild(const std::string& slot, bool cleanup) {
    // The Ref is taken before the removal, because the slot's holder node may own the last
    // reference and the child would be destroyed on leaving it.
    Ref<engine::Node> child = getSlotChild(slot);
    if (child) child->removeFromParentAndCleanup(cleanup);
    return child;
}

std::vector<Ref<engine::Node>> Spine::getSlotChildren(const std::string& slot) const {
    // A copy with its own references, so a caller can take nodes off the slot while walking
    // through the list.
    std::vector<Ref<engine::Node>> children;
    if (engine::Node* slotNode = skeleton_->findNodeWithSlot(slot))
        children.assign(slotNode->getChildren().begin(), slotNode->getChildren().end());
    return children;
}

void Spine::removeSlotAllChildren(const std::string& slot, bool cleanup) {
    // Only the children go; the holder node stays on the slot and the next addSlotChild uses it
    // again.
    if (engine::Node* slotNode = skeleton_->findNodeWithSlot(slot)) slotNode->removeAllChildrenWithCleanup(cleanup);
}

void Spine::replaceSlotImage(const std::string& slot, engine::Texture2D* texture) {
    skeleton_->replaceSlotImage(slot, texture);
}

void Spine::replaceSlotImage(const std::string& slot, const std::string& imageFile) {
    skeleton_->replaceSlotImage(slot, imageFile);
}

void Spine::replaceSlotImageWithColor(const std::string& slot, engine::Sprite* sprite) {
    skeleton_->replaceSlotImageWithColor(slot, sprite);
}

}  // namespace pro
