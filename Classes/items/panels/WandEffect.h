#pragma once
// The sparkle that plays over a producer while a step runs ("merge/effects/updateResource.csb").

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {
class Timeline;
}

class WandEffect : public engine::Node {
public:
    static WandEffect* create();

    bool init() override;
    /// Plays "start" once, then "loop" for as long as the effect shows.
    void start();
    /// Ends the effect; done runs at once when set.
    void end(const std::function<void()>& done);

    engine::Ref<engine::Timeline> timeline;
};
