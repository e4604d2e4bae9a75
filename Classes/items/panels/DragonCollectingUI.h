#pragma once
// The plain countdown over a gift item of the dragon event (the dragon, the top fountain) until its next
// gift.

#include <climits>
#include <functional>

#include "items/ItemUI.h"

namespace engine::ui {
class Text;
}
class MergeItem;

class DragonCollectingUI : public ItemUI {
public:
    static DragonCollectingUI* create() { return createPanel<DragonCollectingUI>(); }

    /// Loads "merge/additive/dragon_collect_time.csb".
    bool initWithItem(MergeItem* item);
    /// Seconds left (negative taken as 0); at 0 finishCallback runs, once per countdown.
    void setTime(int seconds);
    void decTime(int seconds) { setTime(time - seconds); }
    void onFinish();

    MergeItem* item = nullptr;  // not owned
    engine::ui::Text* timeLabel = nullptr;
    int32_t time = INT_MAX;
    std::function<void()> finishCallback;

private:
    bool finished_ = false;
};
