/*
 * Lists gifts that are each given for one rewarded video. A row's button only asks for the video,
 * with the row added to a base number; the result comes back through the listener to
 * onRewardVideoFinish, which grants that row's gift and closes the dialog. One opening therefore
 * yields at most one gift.
 */
#include "dialogs/offers/ExtraRewardsDialog.h"

#include "app/VellBridge.h"
#include "data/TaskManager.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {
/// The side of a gift's picture, inside its slot.
constexpr float ICON_BOX = 116;
}  // namespace

ExtraRewardsDialog* ExtraRewardsDialog::open(MergeGameSceneBase* scene) {
    return scene ? scene->openDialog<ExtraRewardsDialog>(false, scene) : nullptr;
}

// Gives up the static pointer that initWithDialog set to this dialog.
ExtraRewardsDialog::~ExtraRewardsDialog() { forgetInstance(_instance); }

bool ExtraRewardsDialog::initWithDialog(MergeGameSceneBase* scene) {
    build(scene, "merge/scene/ExtraRewardsDlg.csb");
    _instance = this;
    // Row 0 is the line named "1"; kind, count and name come from three tables that share the same
    // index.
    for (int row = 0; row < EXTRA_REWARD_ROWS; ++row) {
        engine::Node* line = node(pro::Util::getString(row + 1).c_str());
        fitPicture(nodeIn(line, "icon"), getItemAtlasUISpriteFrameName(gExtraRewardKinds[row]), {ICON_BOX, ICON_BOX});
        textIn(line, "count").setString(pro::Util::formatText("x%d", gExtraRewardCounts[row]));
        textIn(line, "label").setKey(gExtraRewardNames[row]);
        engine::Node* button = nodeIn(line, "btn");
        textIn(button, "label").setKey("Claim");
        // Asked for at once: the platform says itself when no video is ready.
        onPress(dynamic_cast<engine::ui::Widget*>(button), [row] {
            // Captures the row alone and not the dialog, as the result takes its own way back.
            // Nothing happens when no show function has been set.
            if (GameDialog::rewardVideos.show) GameDialog::rewardVideos.show(REWARD_VIDEO_EXTRA_REWARDS + row);
        });
    }
    VellBridge::setRewardVideoListener(RewardVideoDialog::ExtraRewards, this,
                                       [this](int row) { onRewardVideoFinish(row); });
    text("title").setKey("Extra Rewards");
    text("label").setKey("Watch ad to get gift");
    applyTexts();
    return true;
}

// Takes the row either as the number sent with the request or already without the base: base + 2
// and a plain 2 both mean the third gift.
void ExtraRewardsDialog::onRewardVideoFinish(int row) {
    if (row >= REWARD_VIDEO_EXTRA_REWARDS) row -= REWARD_VIDEO_EXTRA_REWARDS;
    // Tested after the base is removed, so a number outside the rows never reaches the tables, and
    // a result for a closing dialog grants nothing.
    if (isClosing() || row < 0 || row >= EXTRA_REWARD_ROWS) return;
    TaskManager::getInstance()->onWatchAds();
    grantItem(gExtraRewardKinds[row], gExtraRewardCounts[row]);
    close();  // the bubble goes to the board as the dialog closes
}
