#include "pro/AutoDestructiveFreeParticle.h"

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "pro/Util.h"

namespace pro {

AutoDestructiveFreeParticle* AutoDestructiveFreeParticle::create(const std::string& file, engine::Node* leader) {
    auto* effect = new (std::nothrow) AutoDestructiveFreeParticle();
    if (!effect) return nullptr;
    if (!effect->initWithFile(file, leader)) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool AutoDestructiveFreeParticle::initWithFile(const std::string& file, engine::Node* leader) {
    if (!ParticleSystem::initWithFile(file)) return false;
    setPositionType(PositionType::FREE);
    setLeader(leader);
    return true;
}

AutoDestructiveFreeParticle::~AutoDestructiveFreeParticle() {
    if (engine::Node* leader = leader_.get()) leader->setOnExitTransitionDidStartCallback(nullptr);
}

void AutoDestructiveFreeParticle::setLeader(engine::Node* leader) {
    if (engine::Node* old = leader_.get(); old && old != leader) old->setOnExitTransitionDidStartCallback(nullptr);
    leader_ = leader;
    if (!leader) return;
    // The callback holds the effect weakly and names its leader: it does nothing once the effect is gone
    // or follows another node.
    leader->setOnExitTransitionDidStartCallback([self = engine::WeakRef<AutoDestructiveFreeParticle>(this), leader] {
        if (engine::Ref<AutoDestructiveFreeParticle> effect = self.lock()) effect->leaderLeaves(leader);
    });
}

void AutoDestructiveFreeParticle::leaderLeaves(const engine::Node* leader) {
    // The leader's callback is running now and must not be destroyed under itself; forgetting the leader
    // is enough to make it harmless, as it stays silent for any leader but the current one.
    if (!leader_ || leader_.get() != leader) return;
    leader_ = nullptr;
    setAutoRemoveOnFinish(true);
    stopSystem();
}

void AutoDestructiveFreeParticle::update(float dt) {
    engine::Node* leader = leader_.get();
    if (leader && leader->getParent() && getParent()) {
        setPosition(getParent()->convertToNodeSpace(Util::getWorldPosition(leader)));
    } else if (isActive()) {
        stopSystem();
    }
    ParticleSystem::update(dt);
}

}  // namespace pro
