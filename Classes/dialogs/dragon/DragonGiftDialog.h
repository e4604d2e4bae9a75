#pragma once
// The dragon event's reward track: ten rows, one for each dragon level, each with a free gift and a premium
// gift. A row's gifts can be claimed once the dragon has reached its level; the premium gifts need the
// premium track, opened once an event for 500 diamonds. The dialog also shows the dragon's level and
// experience and the time left in the event's open days.
//
// What a claim pays goes by the gift's type: gold and energy fly to the top bar, chests go into the
// dialog's reward bubble (it reaches the event's board as the dialog closes, also by Back), dragons and top
// fountains go in one bubble to the main island's saved board. A gift is marked claimed only once it has
// been paid; a gift for the main island that can't be stored there stays to be claimed.
//
// Layout "merge/scene/DragonGiftDlg.csb": "lbl_level", "lbl_exp", "exp_bar", "lbl_time", "btn_buy" with its
// price, "bubble_pos", and the scroll view "scroll" with rows "1".."10", each with "panel", "star", "level",
// "icon1"/"icon2", "count1"/"count2", "claim1"/"claim2" (each with "label"), "check1"/"check2" and "lock".

#include <array>

#include "data/MergeKind.h"
#include "dialogs/GameDialog.h"

namespace engine::ui {
class ScrollView;
}

/// The gifts of each row (a dragon level, from 1), free in column 0 and premium in column 1.
constexpr int DRAGON_GIFT_ROWS = 10;
extern const std::array<std::array<MergeKind, 2>, DRAGON_GIFT_ROWS> gDragonGiftKinds;
extern const std::array<std::array<int, 2>, DRAGON_GIFT_ROWS> gDragonGiftCounts;

class MergeGameScene2;

class DragonGiftDialog : public GameDialog {
public:
    /// The premium track's price in diamonds.
    static constexpr int PREMIUM_PRICE = 500;
    /// The event's cycle and its open days, in seconds.
    static constexpr int64_t EVENT_CYCLE = 518400;
    static constexpr int64_t EVENT_OPEN = 259200;

    static DragonGiftDialog* create() { return createDialog<DragonGiftDialog>(); }
    virtual bool initWithDialog(MergeGameScene2* scene);
    /// The buttons and marks of every row for the current state.
    void refresh();
    /// Pays one gift (row from 0, column 0 free or 1 premium) and marks it claimed.
    void onClaim(int row, int column);
    /// The seconds of the event's open days left at a moment (0 while it is closed).
    static int secondsLeft(int64_t eventStart, int64_t now);
    void update(float dt) override;

private:
    void buyPremium();
    void showTime();

    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* rows_[DRAGON_GIFT_ROWS] = {};
    float seconds_ = 0;
};
