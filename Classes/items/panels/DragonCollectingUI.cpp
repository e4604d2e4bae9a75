/*
 * Shows an item's remaining seconds and reports their end: setTime clears finished_ on any
 * positive value and calls onFinish at 0, so repeated zeros report once and a restarted countdown
 * can report again.
 */
#include "items/panels/DragonCollectingUI.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "pro/Util.h"

namespace {
constexpr const char* COUNTDOWN_LAYOUT = "merge/additive/dragon_collect_time.csb";
}

bool DragonCollectingUI::initWithItem(MergeItem* owner) {
    item = owner;
    engine::Node* box = adoptLayoutChild(COUNTDOWN_LAYOUT, "box");
    timeLabel = box ? layoutNode<engine::ui::Text>(box, "time") : nullptr;
    return timeLabel != nullptr;
}

void DragonCollectingUI::setTime(int seconds) {
    time = std::max(seconds, 0);
    if (time > 0) finished_ = false;
    if (timeLabel) timeLabel->setString(pro::Util::getTimeString(time, false));
    if (time == 0) onFinish();
}

void DragonCollectingUI::onFinish() {
    if (finished_) return;
    finished_ = true;
    // The callback may release the panel, so this reference keeps it alive until the call returns.
    engine::Ref<DragonCollectingUI> self(this);
    if (finishCallback) finishCallback();
}
