#pragma once
// The six long-term goals (RewardManager): each row shows its progress and the diamonds it pays, and a
// Claim button once it is reached. A claim pays the diamonds with the fly effect and raises the goal to
// its next target, stored at once.

#include "data/RewardManager.h"
#include "dialogs/GameDialog.h"

/// Opening shows the last rows when only one of them waits to be claimed.
bool rewardListShowsLastRows(const RewardTask (&goals)[REWARD_GOAL_COUNT]);

class RewardDialog : public GameDialog {
public:
    /// Where the list's content stands to show its last rows.
    static constexpr float LAST_ROWS_Y = -20;

    static RewardDialog* create() { return createDialog<RewardDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene);
    /// The six rows from the manager; on opening the list may move to its last rows.
    void refresh(bool opening);

private:
    engine::Node* row(int goal) const;
    void claim(int goal);

    engine::Node* scroll_ = nullptr;
};
