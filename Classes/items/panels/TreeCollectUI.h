#pragma once
// The regrowth countdown over a tree: the harvests left, the time, and "Harvest now", which opens the
// finish-now dialog.

#include <climits>
#include <functional>

#include "items/ItemUI.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ItemDialogLink;
class TreeMergeItem;

class TreeCollectUI : public ItemUI, public pro::ILocalized {
public:
    static TreeCollectUI* create() { return createPanel<TreeCollectUI>(); }

    /// Loads "merge/additive/tree_collect_time.csb" for a tree; false without its growth record.
    bool initWithItem(TreeMergeItem* item);
    /// Seconds left (negative taken as 0), mirrored into an open dialog; at 0 the dialog is unlinked and
    /// finishCallback runs, once per countdown.
    void setTime(int seconds);
    void decTime(int seconds) { setTime(time - seconds); }
    /// The finish-now dialog finished the regrowth early.
    void onFinish();
    void disconnectFromDlg();
    void onLanguageChanged() override;

    TreeMergeItem* item = nullptr;  // not owned
    engine::ui::Text* timeLabel = nullptr;
    engine::ui::Button* button = nullptr;
    /// INT_MAX until the first setTime, so nothing finishes before the item sets the time.
    int32_t time = INT_MAX;
    std::function<void()> finishCallback;
    ItemDialogLink* dialog = nullptr;

private:
    void openDialog();
    bool finished_ = false;
};
