/*
 * Builds the offer for a producer's next step from the balance tables. Each initWithItem stores
 * its producer and hands it to initWithProducer, which looks up the step by the producer's kind;
 * initWithStep then picks the layout and fills in the bar and cost.
 */
#include "items/panels/ResourceCollectUI.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "items/BalanceTables.h"
#include "items/ResourceMergeItem.h"
#include "items/ResourceMergeItem2.h"
#include "items/panels/ItemStepBarUI.h"

namespace {
constexpr const char* OFFER_LAYOUT = "merge/additive/resource_collect.csb";
constexpr const char* OFFER_TIME_LAYOUT = "merge/additive/resource_collect_time.csb";
}  // namespace

bool ResourceOfferUI::initWithStep(const ResourceStepParam& step, int stepCount, int stepsDone,
                                   const std::function<void()>& onAccept) {
    const bool long_ = step.time > SHORT_STEP_SECONDS;
    // A 10 s step uses the plain layout and passes -1, so no time is looked up; an 11 s step uses
    // the timed one. box and button are set by this call, so the lines below depend on its
    // success.
    if (!initOffer(long_ ? OFFER_TIME_LAYOUT : OFFER_LAYOUT, onAccept, long_ ? step.time : -1)) return false;
    initStepBar(stepCount, stepsDone, layoutNode<engine::ui::LoadingBar>(box, "bar"),
                layoutNode<engine::Sprite>(box, "gap"));
    auto* label = layoutNode<engine::ui::Text>(button, "label");
    if (label) label->setString(std::to_string(step.cost));
    return label != nullptr;
}

bool ResourceOfferUI::initWithProducer(const WorkMergeItem* producer, const std::function<void()>& onAccept) {
    // The producer's kind names its step in the tables.
    const ResourceStepParam* step = producer ? getResourceStepParam(producer->kind) : nullptr;
    // A null producer also leaves step null, so the && keeps both from being dereferenced. The
    // kind's extra value is passed as the number of steps done.
    return step && initWithStep(*step, getResourceStepCount(producer->kind), producer->kind.extra, onAccept);
}

bool ResourceCollectUI::initWithItem(ResourceMergeItem* producer, const std::function<void()>& onAccept) {
    item = producer;
    return initWithProducer(producer, onAccept);
}

bool ResourceCollectUI2::initWithItem(ResourceMergeItem2* producer, const std::function<void()>& onAccept) {
    item = producer;
    return initWithProducer(producer, onAccept);
}
