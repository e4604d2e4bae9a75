#pragma once
// ExtraRewardsDialog: the gifts of the special dandelion. Three rows, a gold pile, a diamond and a chest,
// each for one rewarded video (codes 512 to 514). The first video watched puts its row's item into a
// reward bubble, the dialog closes and the bubble goes to the board: one dialog pays one gift at most.

#include "data/MergeKind.h"
#include "dialogs/GameDialog.h"

/// The gift of each row, its name key and its count.
inline constexpr int EXTRA_REWARD_ROWS = 3;
inline constexpr MergeKind gExtraRewardKinds[EXTRA_REWARD_ROWS] = {
    {ITEM_GOLD, 0, 4, 0, 0}, {ITEM_DIAMOND, 0, 3, 0, 0}, {ITEM_BOX, 0, 3, 0, 0}};
inline constexpr const char* gExtraRewardNames[EXTRA_REWARD_ROWS] = {"Gold Pile", "Shine Diamond", "Big Chest"};
inline constexpr int gExtraRewardCounts[EXTRA_REWARD_ROWS] = {1, 1, 1};

class ExtraRewardsDialog : public GameDialog {
public:
    /// The open dialog, which hears the results of its videos; null when none is.
    inline static ExtraRewardsDialog* _instance = nullptr;

    static ExtraRewardsDialog* create() { return createDialog<ExtraRewardsDialog>(); }
    /// Made, built and queued on the scene: what the scene's opener does.
    static ExtraRewardsDialog* open(MergeGameSceneBase* scene);
    bool initWithDialog(MergeGameSceneBase* scene);
    /// The video of a row was watched: a row 0..2 or its code 512..514. Anything else, or a result after
    /// the dialog began to close, pays nothing.
    void onRewardVideoFinish(int row);

    ~ExtraRewardsDialog() override;
};
