#pragma once
// The offers to start a producer's next step: its energy cost, the steps still to run and, for steps of
// more than 10 s, the step's time.

#include "items/panels/ItemOfferUI.h"

struct ResourceStepParam;
class ResourceMergeItem;
class ResourceMergeItem2;
class WorkMergeItem;

/// Steps this long or shorter show neither their time nor a countdown.
inline constexpr int SHORT_STEP_SECONDS = 10;

/// The shared body of both producers' offers.
class ResourceOfferUI : public ItemOfferUI {
protected:
    /// "merge/additive/resource_collect_time.csb" for steps above 10 s, else "resource_collect.csb".
    bool initWithStep(const ResourceStepParam& step, int stepCount, int stepsDone,
                      const std::function<void()>& onAccept);
    /// The offer of a producer's current step, by its kind; false when the kind has no such step.
    bool initWithProducer(const WorkMergeItem* producer, const std::function<void()>& onAccept);
};

class ResourceCollectUI : public ResourceOfferUI {
public:
    static ResourceCollectUI* create() { return createPanel<ResourceCollectUI>(); }
    /// The offer of the mode-1 producer's current step; false when the producer has no such step.
    bool initWithItem(ResourceMergeItem* item, const std::function<void()>& onAccept);

    ResourceMergeItem* item = nullptr;  // not owned
};

class ResourceCollectUI2 : public ResourceOfferUI {
public:
    static ResourceCollectUI2* create() { return createPanel<ResourceCollectUI2>(); }
    /// The offer of the mode-2 producer's current step; false when the producer has no such step.
    bool initWithItem(ResourceMergeItem2* item, const std::function<void()>& onAccept);

    ResourceMergeItem2* item = nullptr;  // not owned
};
