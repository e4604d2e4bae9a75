#pragma once
// pro::AutoDestructiveFreeParticle: a particle effect that follows a leader node (a flying reward, say)
// and goes away by itself: when the leader leaves the scene the effect stops emitting and removes itself
// once its last particle has died. Particles stay where they were emitted while the effect moves.

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/effects/ParticleSystem.h"

namespace pro {

class AutoDestructiveFreeParticle : public engine::ParticleSystem {
public:
    /// The effect of a particle file following leader (which may be null); null when the file can't be read.
    static AutoDestructiveFreeParticle* create(const std::string& file, engine::Node* leader);
    bool initWithFile(const std::string& file, engine::Node* leader);
    /// Follows another node; the leader's exit callback is taken for this (replacing any it had).
    void setLeader(engine::Node* leader);
    engine::Node* getLeader() const { return leader_.get(); }

    void update(float dt) override;
    ~AutoDestructiveFreeParticle() override;

private:
    void leaderLeaves(const engine::Node* leader);
    engine::WeakRef<engine::Node> leader_;
};

}  // namespace pro
