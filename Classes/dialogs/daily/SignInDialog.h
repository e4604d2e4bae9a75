#pragma once
// SignInDialog: the calendar of fifteen sign-in days. One day can be claimed at a time, at the earliest
// 24 hours after the previous claim; a claim pays the day's rewards (gold and diamonds fly to the top
// bar, items go into the reward bubble, which reaches the board when the dialog closes). The claimable
// day is decided when the dialog opens. Engine thread only.

#include "dialogs/GameDialog.h"

namespace engine::ui {
class ScrollView;
}

class SignInDialog : public GameDialog {
public:
    /// The claimable row's centre stands this far above the lower edge of the list (design units), under
    /// the days already claimed. Every row of the layout stands at least this high in the list.
    static constexpr float CLAIM_ROW_LIFT = 80;

    static SignInDialog* create() { return createDialog<SignInDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene);

    /// The row offering its claim button, -1 for none.
    int getClaimableRow() const { return claimable_; }

private:
    void claim(int row);

    engine::ui::ScrollView* scroll_ = nullptr;
    int claimable_ = -1;
};
