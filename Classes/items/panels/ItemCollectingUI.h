#pragma once
// The countdown panel of running work (producers, houses, fountains, dead trees): the time left, a diamond
// button that finishes at once for one diamond a minute (free in the last 30 s), and buttons that open the
// finish-or-stop dialog. The item feeds it whole seconds (decTime) and hears its finish and stop.

#include <functional>

#include "items/ItemUI.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ItemDialogLink;
class MergeItem;

class ItemCollectingUI : public ItemUI, public pro::ILocalized {
public:
    enum FinishReason : int {
        FINISH_TIME_UP = 0,      // the countdown reached 0
        FINISH_BY_VIDEO = 1,     // the dialog's rewarded video was watched
        FINISH_BY_DIAMONDS = 2,  // paid with diamonds, or finished for free
    };
    /// The countdown's free finish: the last FREE_SECONDS seconds cost nothing and show no video.
    static constexpr int FREE_SECONDS = 30;

    static ItemCollectingUI* create() { return createPanel<ItemCollectingUI>(); }

    /// Loads "merge/additive/item_collecting.csb" for an item; 30 s, price 0 until the first setTime.
    bool initWithItem(MergeItem* item);
    /// Seconds left (negative taken as 0), the price (time + 29) / 60, the buttons; mirrored into an open
    /// dialog. Landing on 0 finishes with FINISH_TIME_UP, once per countdown.
    void setTime(int seconds);
    void decTime(int seconds) { setTime(time - seconds); }
    /// Whether the diamond button may show at all (the free finish shows regardless).
    void showDiamond(bool show);
    /// Drag support: hide() keeps the panel hidden through setVisible(true) until show().
    void show();
    void hide();
    void setVisible(bool visible) override;
    /// The visibility asked for through setVisible (the node itself may be hidden by hide()).
    bool isVisible() const { return visibleFlag; }
    /// The tap on the item or on the dialog and video buttons: the finish-or-stop dialog, or a free finish
    /// at 30 s or less. Returns false.
    bool onClick();
    /// The dialog's results.
    void onFinish(FinishReason reason);
    void onStop();
    /// Ends the link with an open dialog (telling it) and forgets it.
    void disconnectFromDlg();
    void onLanguageChanged() override;

    int32_t getTime() const { return time; }
    int32_t getPrice() const { return price; }

    MergeItem* item = nullptr;  // not owned
    engine::ui::Text* timeLabel = nullptr;
    engine::ui::Button* diamondButton = nullptr;
    engine::ui::Button* dialogButton = nullptr;
    engine::ui::Button* videoButton = nullptr;
    int32_t price = 0;
    int32_t time = 0;
    std::function<void(FinishReason)> finishCallback;
    std::function<void()> stopCallback;
    ItemDialogLink* dialog = nullptr;  // the open finish-or-stop dialog, unlinked when either side goes
    bool showDiamondButton = true;
    bool shown = true;
    bool visibleFlag = true;

private:
    void refresh();
    void finish(FinishReason reason);
    void onDiamondButton();
    bool finished_ = false;  // this countdown's finish has been reported
};
